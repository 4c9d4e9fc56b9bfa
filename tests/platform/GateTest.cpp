// The ad-or-stones gate: how it holds the clock, what each button costs and runs,
// and that only a watched advert or paid stones open the shortcut.
#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "app/UiNames.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/kit/Button.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/platform/StorePanel.h"
#include "game/view/start/GameMgr.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck::test {
namespace {

// Drives the gate through its own buttons on a table in play, against a recording host that
// answers only when a test tells it to. A test opens the gate with a counting callback, presses a
// button, hands in the host's answer if an advert was asked for, and steps frames so that the
// main-thread queue can deliver it. The result is read from the counter, the clock's pause flag,
// the stones and the recorded calls. SetUp empties that record after the new game begins, so a
// later TakeCalls holds only what the test itself caused.
class Gate : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Start();
        NewGame();
        TakeCalls();
    }
    GameSdkPanel& G() { return *GameSdkPanel::Ins; }
    GameTimerMgr& Clock() { return *GameTimerMgr::Ins; }
    // The callback adds to the counter instead of setting a flag, so a shortcut that runs twice
    // shows up as 2. Tests that loop over cases must reset it themselves.
    void Open(ADType type) {
        G().Show(type, [this] { ++granted; });
    }
    int granted = 0;
};

enum class Answer { Close, WatchAd, PayStones };

TEST_F(Gate, HoldsTheClockWhileOpenAndGivesBackWhatThePlayerHad) {
    struct Case {
        bool pausedBefore;
        Answer answer;
        int grants;
    };
    const Case cases[] = {
        {false, Answer::Close, 0},  {true, Answer::Close, 0},      {false, Answer::WatchAd, 1},
        {true, Answer::WatchAd, 1}, {false, Answer::PayStones, 1}, {true, Answer::PayStones, 1},
    };
    for (const Case& c : cases) {
        // The trace number packs both fields: the answer in the tens, the earlier pause in the
        // units. PayStones with the clock already paused gives 2 * 10 + 1 = 21.
        SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.pausedBefore);
        granted = 0;
        // The case before may have left the clock paused, so each one starts again from a running
        // clock.
        Clock().RunGameWithOneSpeed();
        Clock().SetMultiSpeed();  // x2: the gate comes back at x1
        if (c.pausedBefore)
            Clock().PauseGame();
        // Adds only the difference, so every case opens with exactly the price in the wallet.
        // After a paid case that is 10 - 0 = 10 stones, after a closed one 10 - 10 = 0.
        LocalDataMgr::Ins->AddMagicStoneAmount(GameConst::RefreshCardCostStone - Stones());
        Open(ADType::RefreshCard);
        ASSERT_TRUE(G().IsShowing());
        EXPECT_TRUE(Clock().isPause);
        EXPECT_EQ(G().costStoneText->text, "10");
        EXPECT_EQ(G().stoneAmountText->text, "10");
        switch (c.answer) {
            case Answer::Close:
                G().closeBtn->Click();
                break;
            case Answer::WatchAd:
                G().adBtn->Click();
                EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"RewardAD.ShowAD()"}));
                EXPECT_TRUE(G().IsShowing());  // until the host answers
                host.Answer("OnRewardCallbackFromJava", "ad-1");
                Frames(2);
                break;
            case Answer::PayStones:
                G().stoneBtn->Click();
                EXPECT_EQ(Stones(), 0);  // exactly the price: paid, nothing left
                break;
        }
        // Closing and paying take effect inside the click, since no frame has run for them by now;
        // only the advert case has stepped frames.
        EXPECT_FALSE(G().IsShowing());
        EXPECT_EQ(granted, c.grants);
        EXPECT_EQ(Clock().isPause, c.pausedBefore);
        if (!c.pausedBefore) {
            EXPECT_FLOAT_EQ(engine->clock.TimeScale(), 1);
        }
        Frames(2);
        EXPECT_EQ(granted, c.grants);  // nothing more later
    }
}

