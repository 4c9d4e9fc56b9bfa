// Ideas in a whole game: learning an entry for magic stones, an idea that stays
// known, the idea list and its filters, pinning a recipe on the table.
#include <gtest/gtest.h>

#include "IdeaGameFixture.h"
#include "engine/core/World.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/Text.h"
#include "game/config/CardTreeCfg.h"
#include "game/core/GameConst.h"
#include "game/kit/Button.h"
#include "game/kit/DragScrollView.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/platform/StorePanel.h"
#include "game/view/progress/CardTreeItem.h"
#include "game/view/progress/CardTreeMap.h"
#include "game/view/progress/CardTreeText.h"
#include "game/view/progress/IdeaDetailPanel.h"
#include "game/view/progress/IdeaItem.h"
#include "game/view/progress/IdeaListView.h"
#include "game/view/progress/LeftInfoPanel.h"

#include <filesystem>
#include <functional>
#include <set>

namespace emberdeck::test {
namespace {

class IdeaTest : public IdeaGame {
protected:
    void StartWithList() {
        Start();
        LeftInfoPanel::Ins->Show();  // builds its lists the first time
        list = LeftInfoPanel::Ins->ideaListView;
        ASSERT_EQ(list, IdeaListView::Ins);
    }
    LocalDataMgr& Local() { return *LocalDataMgr::Ins; }
    IdeaListView* list = nullptr;
};

TEST_F(IdeaTest, StonesUnlockAnEntryOnlyWhenThePlayerHasEnough) {
    struct Case {
        int stones;
        bool unlocks;
        int left;
    };
    for (const Case c : {Case{9, false, 9}, Case{10, true, 0}, Case{12, true, 2}}) {
        SCOPED_TRACE(c.stones);
        Start();
        auto [entry, idea] = TaughtEntry();
        ASSERT_NE(entry, 0);
        Local().AddMagicStoneAmount(c.stones);
        IdeaDetailPanel& panel = *IdeaDetailPanel::Ins;
        panel.Show(CfgMgr::Instance->cardCfgDic.Find(entry), false, true);
        ASSERT_TRUE(panel.lockRoot->ActiveSelf());
        EXPECT_EQ(panel.stoneAmountText->text, "💎 " + std::to_string(c.stones));
        panel.stoneBtn->Click();
        EXPECT_EQ(Local().GetMagicStoneAmount(), c.left);
        EXPECT_EQ(StorePanel::Ins->IsShowing(), !c.unlocks);
        EXPECT_EQ(Local().ideasData.IsUnlockCardTree(entry), c.unlocks);
        // Unlocking the entry also gives the idea that teaches it.
        EXPECT_EQ(Local().ideasData.IsGotIdea(idea), c.unlocks);
        // The open panel turns to the known entry at once, with its map.
        EXPECT_EQ(panel.gotRoot->ActiveSelf(), c.unlocks);
        EXPECT_EQ(CardTreeMap::Ins->rootNode != nullptr, c.unlocks);
        EXPECT_EQ(panel.stoneAmountText->text, "💎 " + std::to_string(c.left));
    }
}

TEST_F(IdeaTest, AWatchedAdvertUnlocksTheEntryItWasAskedForOnTheMainThread) {
    Start();  // with the host switched off an advert counts as watched at once
    auto [entry, idea] = TaughtEntry();
    auto [other, otherIdea] = TaughtEntry(1);
    IdeaDetailPanel& panel = *IdeaDetailPanel::Ins;
    panel.Show(CfgMgr::Instance->cardCfgDic.Find(entry), false, true);
    panel.adBtn->Click();
    // The answer waits for the main-thread queue; meanwhile the player moved on.
    EXPECT_FALSE(Local().ideasData.IsUnlockCardTree(entry));
    panel.Show(CfgMgr::Instance->cardCfgDic.Find(other), false, true);
    Frames(1);
    EXPECT_TRUE(Local().ideasData.IsUnlockCardTree(entry));
    EXPECT_TRUE(Local().ideasData.IsGotIdea(idea));
    EXPECT_FALSE(Local().ideasData.IsUnlockCardTree(other));
    EXPECT_TRUE(panel.lockRoot->ActiveSelf());  // the shown entry is still unknown
    EXPECT_EQ(Local().GetMagicStoneAmount(), 0);
    (void)otherIdea;
}

TEST_F(IdeaTest, AnIdeaGotOnceStaysKnownAfterItsCardIsGoneAndAcrossNewGames) {
    StartWithList();
    auto [entry, idea] = TaughtEntry();
    IdeaItem* row = list->FindItem(entry);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nameText->text, "???");
    Card* card = Put(idea);
    ASSERT_NE(card, nullptr);
    // The row learns the name without the list being built again.
    EXPECT_EQ(row->nameText->text, CommonFunc::CardName(entry));
    CardLifeLogic::Ins->JustDestroyACard(card);
    Frames(1);
    EXPECT_TRUE(Local().ideasData.IsUnlockCardTree(entry));

