// Achievements: the rows worked out from the best and acknowledged values, star
// collection, the group dots, the star rewards on the total bar, and the
// triggers with their per-game counters.
#include <functional>

#include "ProgressFixture.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"
#include "game/kit/Button.h"
#include "game/rules/combat/CardDeaths.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"
#include "game/view/platform/StorePanel.h"
#include "game/view/progress/AchieveGroup.h"
#include "game/view/progress/AchieveItem.h"
#include "game/view/progress/AchievePanel.h"
#include "game/view/progress/AchieveRewardItem.h"
#include "game/view/start/LoginPanel.h"

namespace emberdeck::test {
namespace {

using Look = AchieveItem::Look;

// AchieveRow takes its type as a plain int, so the scoped enum has to be cast at each use.
int A(AchieveType type) {
    return static_cast<int>(type);
}

// Only the id and name are given here. Which achievements a group shows follows from their ids: in
// the panel test below, 101 and 102 appear under group 1 and 201 under group 2.
std::string GroupRow(int id, const std::string& name) {
    return Row({{"ID", std::to_string(id)}, {"Name", name}});
}

// The stars are a running total over all achievements, not a price: collecting a reward pays out
// the stones and leaves the star count alone.
std::string RewardRow(int id, int stars, int stones) {
    return Row({{"ID", std::to_string(id)},
                {"GotStar", std::to_string(stars)},
                {"RewardStone", std::to_string(stones)}});
}

// Looked up through LocalDataMgr::Ins on each call, so no reference is carried from one test's
// game into the next.
LD_Achieve& Data() {
    return LocalDataMgr::Ins->achieveData;
}

// This is the best value ever reached, the M of the table below. The acknowledged value, L, is
// read with GetLastGotFinishAmount.
int Best(int id) {
    return Data().GetAchieveMaxFinishAmount(id);
}

// L is the acknowledged value and M the best one. The target is the first threshold above L. If M
// has reached it, the row offers that single star; otherwise the larger of L and M is shown
// against it. With L 5 and M 12 the target is 10, which 12 covers, so the row reads 10/10 and can
// be clicked. With L 10 the target is 20, so it reads 12/20.
TEST(AchieveRow, TheWalkOverTheThresholds) {
    const std::vector<int> v = {5, 10, 20};
    struct Case {
        int L, M;
        std::string number;  // "shown/target"
        float fill;
        bool clickable;
        // Exactly one of collect and storeL is in use per case. On an offered star, collect is the
        // threshold a click acknowledges and storeL is -1, meaning nothing is stored yet.
        // Otherwise collect is 0 and storeL is the value to store without a click.
        int collect, storeL, nameValue;
        std::array<int, 3> stars;
    };
    const Case cases[] = {
        // A star ready: the row offers it, full, lit; the collected stars are lit too.
        {0, 12, "5/5", 1, true, 5, -1, 5, {Look::Empty, Look::Empty, Look::Empty}},
        {5, 12, "10/10", 1, true, 10, -1, 10, {Look::Lit, Look::Empty, Look::Empty}},
        // Progress without a new star is taken in at once.
        {10, 12, "12/20", 0.6f, false, 0, 12, 20, {Look::Collected, Look::Collected, Look::Empty}},
        {0, 3, "3/5", 0.6f, false, 0, 3, 5, {Look::Empty, Look::Empty, Look::Empty}},
        {12, 12, "12/20", 0.6f, false, 0, 12, 20, {Look::Collected, Look::Collected, Look::Empty}},
        // Every star collected: the finished look, whatever the best since.
        {20, 25, "20/20", 1, false, 0, 25, 20, {Look::Collected, Look::Collected, Look::Collected}},
        {25, 25, "20/20", 1, false, 0, 25, 20, {Look::Collected, Look::Collected, Look::Collected}},
        {0, 0, "0/5", 0, false, 0, 0, 5, {Look::Empty, Look::Empty, Look::Empty}},
        // A best jumping past two thresholds offers them one by one.
        {0, 30, "5/5", 1, true, 5, -1, 5, {Look::Empty, Look::Empty, Look::Empty}},
        {10, 30, "20/20", 1, true, 20, -1, 20, {Look::Lit, Look::Lit, Look::Empty}},
        // An acknowledged value above the best (a damaged save) is never lowered,
        // so no star can be collected twice.
        {8, 3, "8/10", 0.8f, false, 0, 8, 10, {Look::Collected, Look::Empty, Look::Empty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.L << " M " << c.M);
        // Compute works from its arguments alone, which is why this test needs neither a fixture
        // nor a running game.
        const Look look = AchieveItem::Compute(c.L, c.M, v);
        EXPECT_EQ(std::to_string(look.shown) + "/" + std::to_string(look.target), c.number);
        EXPECT_NEAR(look.fill, c.fill, 1e-5);
        EXPECT_EQ(look.clickable, c.clickable);
        EXPECT_EQ(look.lit, c.clickable);
        EXPECT_EQ(look.collectValue, c.collect);
        EXPECT_EQ(look.storeL, c.storeL);
        EXPECT_EQ(look.nameValue, c.nameValue);
        EXPECT_EQ(look.stars, c.stars);
        // HasStarReady must agree with the row's clickable state in every case, or a group's dot
        // could promise a star that its rows do not offer.
        EXPECT_EQ(AchieveItem::HasStarReady(c.L, c.M, v), c.clickable);
    }
    // Thresholds that are not three ascending numbers offer nothing.
    EXPECT_FALSE(AchieveItem::Compute(0, 50, {5, 5, 20}).clickable);
    // Two thresholds are refused even though 50 is past both: a row has exactly three stars to
    // fill.
    EXPECT_FALSE(AchieveItem::HasStarReady(0, 50, {5, 10}));
}

// SetUp only fills the row lists. A test that wants other content replaces them before it calls
// Start, and the tests that work from the start screen call Start(true).
class Achieves : public ProgressTest {
public:
    void SetUp() override {
        ProgressTest::SetUp();
        achieves = {AchieveRow(101, A(AchieveType::OnlineHaveIdCard), kHouse, "5;10;20"),
                    AchieveRow(102, A(AchieveType::SurvivalDay), 0, "3;5;10"),
                    AchieveRow(201, A(AchieveType::OnlineHaveCardAmount), 0, "5;10;15")};
        achieveGroups = {GroupRow(1, "Home"), GroupRow(2, "Endurance")};
    }
    AchievePanel& Panel() { return *AchievePanel::Ins; }
    // Goes through the real button, so the start screen must be showing. The extra frame lets the
    // panel settle before its rows are read.
    void Open() {
        LoginPanel::Ins->achieveBtn->Click();
        Frames(1);
    }
};

TEST_F(Achieves, StarsAreCollectedOneClickAtATimeFromTheStartScreen) {
    Start(true);
    // The best is written straight into the store, without a trigger. 12 lies past the thresholds
    // 5 and 10 but short of 20, so exactly two stars are waiting.
    engine->Store().SetInt("AchieveMaxFinishAmount_101", 12);
    ASSERT_TRUE(LoginPanel::Ins->achieveBtn->ActiveSelf());
    std::vector<int> starEvents;
    int gotStar = 0;
    EventClass::OnAchiveStarAmountUpdate.Add([&](int s) { starEvents.push_back(s); });
    EventClass::OnGotAchieveStar.Add([&] { ++gotStar; });
    Open();
    EXPECT_FALSE(LoginPanel::Ins->ActiveSelf());
    ASSERT_TRUE(Panel().IsShowing());
    EXPECT_EQ(Panel().selectedGroup, 1);
    EXPECT_TRUE(Panel().groups[0]->redDot->ActiveSelf());
    EXPECT_FALSE(Panel().groups[1]->redDot->ActiveSelf());
    // Two of the three achievements belong to the selected group; the third appears only once the
    // other group is clicked.
    ASSERT_EQ(Panel().shownRows, 2);
    AchieveItem* row = Panel().rows[0];
    EXPECT_EQ(row->titleText->text, "achievement 101");
    EXPECT_EQ(row->progressText->text, "5/5");
    EXPECT_EQ(row->nameText->text, "reach 5");
    EXPECT_TRUE(row->isCanClick);

    // The acknowledged value moves to the threshold just collected, 5, and not to the best of 12.
    // Jumping to 12 would swallow the star at 10.
    row->Collect();
    EXPECT_EQ(Data().GetLastGotFinishAmount(101), 5);
    EXPECT_EQ(row->progressText->text, "10/10");
    row->Collect();
    EXPECT_EQ(Data().GetLastGotFinishAmount(101), 12);  // 10, then 12 taken in at once
    EXPECT_EQ(row->progressText->text, "12/20");
    EXPECT_NEAR(row->progressImg->fillAmount, 0.6f, 1e-5);
    EXPECT_FALSE(row->isCanClick);
    row->Collect();  // nothing ready: nothing changes
    EXPECT_EQ(Data().GetFinishStarAmount(), 2);
    // The event carries the new star total, not the number gained, so two collections report 1 and
    // then 2. The third call to Collect sends nothing.
    EXPECT_EQ(starEvents, (std::vector<int>{1, 2}));
    EXPECT_EQ(gotStar, 2);
    EXPECT_FALSE(Panel().groups[0]->redDot->ActiveSelf());
    // Three achievements with three stars each make 9 the full bar.
    EXPECT_NEAR(Panel().totalProgressImg->fillAmount, 2.0f / 9, 1e-5);

    // Another group shows its own rows in the pooled row objects.
    Panel().groups[1]->Click();
    EXPECT_EQ(Panel().selectedGroup, 2);
    EXPECT_TRUE(Panel().groups[1]->isSelected);
    EXPECT_FALSE(Panel().groups[0]->isSelected);
    ASSERT_EQ(Panel().shownRows, 1);
    EXPECT_EQ(Panel().rows[0]->cfg->id, 201);
    EXPECT_FALSE(Panel().rows[1]->ActiveSelf());
    Panel().returnBtn->Click();
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_TRUE(LoginPanel::Ins->ActiveSelf());
}

TEST_F(Achieves, ARewardWaitsForItsStarsPulsesThenStaysCollected) {
    // Ten achievements give 30 stars; the reward sits at the bar's end.
    achieves.clear();
    for (int i = 0; i < 10; ++i)
        achieves.push_back(AchieveRow(101 + i, A(AchieveType::SurvivalDay), 0, "1;2;3"));
    rewards = {RewardRow(1, 15, 5), RewardRow(2, 30, 20)};
    Start(true);
    // The star total is stored under its own key, so it can be set to 29 without collecting a star
    // from any achievement.
    engine->Store().SetInt(LocalKeys::AchieveFinishStarAmount, 29);
    Open();
    // The index is the place in the row list: rewards[1] is the reward with ID 2, the one asking
    // for 30 stars.
    AchieveRewardItem* r = Panel().rewards[1];
    ASSERT_TRUE(r->ActiveSelf());
    EXPECT_FLOAT_EQ(r->LocalPosition().x, r->totalLength);
    // A reward's place on the bar is its stars over all obtainable stars: 15 of 30 puts it
    // halfway.
    EXPECT_FLOAT_EQ(Panel().rewards[0]->LocalPosition().x, r->totalLength / 2);
    EXPECT_NEAR(r->iconImg->color.a, AchieveRewardItem::kDimAlpha, 1e-5);
    EXPECT_FALSE(r->isPulsing);
    const int stones = LocalDataMgr::Ins->GetMagicStoneAmount();
    // With 29 of 30 stars the click must pay nothing.
    r->Click();
    EXPECT_EQ(LocalDataMgr::Ins->GetMagicStoneAmount(), stones);

    // The panel is already open, so the reward has to light up from the change itself and not from
    // being shown again.
    Data().AddFinishStarAmount();  // the 30th star
    EXPECT_FLOAT_EQ(r->iconImg->color.a, 1);
    EXPECT_TRUE(r->isPulsing);
    Run(0.4f);
    EXPECT_GT(r->LocalScale().x, 1.2f);  // at the top of its pulse
    r->Click();
    EXPECT_EQ(LocalDataMgr::Ins->GetMagicStoneAmount(), stones + 20);
    // Collected rewards are remembered by ID, here 2, and not by their index in the panel.
    EXPECT_TRUE(LocalDataMgr::Ins->gotAchieveReward.IsGotReward(2));
    EXPECT_FALSE(r->isPulsing);
    EXPECT_FLOAT_EQ(r->LocalScale().x, 1);
    r->Click();
    EXPECT_EQ(LocalDataMgr::Ins->GetMagicStoneAmount(), stones + 20);
    // Panel().rewards[0] was reached long ago and still waits for its click.
    EXPECT_TRUE(Panel().rewards[0]->isPulsing);

    EXPECT_EQ(Panel().magicStoneText->text, std::to_string(stones + 20));
    Panel().stoneBtn->Click();  // the balance opens the store over the panel
    ASSERT_TRUE(StorePanel::Ins);
    EXPECT_TRUE(StorePanel::Ins->IsShowing());
    StorePanel::Ins->Hide();

    Panel().returnBtn->Click();
    Open();
    // Opening the panel again must rebuild the collected look from saved data: full colour as for
    // a reached reward, but no pulse and no click.
    EXPECT_FALSE(r->isPulsing);
    EXPECT_FALSE(r->interactable);
    EXPECT_FLOAT_EQ(r->iconImg->color.a, 1);
}

TEST_F(Achieves, EachTriggerReportsToTheFirstAchievementOfItsKind) {
    achieves = {AchieveRow(100, A(AchieveType::OnlineHaveIdCard), kPerson, "3;6;10"),
                AchieveRow(101, A(AchieveType::OnlineHaveIdCard), kPerson, "3;6;10"),
                AchieveRow(102, A(AchieveType::OnlineHaveCardAmount), 0, "5;10;15"),
                AchieveRow(103, A(AchieveType::OnlineHaveGoldAmount), 0, "5;10;15"),
                AchieveRow(104, A(AchieveType::SurvivalDay), 0, "5;10;15"),
                AchieveRow(105, A(AchieveType::OnlineExplore), kForest, "1;2;3"),
                AchieveRow(106, A(AchieveType::OpenBaoXiang), 0, "1;2;3"),
                AchieveRow(107, A(AchieveType::ManLowMade), kWood, "1;2;3")};
    Start();
    AchieveMgr& mgr = *AchieveMgr::Ins;
    // Taken before any card is made, because this achievement counts every live card, including
    // those the game started with.
    const int before = CardLifeLogic::Ins->LiveCardCount();
    Make(kPerson, {-2, 0, 0});
    Make(kPerson, {-1, 0, 0});
    EXPECT_EQ(Best(100), 2);
    EXPECT_EQ(Best(101), 0);  // only the first of a target is told
    EXPECT_EQ(Best(102), before + 2);
    GoldBoxLogic::AddGoldAmount(7, false);
    GoldBoxLogic::AddGoldAmount(-4, false);  // spending reports nothing
    EXPECT_EQ(Best(103), 7);

    // Places being explored: loose, with exactly one person on them.
    Card* forest = Make(kForest, {1, 0, 0});
    Card* other = Make(kForest, {2.5f, 0, 0});
    CardLifeLogic::Ins->CreateCardGroupByData(
        {FreshCardData(kForest, {1, -1.5f, 0}), FreshCardData(kPerson, {1, -1.5f, 0})}, true);
    (void)forest;
    (void)other;
    // Three forests lie on the table, but only the one with a person on it counts, so the best
    // becomes 1 and not 3.
    mgr.ExplorePlace(kForest);
    EXPECT_EQ(Best(105), 1);

    mgr.OpenBaoXiang();
    mgr.OpenBaoXiang();
    EXPECT_EQ(Best(106), 2);
    mgr.ManLowMade(kWood);
    mgr.ManLowMade(kSlug);  // counted, but no achievement watches it
    EXPECT_EQ(Best(107), 1);
    // The counter is kept per card id even when no achievement names that card.
    EXPECT_EQ(engine->Store().GetInt("P1_ManLowMadeTimes_" + std::to_string(kSlug), 0), 1);
    mgr.SurvivalDay(4);
    mgr.SurvivalDay(2);  // below the best: kept
    EXPECT_EQ(Best(104), 4);
}

TEST_F(Achieves, KillsCountPerGameAndTheBestGameStays) {
    achieves = {AchieveRow(503, A(AchieveType::KillMonsterAmount), kSlug, "2;10;20")};
    Start();
    // The tenth kill is reported once per install: its marker says it went out.
    auto reported = [&] { return engine->Store().HasKey("KillMonster10Event_503"); };
    AchieveMgr& mgr = *AchieveMgr::Ins;
    for (int i = 0; i < 8; ++i)
        mgr.KillMonsterAmount(kSlug);
    // Another monster's kill must not raise the slug count, which stays at 8.
    mgr.KillMonsterAmount(kBat);
    EXPECT_EQ(Best(503), 8);
    NewGame();  // the kill counters start again, the best stays
    for (int i = 0; i < 6; ++i)
        mgr.KillMonsterAmount(kSlug);
    // The second game has only 6 kills, below the best of 8.
    EXPECT_EQ(Best(503), 8);
    // Both games together have 14 kills, yet nothing is reported: the ten must fall within one
    // game.
    EXPECT_FALSE(reported());
    // These bring the current game to 6 + 5 = 11, which passes the old best and the tenth kill.
    for (int i = 0; i < 5; ++i)
        mgr.KillMonsterAmount(kSlug);
    EXPECT_EQ(Best(503), 11);
    EXPECT_TRUE(reported());  // at the tenth kill
    ASSERT_TRUE(AchieveMgr::KillTenEventOf(503));
    EXPECT_STREQ(AchieveMgr::KillTenEventOf(503)->name, "Kill_WuPo10");
    EXPECT_EQ(std::string(AchieveMgr::KillTenEventOf(503)->code).size(), 6u);
    // An achievement without such an event yields null, so callers must check before using the
    // result.
    EXPECT_FALSE(AchieveMgr::KillTenEventOf(507));
    NewGame();
    for (int i = 0; i < 12; ++i)
        mgr.KillMonsterAmount(kSlug);
    EXPECT_TRUE(reported());
}

TEST_F(Achieves, AMonsterKilledInAFightCountsForTheTasksAndTheKills) {
    tasks = {TaskRow(170, static_cast<int>(TaskType::KillAnyMonster)),
             TaskRow(171, static_cast<int>(TaskType::KillMonster), kSlug)};
    achieves = {AchieveRow(500, A(AchieveType::KillMonsterAmount), kSlug, "3;10;25")};
    Start();
    // One call on the fight's side has to reach both managers: the two tasks finish and the kill
    // count rises with each slug.
    CardDeaths::KilledMonster(Make(kSlug));
    CardDeaths::KilledMonster(Make(kSlug));
    EXPECT_TRUE(TaskMgr::IsFinished(170));
    EXPECT_TRUE(TaskMgr::IsFinished(171));
    EXPECT_EQ(Best(500), 2);
}

TEST_F(Achieves, NothingChangesWhileTheTutorialRuns) {
    achieves = {AchieveRow(503, A(AchieveType::KillMonsterAmount), kSlug, "2;10;20"),
                AchieveRow(102, A(AchieveType::OnlineHaveCardAmount), 0, "5;10;15"),
                AchieveRow(106, A(AchieveType::OpenBaoXiang), 0, "1;2;3")};
    Start(true);
    // Switched on before the new game begins, so that cards laid out at its start are not counted
    // either.
    Tutorial(true);
    NewGame();
    AchieveMgr& mgr = *AchieveMgr::Ins;
    mgr.KillMonsterAmount(kSlug);
    mgr.OpenBaoXiang();
    mgr.ManLowMade(kWood);
    Make(kPerson);
    EXPECT_EQ(Best(503), 0);
    EXPECT_EQ(Best(102), 0);
    EXPECT_EQ(Best(106), 0);
    // The counters must be absent, not merely zero in the achievements; otherwise tutorial actions
    // would add to the counts of later play.
    for (const char* key : {"P1_KillMonster_8001", "P1_OpenBaoXiang", "P1_ManLowMadeTimes_4001"})
        EXPECT_FALSE(engine->Store().HasKey(key)) << key;
}

}  // namespace
}  // namespace emberdeck::test