TEST_F(Gate, TooFewStonesOpenTheStoreOverTheGateAndSpendNothing) {
    // One stone short of the price. The single stone added further down is what makes the same
    // button work.
    LocalDataMgr::Ins->AddMagicStoneAmount(9);
    Open(ADType::RecoverLife);
    G().stoneBtn->Click();
    EXPECT_EQ(Notice(), "Not enough magic stones.");
    EXPECT_TRUE(StorePanel::Ins->IsShowing());
    EXPECT_TRUE(G().IsShowing());
    EXPECT_EQ(Stones(), 9);
    EXPECT_EQ(granted, 0);
    // The store opening is reported; the stone payment is not.
    EXPECT_EQ(TakeCalls().size(), 2u);
    // The gate stayed open beneath the store, so the second attempt needs no new Show and still
    // carries the first callback.
    StorePanel::Ins->Hide();

    // Paying for a revival is reported; the gate's number follows the wallet.
    LocalDataMgr::Ins->AddMagicStoneAmount(1);
    EXPECT_EQ(G().stoneAmountText->text, "10");
    G().stoneBtn->Click();
    EXPECT_EQ(granted, 1);
    const auto calls = TakeCalls();
    // The event goes to both analytics services, the name-keyed one second, so the size must be
    // known before calls[1] is read.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], "Firebase.SendEvent(\"RecoverCardUseStone\")");
}

TEST_F(Gate, AnAdvertThatIsNotReadyLeavesTheGateOpenAndASecondAnswerDoesNothing) {
    Open(ADType::BaoXiangKey);
    G().adBtn->Click();
    host.Answer("OnRewardCallbackFromJava", "");
    Frames(2);
    EXPECT_EQ(Notice(), "No advert is ready right now. Please try again later.");
    EXPECT_TRUE(G().IsShowing());
    EXPECT_EQ(granted, 0);

    G().adBtn->Click();
    // Both answers are queued before a frame runs. The first uses up the waiting callback, so the
    // second finds none and the count stays at 1.
    host.Answer("OnRewardCallbackFromJava", "ad-2");
    host.Answer("OnRewardCallbackFromJava", "ad-2");  // the host repeats itself
    Frames(3);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(ember::Log::InfoContains("========获得奖励失败===="));
    EXPECT_TRUE(ember::Log::InfoContains("========发放奖励====ad-2"));
}

TEST_F(Gate, OpeningItAgainReplacesTheShortcutAndKeepsThePlayersClock) {
    Clock().RunGameWithOneSpeed();
    int first = 0;
    G().Show(ADType::RecoverLife, [&] { ++first; });
    // The second Show comes while the gate itself is holding the clock. If it took that pause for
    // the player's own, the clock would stay stopped after the gate closes.
    Open(ADType::RefreshCard);
    EXPECT_EQ(G().adType, ADType::RefreshCard);
    EXPECT_EQ(G().iconImage->sprite, "CardBag/1");
    G().adBtn->Click();
    host.Answer("OnRewardCallbackFromJava", "ad-3");
    Frames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(Clock().isPause);  // the clock ran when the gate first opened
}

