// The save manager: defaults, the game save, what a new game clears and keeps,
// and the tutorial that writes nothing.
#include <sqlite3.h>

#include <filesystem>
#include <limits>

#include "SaveFixture.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"

namespace emberdeck {
namespace {

// Two groups of getters are told apart by comparing the whole store after each. The first group
// answers for a missing key without creating it, so -1 days means no save to continue, while the
// best year starts at 1.
TEST_F(SaveTest, AFreshInstallOffersNoContinuationAndWritesItsDefaultsBack) {
    EXPECT_FALSE(mgr->IsSavedGameDays());
    EXPECT_EQ(mgr->GetGameDays(), -1);
    EXPECT_EQ(mgr->GetLastCountTimer(), 0.0f);
    EXPECT_EQ(mgr->GetGoldAmount(), 0);
    EXPECT_EQ(mgr->GetMaxGameDay(), 1);
    EXPECT_EQ(mgr->GetNewbieTaskGuided(), 0);
    EXPECT_FALSE(mgr->IsUsedFirstCardBag());
    int applied = 0;
    EXPECT_FALSE(mgr->GetApplyedTreeCardId(applied));
    // Plain reads write nothing; the save is numbered from its start.
    EXPECT_EQ(store.Values(), (std::map<std::string, ember::MemoryStore::Value>{
                                  {"SaveVersion", LocalDataMgr::kSaveVersion}}));

    // These four do write their default when the key is missing, so they must come after the first
    // comparison. The second one then finds exactly four more keys, the purse and the advert flag
    // at 0 and both sound switches at 1.
    EXPECT_EQ(mgr->GetMagicStoneAmount(), 0);
    EXPECT_FALSE(mgr->IsDisableAD());
    EXPECT_TRUE(mgr->GetMusicOn());
    EXPECT_TRUE(mgr->GetAudioOn());
    EXPECT_EQ(store.Values(), (std::map<std::string, ember::MemoryStore::Value>{
                                  {"SaveVersion", LocalDataMgr::kSaveVersion},
                                  {"MagicStone", 0},
                                  {"DisableAD", 0},
                                  {"P1_MusicOn", 1},
                                  {"P1_AudioOn", 1}}));
}

TEST_F(SaveTest, AGameSaveIsOneCommitAndReadsBack) {
    game.stacks = {{{Card(1000), Card(4001)}}, {{Card(3)}}};
    game.days = 4;
    game.timer = 61.25f;
    game.gold = 17;
    // The count is taken as a difference, because commits made before this point are not the
    // test's concern. Stacks, days, timer and gold together may raise it by one only; a commit for
    // each would let a kill between them leave a mixed save.
    const int before = store.SaveCount();
    ASSERT_TRUE(mgr->SaveGameData());
    EXPECT_EQ(store.SaveCount(), before + 1);
    EXPECT_TRUE(mgr->IsSavedGameDays());
    EXPECT_EQ(mgr->GetGameDays(), 4);
    // 61.25 has an exact binary form, so the float can be compared with plain equality here and
    // below.
    EXPECT_EQ(mgr->GetLastCountTimer(), 61.25f);
    EXPECT_EQ(mgr->GetGoldAmount(), 17);
    EXPECT_EQ(store.GetInt("P1_GameDays"), 4);
    EXPECT_EQ(store.GetFloat("P1_LastCountTimer"), 61.25f);
    EXPECT_EQ(store.GetInt("P1_GoldAmount"), 17);

    // A later, smaller table leaves none of the old stacks behind.
    game.stacks = {{{Card(2000)}}};
    // The first save filled stack keys 0 and 1, this one fills key 0 only. If key 1 survived, a
    // continued game would get back a stack that is no longer on the table.
    ASSERT_TRUE(mgr->SaveGameData());
    EXPECT_FALSE(store.HasKey("P1_GroupCard_1"));
}

// The missing link has to be noticed before old stacks are removed. Otherwise a save that cannot
// be made would still destroy the one made before it, and key 0 would be gone.
TEST_F(SaveTest, AnUnlinkedGameSaveKeepsTheLastSave) {
    game.stacks = {{{Card(1000)}}};
    ASSERT_TRUE(mgr->SaveGameData());
    SaveLinks links = game.Links();
    links.tableStacks = nullptr;
    LocalDataMgr unlinked(store, links);
    EXPECT_FALSE(unlinked.SaveGameData());
    EXPECT_TRUE(store.HasKey("P1_GroupCard_0"));
    EXPECT_TRUE(ember::Log::Contains("not linked"));
}

// A store whose file refuses every commit.
class FullDiskStore : public ember::MemoryStore {
public:
    // The base class still does its own commit, so only the reported result differs from a plain
    // MemoryStore. The manager has to go by this return value, since nothing else tells it of the
    // failure.
    bool CommitBatch() override {
        MemoryStore::CommitBatch();
        return false;
    }
};

TEST_F(SaveTest, AFailedCommitIsReportedNotCalledSaved) {
    FullDiskStore disk;
    // Without this reset the new manager would be constructed while the old one still exists, as
    // the assignment below destroys the old one last.
    mgr.reset();
    mgr = std::make_unique<LocalDataMgr>(disk, game.Links());
    EXPECT_FALSE(mgr->SaveGameData());
    EXPECT_FALSE(mgr->ClearChapter());
    EXPECT_FALSE(mgr->ClearLastGameData());
    // One error for each of the three refused calls, so a failure is neither silent nor logged
    // twice.
    EXPECT_EQ(ember::Log::TakeErrors().size(), 3u);
}

// ClearChapter announces the music volume, so a listener's exception can leave it halfway. The
// batch must be closed on that way out too: if it stayed open, the later single write would wait
// in it and the save count would not move.
TEST_F(SaveTest, AListenerThatThrowsDuringANewGameDoesNotHoldBackLaterSaves) {
    EventClass::OnBgMusicVolumeChanged.Add([](float) { throw std::runtime_error("no speaker"); });
    EXPECT_THROW(mgr->ClearChapter(), std::runtime_error);
    const int before = store.SaveCount();
    mgr->SetNewbieTaskGuided(101);
    EXPECT_EQ(store.SaveCount(), before + 1);
}

TEST_F(SaveTest, ANewGameClearsTheLastGameAndKeepsLastingProgress) {
    // Links tree entry 4 to idea 10004. This is why P1_GotIdeas holds 10004 further down although
    // the test only appends tree entry 4, and it has to be set before that append.
    TeachIdeas({{4, 10004}});
    game.stacks = {{{Card(1000)}}, {{Card(4001)}}};
    game.days = 3;
    game.gold = 9;
    mgr->SaveGameData();
    mgr->tasksData.SetFinish(101);
    mgr->SetNewbieTaskGuided(101);
    mgr->SetUsedFirstCardBag();
    mgr->SetUsedSecondCardBag();
    mgr->SetApplyIdeaToDesk(4, true);
    mgr->killMonsterData.CountMonsterKillAmount(8001);
    mgr->manLowMadeData.CountLowPickTimes(4002);
    mgr->CountOpenBaoXiangTimes();
    mgr->SetMusic(false);
    mgr->ideasData.AppendTreeCard(4);
    mgr->baiKeHasCard.Append(1000);
    mgr->gotAchieveReward.Append(2);
    mgr->achieveData.AddFinishStarAmount();
    mgr->achieveData.SetAchieveMaxFinishAmount(301, 6);
    mgr->achieveData.SetLastGotFinishAmount(301, 6);
    mgr->AddMagicStoneAmount(25);
    mgr->DisableAD();
    mgr->SetMaxGameDay(3);
    store.SetInt(LocalKeys::FinishTutorial, 11);
    store.SetInt(LocalKeys::UseLanguage, 2);

    const int before = store.SaveCount();
    ASSERT_TRUE(mgr->ClearChapter());
    EXPECT_EQ(store.SaveCount(), before + 1);

    // The whole store is compared, not single keys, so the test fails both when a key of the old
    // game is left over and when lasting progress is cleared. A new key written by the calls above
    // must be sorted into one of the two kinds here.
    std::map<std::string, ember::MemoryStore::Value> kept(store.Values());
    EXPECT_EQ(kept, (std::map<std::string, ember::MemoryStore::Value>{
                        {"AchieveFinishStarAmount", 1},
                        {"AchieveGotFinishAmount_301", 6},
                        {"AchieveMaxFinishAmount_301", 6},
                        {"DisableAD", 1},
                        {"FinishTutorial", 11},
                        {"MagicStone", 25},
                        {"P1_AudioOn", 1},
                        {"P1_GotAchieveReward", std::string("2")},
                        {"P1_GotIdeas", std::string("10004")},
                        {"P1_HasCard", std::string("1000")},
                        {"P1_MaxGameDay", 3},
                        {"P1_MusicOn", 0},
                        {"P1_UnlockCardTree", std::string("4")},
                        {"SaveVersion", LocalDataMgr::kSaveVersion},
                        {"UseLanguage", 2},
                    }));
    // Asked of the same object that recorded task 101, so the clear must reach what that object
    // answers and not just the stored key.
    EXPECT_FALSE(mgr->tasksData.IsFinishTask(101));
    // One announcement of each volume in the whole test: 0 because the music was switched off
    // above, 1 because the audio was never touched.
    EXPECT_EQ(game.music, (std::vector<float>{0}));
    EXPECT_EQ(game.audio, (std::vector<float>{1}));
}

// This clear is narrower than ClearChapter, which also drops the finished tasks and the card bag
// flags. Here only the days, timer, gold and stacks go.
TEST_F(SaveTest, LeavingAFinishedGameRemovesOnlyTheContinuation) {
    game.stacks = {{{Card(1000)}}, {{Card(4001)}}};
    mgr->SaveGameData();
    mgr->tasksData.SetFinish(101);
    mgr->SetUsedFirstCardBag();
    ASSERT_TRUE(mgr->ClearLastGameData());
    EXPECT_FALSE(mgr->IsSavedGameDays());
    for (const char* gone :
         {"P1_GameDays", "P1_LastCountTimer", "P1_GoldAmount", "P1_GroupCard_0", "P1_GroupCard_1"})
        EXPECT_FALSE(store.HasKey(gone)) << gone;
    EXPECT_TRUE(store.HasKey("P1_Task"));
    EXPECT_TRUE(mgr->IsUsedFirstCardBag());
}

TEST_F(SaveTest, GameFlagsAndLastingValues) {
    mgr->SetUsedFirstCardBag();
    EXPECT_TRUE(mgr->IsUsedFirstCardBag());
    EXPECT_FALSE(mgr->IsUsedSecondCardBag());
    EXPECT_EQ(store.GetInt("P1_UsedFirstCardBag"), 1);
    mgr->SetUsedSecondCardBag();
    EXPECT_TRUE(mgr->IsUsedSecondCardBag());

    // A single key holds the id of the applied idea, so 8 is answered by comparing it with the
    // stored 7. Passing false removes the key rather than storing a 0.
    mgr->SetApplyIdeaToDesk(7, true);
    EXPECT_EQ(store.GetInt("P1_ApplyCardTreeToDesk"), 7);
    EXPECT_TRUE(mgr->IsApplyedIdeaToDesk(7));
    EXPECT_FALSE(mgr->IsApplyedIdeaToDesk(8));
    mgr->SetApplyIdeaToDesk(7, false);
    EXPECT_FALSE(store.HasKey("P1_ApplyCardTreeToDesk"));
    EXPECT_FALSE(mgr->IsApplyedIdeaToDesk(7));

    mgr->SetNewbieTaskGuided(104);
    EXPECT_EQ(mgr->GetNewbieTaskGuided(), 104);
    EXPECT_EQ(store.GetInt("P1_NewbieGuidedTask"), 104);

    mgr->AddMagicStoneAmount(30);
    mgr->AddMagicStoneAmount(-20);
    EXPECT_EQ(mgr->GetMagicStoneAmount(), 10);
    EXPECT_EQ(store.GetInt("MagicStone"), 10);
    // One event for each change, the spending of 20 included.
    EXPECT_EQ(game.stoneEvents, 2);
    // A damaged purse below 0 shows and spends as none, and the next gain mends it; the
    // fullest purse stays full.
    store.SetInt("MagicStone", -100);
    ember::Log::Clear();
    EXPECT_EQ(mgr->GetMagicStoneAmount(), 0);
    EXPECT_TRUE(ember::Log::Contains("the saved magic stones -100 are below 0"));
    // The gain counts from the 0 that was shown, not from the stored -100, so the purse becomes 20
    // and not -80.
    mgr->AddMagicStoneAmount(20);
    EXPECT_EQ(store.GetInt("MagicStone"), 20);
    store.SetInt("MagicStone", std::numeric_limits<int>::max());
    mgr->AddMagicStoneAmount(20);
    EXPECT_EQ(mgr->GetMagicStoneAmount(), std::numeric_limits<int>::max());
    store.SetInt("MagicStone", 10);

    mgr->DisableAD();
    EXPECT_TRUE(mgr->IsDisableAD());
    mgr->SetAudio(false);
    EXPECT_FALSE(mgr->GetAudioOn());
    EXPECT_EQ(store.GetInt("P1_AudioOn"), 0);
    mgr->SetAudio(true);
    EXPECT_TRUE(mgr->GetAudioOn());
}

// Only a year above the best is kept and reported: after 3, the calls with 2 and 3 add no score.
// With the leaderboard refusing, 5 is still sent once and still kept, so the local best does not
// depend on the report.
TEST_F(SaveTest, TheBestYearIsKeptAndAFailedLeaderboardReportIsLogged) {
    mgr->SetMaxGameDay(3);
    mgr->SetMaxGameDay(2);
    mgr->SetMaxGameDay(3);
    EXPECT_EQ(mgr->GetMaxGameDay(), 3);
    EXPECT_EQ(game.scores, (std::vector<int64_t>{3}));
    game.host.refused.insert("GpPayment.submitScore");  // the leaderboard is away
    mgr->SetMaxGameDay(5);
    EXPECT_EQ(mgr->GetMaxGameDay(), 5);
    EXPECT_EQ(game.scores, (std::vector<int64_t>{3, 5}));
    EXPECT_TRUE(ember::Log::Contains("错误：保存最大游戏天数到服务器异常!"));
}

TEST_F(SaveTest, WhileTheTutorialRunsNothingButTheSoundSwitchesIsWritten) {
    game.stacks = {{{Card(1000)}}};
    game.days = 2;
    mgr->SaveGameData();
    EXPECT_TRUE(mgr->tasksData.SetFinish(101));
    EXPECT_FALSE(mgr->tasksData.SetFinish(101));  // recorded once
    EXPECT_EQ(mgr->killMonsterData.CountMonsterKillAmount(8001), 1);
    // A copy, not a reference, so later writes to the store cannot change what the end of the test
    // compares with.
    const auto before = store.Values();
    const int savesBefore = store.SaveCount();

    tutorial.isShowing = true;
    game.stacks = {{{Card(4001)}}};
    game.days = 9;
    // A save skipped for the tutorial reports success, unlike an unlinked or refused one, so
    // callers do not take it for a failure.
    EXPECT_TRUE(mgr->SaveGameData());
    mgr->SaveGameDaysAndTimer(9, 1);
    mgr->SaveGoldAmount();
    mgr->ClearChapter();
    mgr->ClearLastGameData();
    mgr->SetUsedFirstCardBag();
    mgr->SetUsedSecondCardBag();
    mgr->SetApplyIdeaToDesk(4, true);
    mgr->AddMagicStoneAmount(5);
    mgr->DisableAD();
    mgr->SetNewbieTaskGuided(102);
    mgr->SetMaxGameDay(9);
    // Outside the tutorial these two getters write their default back when the key is missing, as
    // it is here. They are called to show that even this write is held back.
    mgr->GetMagicStoneAmount();
    mgr->IsDisableAD();
    mgr->ideasData.AppendIdea(10001);
    mgr->ideasData.AppendTreeCard(4);
    EXPECT_FALSE(mgr->tasksData.SetFinish(102));
    // The per-game counters count nothing and tell what they kept.
    EXPECT_EQ(mgr->killMonsterData.CountMonsterKillAmount(8001), 1);
    EXPECT_EQ(mgr->manLowMadeData.CountLowPickTimes(4001), 0);
    EXPECT_EQ(mgr->CountOpenBaoXiangTimes(), 0);
    mgr->gotAchieveReward.Append(1);
    mgr->baiKeHasCard.Append(1000);
    mgr->achieveData.AddFinishStarAmount();
    mgr->achieveData.SetAchieveMaxFinishAmount(500, 12);
    mgr->achieveData.SetLastGotFinishAmount(500, 12);
    EXPECT_EQ(store.Values(), before);
    // Equal values alone would miss a commit that changed nothing, so the number of commits is
    // compared as well.
    EXPECT_EQ(store.SaveCount(), savesBefore);
    // SetFinish was called three times in this test but succeeded once, and a single analytics
    // entry may exist. No new card and no round of ten kills may be announced either.
    EXPECT_TRUE(game.analytics.size() == 1 && game.newCards.empty() && game.killTen.empty());

    mgr->SetMusic(false);
    EXPECT_EQ(store.GetInt("P1_MusicOn"), 0);
}

}  // namespace
}  // namespace emberdeck