    GameMgr::Ins->ReturnToLogin();
    Frames(1);
    GameMgr::Ins->StartNewGame();
    Frames(2);
    EXPECT_TRUE(Local().ideasData.IsGotIdea(idea));
    EXPECT_EQ(Local().ideasData.ideaIdList.ids, (std::vector<int>{idea}));
    list->Build();
    EXPECT_TRUE(list->FindItem(entry)->isGotIdea);
}

TEST_F(IdeaTest, IdeasOfAnEarlierRunShowInTheFirstGameOfTheNext) {
    const ember::TempFolder folder("ember_ideas");  // outlives the game and engine below
    saveDir = folder.Path().string();
    Start();
    auto [entry, idea] = TaughtEntry();
    Put(idea);
    Frames(1);
    Start();  // a new run on the same save: a new game, then the idea tab
    LeftInfoPanel::Ins->Show();
    LeftInfoPanel::Ins->OnClickIdeaTabBtn();
    EXPECT_TRUE(LeftInfoPanel::Ins->ideaListView->FindItem(entry)->isGotIdea);
    EXPECT_EQ(LeftInfoPanel::Ins->ideaListView->FindItem(entry)->nameText->text,
              CommonFunc::CardName(entry));
    game.reset();
    engine.reset();
}

TEST_F(IdeaTest, FiltersShowRowsByCardClassAndGoingToAnEntryShowsItSelected) {
    StartWithList();
    ASSERT_EQ(list->ideaItemList.size(), CfgMgr::Instance->cardTreeCfgDic.size());
    auto shownClasses = [&](IdeaSelectType t) {
        list->OnClickIdeaTypeBtn(t);
        std::set<int> classes;
        for (IdeaItem* item : list->ideaItemList)
            if (item->ActiveSelf())
                classes.insert(item->cardConfig->Class);
        return classes;
    };
    EXPECT_EQ(shownClasses(IdeaSelectType::Food), (std::set<int>{5}));
    EXPECT_EQ(shownClasses(IdeaSelectType::Building), (std::set<int>{1}));
    for (int cls : shownClasses(IdeaSelectType::Other))
        EXPECT_TRUE(cls == 0 || cls == 4 || cls >= 6) << cls;
    EXPECT_EQ(
        shownClasses(IdeaSelectType::All).size(),
        shownClasses(IdeaSelectType::Man).size() + shownClasses(IdeaSelectType::Other).size() + 3);

    // A card with no tree entry does nothing; an entry is shown selected and opened.
    list->OnClickIdeaTypeBtn(IdeaSelectType::Food);
    list->OnClickCardTreeItem(4001);
    EXPECT_FALSE(IdeaDetailPanel::Ins->IsShown());
    const auto& last =
        CfgMgr::Instance->cardTreeCfgDic.at(CfgMgr::Instance->cardTreeCfgDic.size() - 1);
    list->OnClickCardTreeItem(last.first);
    EXPECT_EQ(list->selectType, IdeaSelectType::All);
    EXPECT_TRUE(IdeaDetailPanel::Ins->IsShown());
    EXPECT_EQ(IdeaDetailPanel::Ins->curCfg->id, last.first);
    EXPECT_EQ(GameUIMgr::Ins->ideaItemSelectTrans->Parent(),
              list->FindItem(last.first)->selectTrans);
    EXPECT_FLOAT_EQ(list->scrollView->normalizedPosition.y, 0);  // the last row: the bottom
}

TEST_F(IdeaTest, ACardOnTheMapOrInTheUsedToMakeRowOpensItsOwnEntry) {
    StartWithList();
    // A known entry with an ingredient and a card it is used in that have entries too.
    const CfgMgr& cfg = *CfgMgr::Instance;
    int entry = 0, ingredient = 0, usedIn = 0;
    for (const auto& [id, tree] : cfg.cardTreeCfgDic) {
        ingredient = 0;
        for (const CardAmount& c : tree->ChildCardsIdList)
            if (c.cardId != id && cfg.cardTreeCfgDic.ContainsKey(c.cardId))
                ingredient = c.cardId;
        const auto& parents = tree->ParentCardsIdList;
        usedIn = !parents.empty() && cfg.cardTreeCfgDic.ContainsKey(parents[0]) ? parents[0] : 0;
        if (ingredient && usedIn) {
            entry = id;
            break;
        }
    }
    ASSERT_NE(entry, 0);
    for (int id : {entry, ingredient, usedIn})
        Local().ideasData.AppendTreeCard(id);
    IdeaDetailPanel& panel = *IdeaDetailPanel::Ins;
    auto mapItem = [](int cardId) -> Button* {
        for (CardTreeItem* item : CardTreeMap::Ins->items)
            if (item->cardId == cardId)
                return item;
        return nullptr;
    };
    struct Case {
        const char* what;
        std::function<Button*()> button;
        int opens;
    };
    for (const Case& c : {Case{"map", [&] { return mapItem(ingredient); }, ingredient},
                          Case{"used to make", [&] { return panel.parentIcons.at(0); }, usedIn}}) {
        SCOPED_TRACE(c.what);
        list->OnClickCardTreeItem(entry);
        ASSERT_EQ(panel.curCfg->id, entry);
        Button* button = c.button();
        ASSERT_TRUE(button);
        button->Click();
        EXPECT_TRUE(panel.IsShown());
        EXPECT_EQ(panel.curCfg->id, c.opens);
        EXPECT_TRUE(panel.gotRoot->ActiveSelf());
        EXPECT_EQ(GameUIMgr::Ins->ideaItemSelectTrans->Parent(),
                  list->FindItem(c.opens)->selectTrans);
        Frames(1);  // the old map's pictures go
    }
}

TEST_F(IdeaTest, PinningASecondEntryReplacesTheFirstOnTheTableAndInTheSave) {
    StartWithList();
    auto [a, ideaA] = TaughtEntry(0);
    auto [b, ideaB] = TaughtEntry(1);
    Local().ideasData.AppendTreeCard(a);
    Local().ideasData.AppendTreeCard(b);
    IdeaDetailPanel& panel = *IdeaDetailPanel::Ins;
    list->OnClickCardTreeItem(a);
    panel.applyBtn->Click();
    list->OnClickCardTreeItem(b);
    EXPECT_FALSE(panel.applyCheckMark->ActiveSelf());
    panel.applyBtn->Click();
    EXPECT_FALSE(Local().IsApplyedIdeaToDesk(a));
    EXPECT_TRUE(Local().IsApplyedIdeaToDesk(b));
    const std::string recipe =
        CommonFunc::GetCardTreeChildrenStr(*CfgMgr::Instance->cardTreeCfgDic.Find(b));
    EXPECT_TRUE(GameUIMgr::Ins->ideaTipsRoot->ActiveSelf());
    EXPECT_EQ(GameUIMgr::Ins->ideaTipsRealText->text, recipe);
    // Taken off again: the tip goes and nothing is pinned.
    panel.applyBtn->Click();
    EXPECT_FALSE(GameUIMgr::Ins->ideaTipsRoot->ActiveSelf());
    int pinned = 0;
    EXPECT_FALSE(Local().GetApplyedTreeCardId(pinned));
    (void)ideaA, (void)ideaB;

    // Closing the left info panel closes the detail panel and empties the map;
    // the panel's own close button came back while the detail panel showed its own.
    EXPECT_TRUE(CardTreeMap::Ins->rootNode != nullptr);
    EXPECT_FALSE(LeftInfoPanel::Ins->closeBtn->ActiveSelf());
    LeftInfoPanel::Ins->OnClickClose();
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(CardTreeMap::Ins->rootNode, nullptr);
    EXPECT_TRUE(LeftInfoPanel::Ins->closeBtn->ActiveSelf());
}

TEST_F(IdeaTest, ALanguageChangeRelabelsTheListAndTheOpenEntry) {
    StartWithList();
    auto [entry, idea] = TaughtEntry();
    list->OnClickCardTreeItem(entry);
    IdeaDetailPanel::Ins->Unlock();  // as an advert watched would
    const std::string english = CommonFunc::CardName(entry);
    ASSERT_EQ(list->FindItem(entry)->nameText->text, english);
    ASSERT_TRUE(CfgMgr::Instance->LoadConfigs(LocalLanguage::Chinese));
    const std::string chinese = CommonFunc::CardName(entry);
    ASSERT_NE(chinese, english);
    EXPECT_EQ(list->FindItem(entry)->nameText->text, chinese);
    EXPECT_EQ(IdeaDetailPanel::Ins->titleText->text, chinese);
    EXPECT_TRUE(IdeaDetailPanel::Ins->gotRoot->ActiveSelf());
    // The selection stays on the row.
    EXPECT_EQ(GameUIMgr::Ins->ideaItemSelectTrans->Parent(), list->FindItem(entry)->selectTrans);
    (void)idea;
}

// Read from the right, the idea list mirrors as the rest of the panels do: each
// row's picture leads on the right with its name set from the right, the filters
// run from the right, and the tabs and the close button change sides.
TEST_F(IdeaTest, ReadFromTheRightTheListItsFiltersAndTabsMirror) {
    StartWithList();
    auto [entry, idea] = TaughtEntry();
    LeftInfoPanel& panel = *LeftInfoPanel::Ins;
    IdeaItem* row = list->FindItem(entry);
    ASSERT_NE(row, nullptr);
    const float icon = row->iconImg->LocalPosition().x;
    const float filter = list->typeBtns[0]->LocalPosition().x;
    const float close = panel.closeBtn->LocalPosition().x;
    ASSERT_LT(icon, 0);
    ASSERT_LT(panel.taskTabBtn->LocalPosition().x, panel.ideaTabBtn->LocalPosition().x);
    ASSERT_GT(close, 0);

    ASSERT_TRUE(CfgMgr::Instance->LoadConfigs(LocalLanguage::Arabic));
    row = list->FindItem(entry);
    EXPECT_FLOAT_EQ(row->iconImg->LocalPosition().x, -icon);
    EXPECT_EQ(row->nameText->align, ember::TextAlign::Right);
    EXPECT_FLOAT_EQ(list->typeBtns[0]->LocalPosition().x, -filter);
    EXPECT_GT(panel.taskTabBtn->LocalPosition().x, panel.ideaTabBtn->LocalPosition().x);
    EXPECT_FLOAT_EQ(panel.closeBtn->LocalPosition().x, -close);

    ASSERT_TRUE(CfgMgr::Instance->LoadConfigs(LocalLanguage::English));
    EXPECT_FLOAT_EQ(list->FindItem(entry)->iconImg->LocalPosition().x, icon);
    EXPECT_EQ(list->FindItem(entry)->nameText->align, ember::TextAlign::Left);
    (void)idea;
}

}  // namespace
}  // namespace emberdeck::test
