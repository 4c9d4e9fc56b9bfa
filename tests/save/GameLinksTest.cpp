// The save linked to the game's own tables: the applied idea's record, the
// gathering counters a new game clears, and the idea that teaches a tree entry.
#include "SaveFixture.h"
#include "engine/res/Resources.h"
#include "game/GameSaveLinks.h"
#include "game/config/CfgMgr.h"
#include "game/config/ManLowMadeCfg.h"

namespace emberdeck {
namespace {

class SaveWithTables : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        cfg = std::make_unique<CfgMgr>(resources, LocalLanguage::English);
        ASSERT_TRUE(cfg->LastError().empty()) << cfg->LastError();
        SaveLinks links = GameSaveLinks();
        game.gatheredPileIds = links.gatheredPileIds();
        mgr.reset();
        mgr = std::make_unique<LocalDataMgr>(store, links);
    }
    void TearDown() override {
        mgr.reset();
        cfg.reset();
        SaveTest::TearDown();
    }
    ember::Resources resources{EMBER_DATA_DIR};
    std::unique_ptr<CfgMgr> cfg;
};

TEST_F(SaveWithTables, TheAppliedIdeaReadsAsItsCardRecord) {
    std::shared_ptr<const CardCfg> applied;
    EXPECT_FALSE(mgr->GetApplyedTreeCardCfg(applied));
    const int someCard = cfg->cardCfgDic.at(0).first;
    mgr->SetApplyIdeaToDesk(someCard, true);
    ASSERT_TRUE(mgr->GetApplyedTreeCardCfg(applied));
    EXPECT_EQ(applied->id, someCard);

    // The id is stored as given and looked up on reading, so an unknown card shows up as a false
    // result and a logged id, not when it is set.
    mgr->SetApplyIdeaToDesk(987654, true);  // a save from a build with other cards
    EXPECT_FALSE(mgr->GetApplyedTreeCardCfg(applied));
    EXPECT_TRUE(ember::Log::Contains("异常：987654"));
}

TEST_F(SaveWithTables, ANewGameClearsTheCounterOfEveryPileAGatheringRowWorks) {
    // The counters are kept under the pile's card id, as a used-up pile reports it.
    std::vector<int> piles;
    for (const auto& [id, row] : cfg->manLowMadeCfgDic)
        piles.push_back(row->Borrow);
    ASSERT_FALSE(piles.empty());
    for (int pile : piles)
        mgr->manLowMadeData.CountLowPickTimes(pile);
    for (int pile : piles)
        ASSERT_TRUE(store.HasKey("P1_ManLowMadeTimes_" + std::to_string(pile))) << pile;
    mgr->ClearChapter();
    for (int pile : piles)
        EXPECT_FALSE(store.HasKey("P1_ManLowMadeTimes_" + std::to_string(pile))) << pile;
}

TEST_F(SaveWithTables, UnlockingATreeEntryGivesTheIdeaThatTeachesIt) {
    int idea = 0, entry = 0;
    // Takes the first idea card whose Priority is above zero. That value is the tree entry the
    // idea teaches.
    for (int id : cfg->ideaCardIdList) {
        auto c = cfg->cardCfgDic.Find(id);
        if (c && c->Priority > 0) {
            idea = id;
            entry = c->Priority;
            break;
        }
    }
    ASSERT_NE(idea, 0) << "no idea card teaches a tree entry";
    EXPECT_EQ(LD_Ideas::TeachingIdea(entry), std::optional<int>(idea));
    // An entry without a matching idea gives nullopt, not a made-up id.
    EXPECT_EQ(LD_Ideas::TeachingIdea(-5), std::nullopt);
    mgr->ideasData.AppendTreeCard(entry);
    EXPECT_TRUE(mgr->ideasData.IsGotIdea(idea));
    EXPECT_TRUE(mgr->ideasData.IsUnlockCardTree(entry));
}

}  // namespace
}  // namespace emberdeck