namespace emberdeck {
namespace {

// Copy B of the game read the save before copy A wrote a bigger game into the same
// file (the lock keeps copies apart; this is the file changed behind B's back).
// B's save then holds B's stacks only, none of A's stale ones.
TEST(SaveFile, AGameSaveClearsEveryStackInTheFileNotOnlyTheOnesItRead) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder folder("ember-save-mix");
    const std::filesystem::path& dir = folder.Path();
    const std::string file = (dir / "emberdeck.db").string();
    FakeGame game;
    TutorialMgr tutorial;
    {
        ember::SqliteStore store(file);
        LocalDataMgr mgr(store, game.Links());
        // The second connection is opened after the store and manager exist, so the nine stacks
        // and the year 2 reach the file without passing through them.
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        for (int i = 0; i < 9; ++i) {
            const std::string sql = "INSERT INTO kv VALUES('P1_GroupCard_" + std::to_string(i) +
                                    "', 2, 'id:4001;pos:0.000,0.000,0.000')";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "INSERT INTO kv VALUES('P1_GameDays', 0, 2)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        CardData person;
        person.id = 1001;
        // Two stacks overwrite keys 0 and 1 only. Keys 2 to 8 go only if the save clears by what
        // the file holds; clearing just the stacks this manager knew of would leave nine to be
        // read back.
        game.stacks = {CardGroup{{person}}, CardGroup{{person}}};
        game.days = 1;
        ASSERT_TRUE(mgr.SaveGameData());
    }
    // The first store and manager ended with the block above, so these checks see what reached the
    // file and not what was held in memory.
    ember::SqliteStore store(file);
    LocalDataMgr mgr(store, game.Links());
    LD_Card reader;
    // ReadData is handed no store, so the manager above has to be constructed before it.
    reader.ReadData();
    EXPECT_EQ(reader.groupsCardDataList.size(), 2u);
    EXPECT_EQ(mgr.GetGameDays(), 1);
    ember::Log::SetQuiet(false);
}

}  // namespace
}  // namespace emberdeck
