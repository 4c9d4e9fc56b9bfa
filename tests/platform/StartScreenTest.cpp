// The start screen's entries that reach the host: the leaderboard, with the host
// on and switched off, and the store's three buttons.
#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "engine/log/Log.h"
#include "game/kit/Button.h"
#include "game/view/platform/StorePanel.h"
#include "game/view/start/GameMgr.h"
#include "game/view/start/LoginPanel.h"

namespace emberdeck::test {
namespace {

class StartScreen : public PlatformTest {
protected:
    // The recording host is there but the start-up object switches it off.
    void StartWithTheHostSwitchedOff() {
        GameOptions options = Options(&host);
        options.noHost = true;
        StartWith(options);
    }
};

TEST_F(StartScreen, TheLeaderboardOpensTheHostsListAndTellsTheAnalytics) {
    Start();
    ASSERT_TRUE(LoginPanel::Ins->paiHangBtn->ActiveSelf());
    TakeCalls();
    LoginPanel::Ins->paiHangBtn->Click();
    Frames(1);
    const std::vector<std::string> calls = TakeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "GpPayment.showLeaderboard()");
    bool told = false;
    for (const std::string& c : calls)
        told |= c.find("OpenPaiHangBang") != std::string::npos;
    EXPECT_TRUE(told) << "the analytics event goes out before the list opens";
    EXPECT_FALSE(ember::Log::InfoContains("Test:ShowPaiHang_Android"));
}

TEST_F(StartScreen, TheLeaderboardWithTheHostSwitchedOffOnlyLogs) {
    StartWithTheHostSwitchedOff();
    // Nothing the player could press would happen: the entry is not shown.
    EXPECT_FALSE(LoginPanel::Ins->paiHangBtn->ActiveSelf());
    TakeCalls();
    LoginPanel::Ins->OnClickPaiHangBtn();
    Frames(1);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
    EXPECT_TRUE(ember::Log::InfoContains("Test:ShowPaiHang_Android"));
    EXPECT_TRUE(LoginPanel::Ins->ActiveInHierarchy());
}

TEST_F(StartScreen, EachStoreButtonOpensTheStore) {
    Start();
    for (Button* b :
         {LoginPanel::Ins->shopBtn, LoginPanel::Ins->addStoneBtn, LoginPanel::Ins->addLifeBtn}) {
        SCOPED_TRACE(b->Name());
        ASSERT_TRUE(b->ActiveInHierarchy());
        b->Click();
        Frames(1);
        EXPECT_TRUE(StorePanel::Ins->IsShowing());
        StorePanel::Ins->Hide();
        Frames(1);
    }
}

}  // namespace
}  // namespace emberdeck::test
