// What the desktop's own host does: the five-second advert screen, the purchase
// it refuses in the player's language, the best-years leaderboard, and the
// analytics file in the save folder.
#include <gtest/gtest.h>

#include <fstream>

#include "../config/CfgFixture.h"
#include "PlatformFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/kit/Button.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/platform/AllSdkManager.h"
#include "game/rules/platform/DesktopHost.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/platform/RewardAdScreen.h"
#include "game/view/platform/StoreItem.h"
#include "game/view/platform/StorePanel.h"
#include "game/view/start/LoginPanel.h"

namespace emberdeck::test {
namespace {

// Each test starts the game on the desktop host, then presses the game's own buttons or calls its
// SDK managers, and checks what a player or a maintainer would see: panel text, the pause flag,
// stones, log lines and the analytics file. Adverts depend on elapsed real seconds, so those steps
// move time with RealSeconds and then run frames to let panels close. The leaderboard and the
// analytics file are kept in the save, which lets a test stop the game and start it again to check
// what survived.
class Desktop : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Start(HostKind::Desktop);
    }
    // Looked up on each call, so after Stop and Start it gives the new host. The cast is
    // dereferenced unchecked: call it only while a desktop host is running.
    DesktopHost& Host() { return *dynamic_cast<DesktopHost*>(AllSdkManager::Ins->GetHost()); }
    // A file that does not exist yields an empty list, because the first getline fails.
    std::vector<std::string> FileLines() {
        std::ifstream in(saveDir / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }
};

TEST_F(Desktop, ARewardedAdvertIsFiveRealSecondsAndLeavingEarlyEarnsNothing) {
    NewGame();
    int granted = 0;
    GameSdkPanel::Ins->Show(ADType::RefreshCard, [&] { ++granted; });
    GameSdkPanel::Ins->adBtn->Click();
    auto& screen = *RewardAdScreen::Ins;
    ASSERT_TRUE(screen.IsShowing());
    EXPECT_EQ(screen.countText->text, "5");
    RealSeconds(2.5f);
    EXPECT_EQ(screen.countText->text, "3");
    Shot("desktop_ad_screen");
    screen.leaveBtn->Click();
    Frames(2);
    EXPECT_FALSE(screen.IsShowing());
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(GameSdkPanel::Ins->IsShowing());  // the gate stays for another try
    EXPECT_EQ(Notice(), "You left the advert before the end, so there is no reward.");

    GameSdkPanel::Ins->adBtn->Click();
    RealSeconds(4.9f);
    EXPECT_TRUE(screen.IsShowing());
    EXPECT_EQ(granted, 0);
    RealSeconds(0.2f);
    Frames(2);
    EXPECT_FALSE(screen.IsShowing());
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(GameSdkPanel::Ins->IsShowing());
    EXPECT_FALSE(GameTimerMgr::Ins->isPause);

    // Asked for outside the gate, the advert holds the year while it plays.
    ADSdkManager::Instance->ShowRewardAD([&] { ++granted; }, nullptr);
    EXPECT_TRUE(GameTimerMgr::Ins->isPause);
    RealSeconds(5.2f);
    Frames(2);
    EXPECT_EQ(granted, 2);
    EXPECT_FALSE(GameTimerMgr::Ins->isPause);
}

TEST_F(Desktop, NothingIsSoldAndThePlayerIsToldSo) {
    StorePanel::Ins->Show();
    EXPECT_TRUE(StorePanel::Ins->notSoldText->ActiveSelf());
    Frames(1);
    Shot("store_desktop");
    StorePanel::Ins->items[0]->buyBtn->Click();
    EXPECT_EQ(Notice(),
              "Purchases are made in the phone edition of the game. Nothing is sold on "
              "the desktop.");
    Frames(2);
    EXPECT_EQ(Stones(), 0);
    EXPECT_TRUE(ember::Log::Contains("购买商品失败"));
}

TEST_F(Desktop, AnalyticsAreWrittenAsJsonLinesInTheSaveFolder) {
    ADSdkManager::Instance->Event_Normal(GaEventType::GameNewDay, "GameDay", "5");
    // The quote, backslash and newline must be escaped. A raw newline would split the record and
    // break the one-object-per-line format.
    ADSdkManager::Instance->Event_Normal(GaEventType::OpenStorePanel, std::string("a\"b\\c\n"));
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines, Host().AnalyticsLines());
    EXPECT_NE(
        lines[0].find("\"service\":\"AdjustAnalytics\",\"method\":\"SendEventWithParameter\""),
        std::string::npos);
    EXPECT_NE(lines[1].find("\"args\":[\"GameNewDay\",\"GameDay\",\"5\"]"), std::string::npos);
    EXPECT_NE(lines[2].find(",null]"), std::string::npos);  // the missing value
    EXPECT_NE(lines[3].find("\"a\\\"b\\\\c\\n\""), std::string::npos);
    // rfind with position 0 can match only at the start, so this checks that the time is the first
    // field.
    EXPECT_EQ(lines[0].rfind("{\"time\":\"", 0), 0u);
}

TEST_F(Desktop, TheLeaderboardIsThePlayersBestGames) {
    // As the game reports them: every new year of a game, and a best year ever
    // when one is reached. Three games: to year 5, to year 6, and a continued
    // game that goes on from year 3 to year 5.
    auto newYear = [](int year) {
        ADSdkManager::Instance->Event_Normal(GaEventType::GameNewDay, "GameDay",
                                             std::to_string(year));
    };
    for (int year = 1; year <= 5; ++year) {
        ASSERT_TRUE(AllSdkManager::Ins->UpLoadScore(year));
        newYear(year);
    }
    for (int year = 1; year <= 6; ++year) {
        if (year == 6) {
            ASSERT_TRUE(AllSdkManager::Ins->UpLoadScore(year));
        }
        newYear(year);
    }
    EXPECT_EQ(Host().BestYears(), (std::vector<int>{6, 5}));
    for (int year : {1, 2, 3})
        newYear(year);
    Stop();
    Start(HostKind::Desktop);  // closed, and continued in year 3
    for (int year : {3, 4, 5})
        newYear(year);
    EXPECT_EQ(Host().BestYears(), (std::vector<int>{6, 5, 5}));
    LoginPanel::Ins->paiHangBtn->Click();
    EXPECT_EQ(Notice(), "Your best years: 6 · 5 · 5");
    // A damaged list keeps what it can read, and says what it left out.
    engine->Store().SetString("DesktopBestYears", "7,x,-2,5");
    EXPECT_EQ(Host().BestYears(), (std::vector<int>{7, 5}));
    EXPECT_TRUE(ember::Log::Contains("a damaged best year 'x'"));
    Stop();
    Start(HostKind::Desktop);  // kept with the save
    EXPECT_EQ(Host().BestYears(), (std::vector<int>{7, 5}));
}

}  // namespace
}  // namespace emberdeck::test