TEST_F(Gate, ALateAdvertAnswerGrantsOnlyTheOpeningThatAskedForIt) {
    // Each way the opening that asked can be over before the host answers: the gate
    // closed, closed and opened for another shortcut, or the player left the table.
    enum class Then { Close, CloseAndOpenAgain, LeaveTheTable };
    for (Then then : {Then::Close, Then::CloseAndOpenAgain, Then::LeaveTheTable}) {
        SCOPED_TRACE(static_cast<int>(then));
        // Begins a game again if an earlier pass left the table, so the cases do not depend on
        // their order.
        if (!GameTimerMgr::Ins->isPlayingGame)
            NewGame();
        granted = 0;
        // The two openings count separately: revived belongs to the one that asked for the advert,
        // granted to the one opened after it. A late answer given to the wrong opening would
        // therefore show.
        int revived = 0;
        G().Show(ADType::RecoverLife, [&] { ++revived; });
        G().adBtn->Click();
        switch (then) {
            case Then::Close:
                G().closeBtn->Click();
                break;
            case Then::CloseAndOpenAgain:
                G().closeBtn->Click();
                Open(ADType::BaoXiangKey);
                break;
            case Then::LeaveTheTable:
                GameMgr::Ins->ReturnToLogin();
                EXPECT_FALSE(G().IsShowing());
                break;
        }
        host.Answer("OnRewardCallbackFromJava", "ad-late");
        Frames(2);
        EXPECT_EQ(revived, 0);
        EXPECT_EQ(granted, 0);
        // The late answer must not close the newer opening either, so the gate is still up in that
        // one case.
        EXPECT_EQ(G().IsShowing(), then == Then::CloseAndOpenAgain);
        if (then == Then::CloseAndOpenAgain) {
            // The chest opening still opens with its own advert.
            G().adBtn->Click();
            host.Answer("OnRewardCallbackFromJava", "ad-own");
            Frames(2);
            EXPECT_EQ(granted, 1);
            EXPECT_EQ(revived, 0);
        }
    }
}

TEST_F(Gate, DuringTheTutorialRevivingIsFreeAndUnreported) {
    TutorialMgr::Ins->isShowing = true;
    Open(ADType::RecoverLife);
    G().adBtn->Click();
    EXPECT_EQ(granted, 1);  // at once, no advert
    EXPECT_TRUE(TakeCalls().empty());
    // Other uses still go through the facade, which grants at once in the tutorial.
    Open(ADType::RefreshCard);
    G().adBtn->Click();
    // Unlike the revival above, this grant is posted to the main-thread queue by the facade, so it
    // needs a frame to arrive.
    Frames(2);
    EXPECT_EQ(granted, 2);
    EXPECT_TRUE(TakeCalls().empty());
    TutorialMgr::Ins->isShowing = false;
}

TEST_F(Gate, LooksRight) {
    // With 25 stones against a price of 10, the two numbers in the picture differ.
    LocalDataMgr::Ins->AddMagicStoneAmount(25);
    Open(ADType::RecoverLife);
    Frames(1);
    Shot("gate_recover_life");
}

}  // namespace
}  // namespace emberdeck::test

namespace emberdeck::test {
namespace {

TEST_F(Gate, ItsShadeTakesEveryPressMeantForTheTableAndTheHud) {
    Open(ADType::RecoverLife);
    Frames(1);
    for (const char* name : {"GameUIMgr.pauseBtn", "GameUIMgr.settingBtnTrans"}) {
        ember::Node* n = FindUiElement(name);
        ASSERT_NE(n, nullptr) << name;
        auto* rect = dynamic_cast<ember::RectNode*>(n);
        ember::Vec3 c[4];
        rect->WorldCorners(c);
        // The mean of the four corners is the middle of the element wherever its pivot lies.
        const ember::Vec3 mid = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
        const ember::Vec2 screen = engine->camera.ReferenceToScreen({mid.x, mid.y});
        // The picker returns the graphic that would take a press at this point. If it is the
        // shade, the button below does not get the press.
        const ember::Graphic* hit = engine->picker.PickGraphic(screen);
        ASSERT_NE(hit, nullptr) << name;
        EXPECT_EQ(hit->Name(), "shade") << name;
    }
    // The table and its top row lie under it too.
    for (ember::Vec3 world : {ember::Vec3{-3.35f, 2.11f, 0}, ember::Vec3{3, -1.5f, 0}}) {
        // These points are in world space, so they go through WorldToScreen and not through the
        // UI's reference coordinates as the buttons do.
        const ember::Graphic* hit = engine->picker.PickGraphic(engine->camera.WorldToScreen(world));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Name(), "shade");
    }
}

}  // namespace
}  // namespace emberdeck::test
