// Id lists, counters and achievement progress: what they store and what they report.
#include "SaveFixture.h"

namespace emberdeck {
namespace {

TEST_F(SaveTest, IdListsKeepAddedOrderOnceEachUnderTheirKeys) {
    mgr->tasksData.SetFinish(101);
    mgr->tasksData.SetFinish(102);
    // A repeated id is ignored completely: no second entry, no analytics report and no tutorial
    // report.
    mgr->tasksData.SetFinish(101);
    EXPECT_EQ(store.GetString("P1_Task"), "101,102");
    // The number sent is how many tasks are finished so far, not the task's id.
    EXPECT_EQ(game.analytics, (std::vector<std::pair<std::string, int>>{{"TaskFinishAmount", 1},
                                                                        {"TaskFinishAmount", 2}}));
    EXPECT_EQ(game.newbie, (std::vector<int>{101, 102}));
    mgr->tasksData.SetFinish(205);  // not a newbie task
    EXPECT_EQ(game.newbie.size(), 2u);

    mgr->baiKeHasCard.Append(1000);
    mgr->baiKeHasCard.Append(4001);
    mgr->baiKeHasCard.Append(1000);
    EXPECT_EQ(store.GetString("P1_HasCard"), "1000,4001");
    // The new card event follows the same rule as the list: the second Append of 1000 raises none.
    EXPECT_EQ(game.newCards, (std::vector<int>{1000, 4001}));
    EXPECT_TRUE(mgr->IsFindCard(4001));

    mgr->gotAchieveReward.Append(3);
    mgr->gotAchieveReward.Append(3);
    EXPECT_EQ(store.GetString("P1_GotAchieveReward"), "3");
}

// Every id-list record, its key, and how it is filled.
struct IdRecord {
    const char* key;
    std::function<void(LocalDataMgr&, int)> add;
    // Loads the record again from the store, replacing the list in memory.
    std::function<void(LocalDataMgr&)> init;
    std::function<bool(LocalDataMgr&, int)> has;
};

TEST_F(SaveTest, IdListsRoundTripAndLoadingReplacesMemory) {
    // The ideas and tree entries share ideasData, so their rows use the same Init, which loads
    // both lists.
    const IdRecord records[] = {
        {"P1_Task", [](LocalDataMgr& m, int id) { m.tasksData.SetFinish(id); },
         [](LocalDataMgr& m) { m.tasksData.Init(); },
         [](LocalDataMgr& m, int id) { return m.tasksData.IsFinishTask(id); }},
        {"P1_GotIdeas", [](LocalDataMgr& m, int id) { m.ideasData.AppendIdea(id); },
         [](LocalDataMgr& m) { m.ideasData.Init(); },
         [](LocalDataMgr& m, int id) { return m.ideasData.IsGotIdea(id); }},
        {"P1_UnlockCardTree", [](LocalDataMgr& m, int id) { m.ideasData.AppendTreeCard(id); },
         [](LocalDataMgr& m) { m.ideasData.Init(); },
         [](LocalDataMgr& m, int id) { return m.ideasData.IsUnlockCardTree(id); }},
        {"P1_GotAchieveReward", [](LocalDataMgr& m, int id) { m.gotAchieveReward.Append(id); },
         [](LocalDataMgr& m) { m.gotAchieveReward.Init(); },
         [](LocalDataMgr& m, int id) { return m.gotAchieveReward.IsGotReward(id); }},
        {"P1_HasCard", [](LocalDataMgr& m, int id) { m.baiKeHasCard.Append(id); },
         [](LocalDataMgr& m) { m.baiKeHasCard.Init(); },
         [](LocalDataMgr& m, int id) { return m.baiKeHasCard.IsGotCard(id); }},
    };
    for (const IdRecord& r : records) {
        SCOPED_TRACE(r.key);
        // The ids are out of order, and one is negative, to show that the text keeps the order of
        // adding and the sign. No idea table is loaded, so adding tree entries here brings no
        // ideas with it.
        r.add(*mgr, 7);
        r.add(*mgr, -3);
        r.add(*mgr, 12000);
        EXPECT_EQ(store.GetString(r.key), "7,-3,12000");

        // A second manager on the same store reads it back; a load replaces what
        // was held, so two games in one run never count an id twice.
        mgr.reset();
        mgr = std::make_unique<LocalDataMgr>(store, game.Links());
        // Two loads in a row must leave the same three ids, so that adding 8 gives four and not a
        // list with repeats.
        r.init(*mgr);
        r.init(*mgr);
        EXPECT_TRUE(r.has(*mgr, -3));
        EXPECT_FALSE(r.has(*mgr, 8));
        r.add(*mgr, 8);
        EXPECT_EQ(store.GetString(r.key), "7,-3,12000,8");
    }
    mgr->ideasData.Init();
    // Four ideas: 7, -3, 12000 and 8. The tree entries added in a later round of the loop did not
    // leak into this list.
    EXPECT_EQ(mgr->ideasData.ideaIdList.ids.size(), 4u);
}

TEST_F(SaveTest, ADamagedIdListKeepsItsGoodIdsAndIsMendedOnTheNextWrite) {
    // Six fields: two good ids, a word, an empty field, a repeat and a number too big for an int.
    // Four are dropped but three errors are logged, so drops and errors do not match one to one.
    store.SetString("P1_GotIdeas", "10001,x,,10002,10001,99999999999");
    mgr->ideasData.Init();
    EXPECT_EQ(mgr->ideasData.ideaIdList.ids, (std::vector<int>{10001, 10002}));
    EXPECT_EQ(ember::Log::TakeErrors().size(), 3u);
    // Adding an id writes the whole list from memory, where the bad fields no longer exist, so the
    // stored text comes out mended.
    mgr->ideasData.AppendIdea(10003);
    EXPECT_EQ(store.GetString("P1_GotIdeas"), "10001,10002,10003");
}

TEST_F(SaveTest, UnlockingATreeEntryGivesItsIdeaAndAnIdeaUnlocksItsEntry) {
    TeachIdeas({{4, 10004}, {5, 10005}});
    // One call fills two lists: the entry goes under its own key, and the idea that teaches it is
    // looked up in the card table and added as well.
    mgr->ideasData.AppendTreeCard(4);
    EXPECT_EQ(store.GetString("P1_UnlockCardTree"), "4");
    EXPECT_EQ(store.GetString("P1_GotIdeas"), "10004");
    EXPECT_EQ(game.analytics.back(), (std::pair<std::string, int>{"IdeasUnlockAmount", 1}));

    EXPECT_FALSE(mgr->ideasData.IsUnlockCardTree(5));
    // The other direction is worked out on reading. Owning idea 10005 makes entry 5 count as
    // unlocked, yet the stored tree list still holds just 4.
    mgr->ideasData.AppendIdea(10005);  // found on the table
    EXPECT_TRUE(mgr->ideasData.IsUnlockCardTree(5));
    EXPECT_EQ(store.GetString("P1_UnlockCardTree"), "4");

    mgr->ideasData.AppendTreeCard(9);  // an entry no idea teaches
    EXPECT_EQ(store.GetString("P1_GotIdeas"), "10004,10005");
    EXPECT_TRUE(mgr->ideasData.IsUnlockCardTree(9));
}

TEST_F(SaveTest, CountersAddOneAndNewGameClearsThem) {
    EXPECT_EQ(mgr->killMonsterData.CountMonsterKillAmount(8005), 1);
    EXPECT_EQ(mgr->killMonsterData.CountMonsterKillAmount(8005), 2);
    EXPECT_EQ(mgr->killMonsterData.CountMonsterKillAmount(8099), 1);
    EXPECT_EQ(store.GetInt("P1_KillMonster_8005"), 2);
    EXPECT_EQ(mgr->manLowMadeData.CountLowPickTimes(4002), 1);
    EXPECT_EQ(store.GetInt("P1_ManLowMadeTimes_4002"), 1);
    EXPECT_EQ(mgr->CountOpenBaoXiangTimes(), 1);
    EXPECT_EQ(mgr->CountOpenBaoXiangTimes(), 2);
    EXPECT_EQ(store.GetInt("P1_OpenBaoXiang"), 2);

    mgr->ClearChapter();
    EXPECT_FALSE(store.HasKey("P1_KillMonster_8005"));
    EXPECT_FALSE(store.HasKey("P1_KillMonster_8099"));
    EXPECT_FALSE(store.HasKey("P1_ManLowMadeTimes_4002"));
    EXPECT_FALSE(store.HasKey("P1_OpenBaoXiang"));
    EXPECT_EQ(mgr->killMonsterData.CountMonsterKillAmount(8005), 1);
}

TEST_F(SaveTest, AchievementsKeepTheirBestAndReportTenKillsOnce) {
    LD_Achieve& a = mgr->achieveData;
    a.SetAchieveMaxFinishAmount(301, 5);
    // A lower amount is ignored: the stored value is the best so far, not the latest.
    a.SetAchieveMaxFinishAmount(301, 3);
    EXPECT_EQ(store.GetInt("AchieveMaxFinishAmount_301"), 5);
    EXPECT_EQ(a.GetAchieveMaxFinishAmount(301), 5);
    a.SetAchieveMaxFinishAmount(301, 0);  // the key exists now: nothing happens
    EXPECT_EQ(a.GetAchieveMaxFinishAmount(301), 5);
    a.SetAchieveMaxFinishAmount(302, 0);  // missing key: stored even at 0
    EXPECT_TRUE(store.HasKey("AchieveMaxFinishAmount_302"));

    // For 503, 9 is below ten, 10 sends the report and stores a marker, and 14 finds the marker
    // and sends nothing. 507 and 301 also pass ten but add no id to killTen.
    a.SetAchieveMaxFinishAmount(503, 9);
    a.SetAchieveMaxFinishAmount(503, 10);
    a.SetAchieveMaxFinishAmount(503, 14);
    a.SetAchieveMaxFinishAmount(507, 20);
    a.SetAchieveMaxFinishAmount(301, 30);
    EXPECT_EQ(game.killTen, (std::vector<int>{503}));
    EXPECT_EQ(store.GetInt("KillMonster10Event_503"), 1);
    // With no analytics to send it through, no report is marked as sent.
    game.sdk.reset();
    a.SetAchieveMaxFinishAmount(504, 10);
    EXPECT_FALSE(store.HasKey("KillMonster10Event_504"));
    // The bridge stayed alive, so a new sender is enough to make the star reports below arrive
    // again.
    game.sdk = std::make_unique<ADSdkManager>();

    // The rewarded amount has its own key and does not follow the best, which is already 30 for
    // this id. An id without a record reads as 0.
    a.SetLastGotFinishAmount(301, 4);
    EXPECT_EQ(store.GetInt("AchieveGotFinishAmount_301"), 4);
    EXPECT_EQ(a.GetLastGotFinishAmount(301), 4);
    EXPECT_EQ(a.GetLastGotFinishAmount(999), 0);

    a.AddFinishStarAmount();
    a.AddFinishStarAmount();
    EXPECT_EQ(a.GetFinishStarAmount(), 2);
    EXPECT_EQ(store.GetInt("AchieveFinishStarAmount"), 2);
    // The event carries the new total of stars, not the one that was added.
    EXPECT_EQ(game.starEvents, (std::vector<int>{1, 2}));
    EXPECT_EQ(game.analytics.back(), (std::pair<std::string, int>{"AchieveFinishAmount", 2}));
}

// Progress of one frame (a new best, counters, cards seen, an idea, a task) is one
// commit at the frame's end; a frame that only repeats what is stored commits
// nothing; things bought or collected commit at once.
// At the top of the int range a count holds there and an equal best writes nothing.
TEST_F(SaveTest, ProgressAtTheTopOfTheRangeHoldsThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    store.SetInt("P1_KillMonster_8005", kTop - 1);
    EXPECT_EQ(mgr->killMonsterData.CountMonsterKillAmount(8005), kTop);
    EXPECT_EQ(mgr->killMonsterData.CountMonsterKillAmount(8005), kTop);
    EXPECT_EQ(store.GetInt("P1_KillMonster_8005"), kTop);
    mgr->achieveData.SetAchieveMaxFinishAmount(601, kTop);
    ASSERT_TRUE(mgr->CommitFrame());
    const int saves = store.SaveCount();
    mgr->achieveData.SetAchieveMaxFinishAmount(601, kTop);
    ASSERT_TRUE(mgr->CommitFrame());
    EXPECT_EQ(store.SaveCount(), saves) << "an unchanged best at the top commits nothing";
    EXPECT_EQ(store.GetInt("AchieveMaxFinishAmount_601"), kTop);
}

TEST_F(SaveTest, ProgressIsCommittedOncePerFrameAndNotWhenUnchanged) {
    int saves = store.SaveCount();
    mgr->achieveData.SetAchieveMaxFinishAmount(601, 12);
    mgr->achieveData.SetAchieveMaxFinishAmount(601, 13);
    mgr->killMonsterData.CountMonsterKillAmount(8005);
    mgr->manLowMadeData.CountLowPickTimes(2);
    mgr->CountOpenBaoXiangTimes();
    mgr->baiKeHasCard.Append(4001);
    mgr->ideasData.AppendIdea(10004);
    mgr->tasksData.SetFinish(101);
    EXPECT_EQ(store.SaveCount(), saves);  // nothing waits on the disk inside the frame
    EXPECT_EQ(store.GetInt("AchieveMaxFinishAmount_601"), 13);  // read back at once
    ASSERT_TRUE(mgr->CommitFrame());
    EXPECT_EQ(store.SaveCount(), ++saves);

    // The next frame reaches nothing new.
    mgr->achieveData.SetAchieveMaxFinishAmount(601, 13);
    mgr->achieveData.SetAchieveMaxFinishAmount(601, 4);
    mgr->baiKeHasCard.Append(4001);
    mgr->ideasData.AppendIdea(10004);
    ASSERT_TRUE(mgr->CommitFrame());
    EXPECT_EQ(store.SaveCount(), saves);

    // Collected and bought things do not wait for the frame.
    mgr->gotAchieveReward.Append(3);
    EXPECT_EQ(store.SaveCount(), ++saves);
    mgr->ideasData.AppendTreeCard(9);
    EXPECT_EQ(store.SaveCount(), ++saves);
    mgr->achieveData.AddFinishStarAmount();
    EXPECT_EQ(store.SaveCount(), ++saves);
    ASSERT_TRUE(mgr->CommitFrame());
    EXPECT_EQ(store.SaveCount(), saves);

    // A game save carries what the frame had reached so far.
    mgr->achieveData.SetAchieveMaxFinishAmount(601, 20);
    ASSERT_TRUE(mgr->SaveGameData());
    EXPECT_EQ(store.SaveCount(), ++saves);
}

}  // namespace
}  // namespace emberdeck
