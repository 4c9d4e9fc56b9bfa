// The break offer of a new year (its gift by year, its refusals counted across
// runs) and the notice that ends a game without network.
#include <gtest/gtest.h>

#include <fstream>

#include "PlatformFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/config/CardCfg.h"
#include "game/kit/UIListener.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/RestGift.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/NetworkTipsPanel.h"
#include "game/view/platform/TimeToRestPanel.h"
#include "game/view/start/GameMgr.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck::test {
namespace {

// These tests play the game on the recording host and check what the player would see, what the
// host was asked for and what is left on the table. The break tests write the year straight into
// the game clock, open the panel and then feed host answers back by callback name, running frames
// before they look at the result. TakeCalls empties the list it returns, so each check sees just
// the calls since the one before. The network tests replace the engine's reachability query with a
// flag they flip.
class Rest : public PlatformTest {
protected:
    // The year is written after NewGame, onto the game already on the table. Calls made while
    // starting are thrown away, so a test's first TakeCalls holds only what the panel caused.
    void StartAt(int year) {
        Start();
        NewGame();
        GameTimerMgr::Ins->spendDays = year;
        TakeCalls();
    }
    TimeToRestPanel& P() { return *TimeToRestPanel::Ins; }
    // The default -1 tells a count that was never stored from one that was reset to 0.
    int Refusals() { return engine->Store().GetInt("RefuseRest", -1); }
    // Adds 1 for each card with this id; null entries and cards without a config count as 0.
    int CountOf(int id) {
        int n = 0;
        for (Card* c : CardLifeLogic::Ins->cardsList)
            n += c && c->cfg && c->cfg->id == id;
        return n;
    }
};

TEST_F(Rest, TheGiftGrowsWithTheYears) {
    // The years sit on both edges of each band: 2 to 6 give 2000, 7 to 12 give 2001, 13 to 18 give
    // 5005, 19 to 24 give 5006. Year 1 gives 0, no card, and 60 checks that the band from 25 has
    // no upper end.
    const std::pair<int, int> gifts[] = {{1, 0},     {2, 2000},  {6, 2000},  {7, 2001},
                                         {12, 2001}, {13, 5005}, {18, 5005}, {19, 5006},
                                         {24, 5006}, {25, 5008}, {60, 5008}};
    for (auto [year, card] : gifts)
        EXPECT_EQ(RestGift::CardIdFor(year), card) << year;
}

TEST_F(Rest, TheFirstYearHasNoBreakAndAWatchedAdvertLeavesTheGift) {
    StartAt(1);
    P().Show();
    EXPECT_FALSE(P().IsShowing());
    GameTimerMgr::Ins->spendDays = 7;
    P().Show();
    ASSERT_TRUE(P().IsShowing());
    EXPECT_TRUE(GameTimerMgr::Ins->isPause);
    Shot("rest_offer");
    P().OnClickConfirm();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"RewardAD.ShowAD()"}));
    // A non-empty answer counts as a watched advert; the empty one further down means that none
    // was ready.
    host.Answer("OnRewardCallbackFromJava", "ad");
    Frames(2);
    EXPECT_FALSE(P().IsShowing());
    EXPECT_FALSE(GameTimerMgr::Ins->isPause);
    EXPECT_EQ(CountOf(2001), 1);
    // Not ready: the notice, the panel closes, no gift.
    P().Show();
    P().OnClickConfirm();
    host.Answer("OnRewardCallbackFromJava", "");
    Frames(2);
    EXPECT_FALSE(P().IsShowing());
    EXPECT_EQ(Notice(), "No advert is ready right now. Please try again later.");
    // Still the one card from the first advert.
    EXPECT_EQ(CountOf(2001), 1);
    // The tutorial never offers a break.
    TutorialMgr::Ins->isShowing = true;
    P().Show();
    EXPECT_FALSE(P().IsShowing());
    TutorialMgr::Ins->isShowing = false;
}

TEST_F(Rest, AnAnswerThatComesAfterTheTableWasLeftGivesNothingToTheNextGame) {
    StartAt(7);
    P().Show();
    P().OnClickConfirm();
    // The table is left while the advert's answer is still awaited.
    GameMgr::Ins->ReturnToLogin();
    EXPECT_FALSE(P().IsShowing());
    NewGame();
    GameTimerMgr::Ins->spendDays = 7;
    P().Show();  // the next game's own break
    // The new offer is open but has asked for no advert, so the old answer must neither close it
    // nor pay its gift.
    host.Answer("OnRewardCallbackFromJava", "ad-late");
    Frames(2);
    EXPECT_TRUE(P().IsShowing());
    EXPECT_EQ(CountOf(2001), 0);
}

TEST_F(Rest, EverySecondRefusalShowsAnInterstitialAndTheCountOutlivesTheRun) {
    StartAt(3);
    P().Show();
    // The close button acts once its press animation is over.
    UIListener::Get(P().closeBtn)->onUpNormalAni(P().closeBtn);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(Refusals(), 1);
    EXPECT_FALSE(P().IsShowing());
    Stop();

    StartAt(4);  // the app was closed in between
    P().Show();
    P().Refuse();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"InterstitialAD.ShowAD()"}));
    Frames(1);
    // The stored 1 plus this refusal makes 2, which shows the interstitial and puts the count back
    // to 0.
    EXPECT_EQ(Refusals(), 0);
    EXPECT_FALSE(P().IsShowing());

    // With the ads removed: never an interstitial, the count untouched.
    LocalDataMgr::Ins->DisableAD();
    // If these three were counted, the second would show an interstitial and the third would leave
    // 1, so both checks below would fail.
    for (int i = 0; i < 3; ++i) {
        P().Show();
        P().Refuse();
        Frames(1);
    }
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(Refusals(), 0);
}

class Network : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Start();
        // The flag is read at each query, so a test drops or restores the network by setting
        // online alone.
        engine->internetReachability = [this] {
            return online ? ember::Reachability::ReachableViaLocalAreaNetwork
                          : ember::Reachability::NotReachable;
        };
    }
    bool online = true;
};

TEST_F(Network, TenSecondsWithoutNetworkEndTheGameAndAShorterLossStartsAgain) {
    auto& notice = *NetworkTipsPanel::Ins;
    online = false;
    RealSeconds(9);
    online = true;
    Frames(1);
    EXPECT_FLOAT_EQ(notice.noNetWorkTime, 0);
    online = false;
    // Without the reset, 9 + 9.9 s would already be past the limit; counted afresh, 9.9 s is just
    // short and the next 0.2 s crosses it.
    RealSeconds(9.9f);
    EXPECT_FALSE(notice.isShowBox);
    RealSeconds(0.2f);
    EXPECT_TRUE(notice.isShowBox);
    EXPECT_TRUE(notice.root->ActiveSelf());
    Shot("network_notice");
    EXPECT_TRUE(ember::Log::InfoContains("当前网络不可用"));
    EXPECT_TRUE(ember::Log::InfoContains("====noNetWorkTime==="));
    // Once up it stays, network or not, until the player quits.
    online = true;
    Frames(5);
    EXPECT_TRUE(notice.root->ActiveSelf());
    EXPECT_FALSE(game->QuitRequested());
    UIListener::Get(notice.okBtn)->onUpNormalAni(notice.okBtn);
    EXPECT_TRUE(game->QuitRequested());
}

}  // namespace
}  // namespace emberdeck::test
