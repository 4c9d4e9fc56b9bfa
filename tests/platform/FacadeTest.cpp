// The facade's gates and its analytics events, through the real bridge to a
// recording host.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "PlatformFixture.h"
#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/Button.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/platform/AllSdkManager.h"
#include "game/rules/platform/CommonFuncAds.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/progress/IdeaDetailPanel.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck::test {
namespace {

// Calls the facade and compares the exact list of calls that reached the recording host, along
// with how often each callback ran. TakeCalls hands over the record and empties it, so SetUp uses
// it once to drop the start-up calls and each later take covers only what happened since the last
// one. No advert or purchase finishes by itself here: a test plays the host's reply through
// host.Answer and then runs frames. Gate flags and stored values live on shared managers, so the
// order in which a test sets them matters.
class Facade : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Start();
        TakeCalls();
    }
    ADSdkManager& Sdk() { return *ADSdkManager::Instance; }
};

// One gate is closed at a time, and None is the baseline in which every call goes through.
enum class Gate { None, Tutorial, HostOff, AdsRemoved };

TEST_F(Facade, EachGateLetsThroughWhatItShould) {
    struct Case {
        Gate gate;
        std::vector<std::string> calls;  // what reaches the host
        int rewards, interstitialCalls, buys, buyFails;
    };
    const std::vector<std::string> all = {"RewardAD.ShowAD()",
                                          "InterstitialAD.ShowAD()",
                                          "NativeADRight.ShowAD()",
                                          "NativeADRight.DestroyAD()",
                                          "NativeADBanner.ShowAD()",
                                          "NativeADBanner.DestroyAD()",
                                          "GpPayment.StartPay(\"199ms\")"};
    const Case cases[] = {
        {Gate::None, all, 0, 1, 0, 0},
        {Gate::Tutorial, {}, 1, 1, 0, 1},
        {Gate::HostOff, {}, 1, 1, 1, 0},
        // Rewarded adverts and purchases stay; the unasked ones go, hiding still reaches the host.
        {Gate::AdsRemoved,
         {"RewardAD.ShowAD()", "InterstitialAD.ShowAD()", "NativeADRight.DestroyAD()",
          "NativeADBanner.DestroyAD()", "GpPayment.StartPay(\"199ms\")"},
         0,
         1,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.gate));
        TutorialMgr::Ins->isShowing = c.gate == Gate::Tutorial;
        AllSdkManager::Ins->isSkipSDK = c.gate == Gate::HostOff;
        if (c.gate == Gate::AdsRemoved)
            LocalDataMgr::Ins->DisableAD();
        int rewards = 0, interstitials = 0, buys = 0, fails = 0;
        Sdk().ShowRewardAD([&] { ++rewards; }, nullptr);
        Sdk().ShowInterstitalAD([&] { ++interstitials; });
        Sdk().ShowRightNativeAD();
        Sdk().HideRightNativeAD();
        Sdk().ShowBannerAD();
        Sdk().HideBannerAD();
        Sdk().Buy(
            4.99f, 101, [&](int item) { buys += item == 101; }, [&] { ++fails; });
        EXPECT_EQ(TakeCalls(), c.calls);
        // Answers known at once come from the main-thread queue, like the host's.
        EXPECT_EQ(rewards + interstitials + buys + fails, 0);
        Frames(1);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(interstitials, c.interstitialCalls);  // always, and before the advert
        EXPECT_EQ(buys, c.buys);
        EXPECT_EQ(fails, c.buyFails);
    }
    TutorialMgr::Ins->isShowing = false;
    AllSdkManager::Ins->isSkipSDK = false;
}

// The host never replies in this test, yet the callback runs: the screen change depends on the
// next frame and not on how the advert ends.
TEST_F(Facade, TheScreenChangeBehindAnInterstitialAlwaysRunsOnALaterFrame) {
    int left = 0;
    CommonFunc::ShowInterstitalAD([&] { ++left; });
    EXPECT_EQ(left, 0);  // posted before the advert is asked for
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"InterstitialAD.ShowAD()"}));
    Frames(1);
    EXPECT_EQ(left, 1);
    LocalDataMgr::Ins->DisableAD();
    CommonFunc::ShowInterstitalAD([&] { ++left; });
    EXPECT_EQ(left, 2);  // ads removed: at once, nothing asked
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(Facade, EventsReachBothServicesWithTheirKeyOrWithout) {
    // Read from the table instead of written out, so the expected calls below follow the table if
    // a code changes.
    const std::string code = Sdk().eventCodeDic.at(GaEventType::GameNewDay);
    EXPECT_EQ(code.size(), 6u);
    Sdk().Event_Normal(GaEventType::GameNewDay, "GameDay", "5");
    Sdk().Event_Normal(GaEventType::OpenStorePanel);
    const std::string storeCode = Sdk().eventCodeDic.at(GaEventType::OpenStorePanel);
    // Without a key the two services differ: AdjustAnalytics still gets the parameter method with
    // two nulls, while Firebase gets the shorter SendEvent. For each event AdjustAnalytics is
    // called first.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{
                  "AdjustAnalytics.SendEventWithParameter(\"" + code + "\", \"GameDay\", \"5\")",
                  "Firebase.SendEventWithParameter(\"GameNewDay\", \"GameDay\", \"5\")",
                  "AdjustAnalytics.SendEventWithParameter(\"" + storeCode + "\", null, null)",
                  "Firebase.SendEvent(\"OpenStorePanel\")"}));
    // Every member has its own six-character code.
    EXPECT_EQ(Sdk().eventCodeDic.size(), static_cast<size_t>(kGaEventTypeCount));
    // An event without a code is logged and still reaches the name-keyed service.
    Sdk().eventCodeDic.erase(GaEventType::KissBoss);
    // With its code erased the event has nothing to send to AdjustAnalytics, so one call remains
    // instead of two.
    Sdk().Event_Normal(GaEventType::KissBoss);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Firebase.SendEvent(\"KissBoss\")"}));
    EXPECT_TRUE(ember::Log::Contains("错误：获取KissBoss埋点code异常"));
}

TEST_F(Facade, TheFirstNewGameIsReportedOncePerInstallAndNeverWhileTheHostIsOff) {
    AllSdkManager::Ins->isSkipSDK = true;
    Sdk().Event_Normal(GaEventType::FirstNewGame);
    EXPECT_TRUE(TakeCalls().empty());
    // The marker must not be written while the host is off, or the one report would be used up
    // without being sent.
    EXPECT_FALSE(engine->Store().HasKey("FirstNewGame"));
    AllSdkManager::Ins->isSkipSDK = false;
    Sdk().Event_Normal(GaEventType::FirstNewGame);
    // One call for each of the two services.
    EXPECT_EQ(TakeCalls().size(), 2u);
    Stop();
    Start();  // a new run on the same install
    // Drops the calls made by starting up again, so the empty list below speaks for the event
    // alone.
    TakeCalls();
    Sdk().Event_Normal(GaEventType::FirstNewGame);
    EXPECT_TRUE(TakeCalls().empty());
    // The stored 1 is what holds back the second report; it outlives the restart because it is in
    // the save and not in memory.
    EXPECT_EQ(engine->Store().GetInt("FirstNewGame"), 1);
}

TEST_F(Facade, NewbieEventsTakeTheirIndexFromTheTaskId) {
    // The code's index is the task id minus 100, and the number in the Firebase name is one
    // higher: 117 takes code 17 and NewbieGuide18, 103 takes code 3 and NewbieGuide4. Index 17 is
    // the last one, so 118 falls outside.
    Sdk().Event_NewBie(117);
    Sdk().Event_NewBie(103);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{
                               "AdjustAnalytics.SendEvent(\"" + Sdk().newbieCodeList[17] + "\")",
                               "Firebase.SendEvent(\"NewbieGuide18\")",
                               "AdjustAnalytics.SendEvent(\"" + Sdk().newbieCodeList[3] + "\")",
                               "Firebase.SendEvent(\"NewbieGuide4\")"}));
    Sdk().Event_NewBie(118);  // past the list: logged, nothing sent
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(ember::Log::Contains("118"));
}

TEST_F(Facade, TheBridgeMakesItsObjectsAndTheLeaderboardGetsTheBestYear) {
    const std::vector<std::string> made = {
        "com.emberdeck.game.InterstitialAD",  "com.emberdeck.game.RewardAD",
        "com.emberdeck.game.GpPayment",       "com.emberdeck.game.Firebase",
        "com.emberdeck.game.AdjustAnalytics", "com.emberdeck.game.AppOpenAD",
        "com.emberdeck.game.NativeADLeft",    "com.emberdeck.game.NativeADRight",
        "com.emberdeck.game.NativeADBanner",  "com.emberdeck.game.MainActivity"};
    // The comparison covers the order of creation too. TakeCalls in SetUp does not empty this
    // list, so the objects made at start-up are still in it.
    EXPECT_EQ(host.created, made);
    // Storing a new best year submits the score by itself; no separate upload call is needed.
    LocalDataMgr::Ins->SetMaxGameDay(7);
    AllSdkManager::Ins->CancleLoadingAppOpenAD();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"GpPayment.submitScore(7)",
                                                     "AppOpenAD.NotShowAppOpenAD()"}));
    EXPECT_TRUE(ember::Log::InfoContains("========UpLoadScore===="));
}

}  // namespace
}  // namespace emberdeck::test

namespace emberdeck::test {
namespace {

TEST_F(Facade, AnIdeaUnlockedByAdvertIsReportedAndLearnedOnceTheAdvertWasWatched) {
    NewGame();
    int entry = 0;
    // Looks through the shipped cards for an idea whose Priority is a key of the card tree and is
    // still locked. The test thus names no card id, and an entry of 0 means that none was found.
    for (int idea : CfgMgr::Instance->ideaCardIdList) {
        const int e = CfgMgr::Instance->cardCfgDic.Find(idea)->Priority;
        if (CfgMgr::Instance->cardTreeCfgDic.ContainsKey(e) &&
            !LocalDataMgr::Ins->ideasData.IsUnlockCardTree(e)) {
            entry = e;
            break;
        }
    }
    ASSERT_NE(entry, 0);
    IdeaDetailPanel& panel = *IdeaDetailPanel::Ins;
    panel.Show(CfgMgr::Instance->cardCfgDic.Find(entry), false, true);
    // Opening the panel may report something of its own, so the record is emptied before the
    // click.
    TakeCalls();
    panel.adBtn->Click();
    const auto calls = TakeCalls();
    ASSERT_EQ(calls.size(), 3u);
    // Call 0 is left unchecked. What matters here is that the named event goes out before the
    // advert is asked for.
    EXPECT_EQ(calls[1], "Firebase.SendEvent(\"UnlockIdeaByAd\")");
    EXPECT_EQ(calls[2], "RewardAD.ShowAD()");
    EXPECT_FALSE(LocalDataMgr::Ins->ideasData.IsUnlockCardTree(entry));
    // Asking for the advert unlocks nothing; the idea is learned only after a reply with a
    // non-empty text, delivered within the next frames.
    host.Answer("OnRewardCallbackFromJava", "ad");
    Frames(2);
    EXPECT_TRUE(LocalDataMgr::Ins->ideasData.IsUnlockCardTree(entry));
}

// The boss's coming reaches both analytics services once, when it is made on the
// table; other cards send nothing of the kind.
TEST_F(Facade, TheBossIsReportedWhenItIsMadeOnTheTable) {
    NewGame();
    TakeCalls();
    const std::string code = Sdk().eventCodeDic.at(GaEventType::CreateBoss);
    const auto bossCalls = [&] {
        std::vector<std::string> found;
        for (const std::string& c : TakeCalls())
            if (c.find("CreateBoss") != std::string::npos || c.find(code) != std::string::npos)
                found.push_back(c);
        return found;
    };
    ASSERT_NE(CardLifeLogic::Ins->New({0, 0, 0}, SpecialCardId::Person, nullptr, false), nullptr);
    EXPECT_TRUE(bossCalls().empty());
    ASSERT_NE(CardLifeLogic::Ins->New({1, 0, 0}, SpecialCardId::Boss, nullptr, false), nullptr);
    EXPECT_EQ(bossCalls(), (std::vector<std::string>{"AdjustAnalytics.SendEventWithParameter(\"" +
                                                         code + "\", null, null)",
                                                     "Firebase.SendEvent(\"CreateBoss\")"}));
}

// A host answer goes through the main-thread queue once: whoever asked hears it in
// the frame the bridge handles it, not a frame later through a second queue.
TEST_F(Facade, AHostAnswerReachesWhoAskedOnItsFirstTripThroughTheQueue) {
    int granted = 0, delivered = 0;
    ADSdkManager::ShowRewardADForPanel([&] { ++granted; });
    Sdk().Buy(
        4.99f, 101, [&](int item) { delivered += item == 101; }, nullptr);
    TakeCalls();
    host.Answer("OnRewardCallbackFromJava", "ad");
    host.Answer("OnPayCallback", "199ms");
    EXPECT_EQ(granted + delivered, 0);  // not on the host's thread
    Frames(1);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(delivered, 1);
}

// The host answers on its own threads and may do so while the game is being taken
// apart: an answer already on its way (the host took the receiver before the game
// let go of it) or a new one is dropped, never written into the main-thread queue
// as it is freed (AddressSanitizer sees such a write), and the next game hears the host.
TEST_F(Facade, AnswersArrivingWhileTheGameIsTakenApartAreDroppedSafely) {
    std::atomic<bool> stop{false};
    const ember::Host::Receiver onItsWay = &AllSdkManager::Receive;
    std::vector<std::thread> answering;
    for (int t = 0; t < 2; ++t)
        answering.emplace_back([&, t] {
            while (!stop.load()) {
                if (t == 0)
                    host.Answer("OnRewardCallbackFromJava", "");
                else
                    onItsWay("OnRewardCallbackFromJava", "");
                std::this_thread::yield();
            }
        });
    for (int round = 0; round < 30; ++round) {
        Frames(2);
        Stop();
        Start();
    }
    stop = true;
    for (auto& th : answering)
        th.join();
    host.Answer("OnRewardCallbackFromJava", "ad");
    Frames(2);
    EXPECT_TRUE(ember::Log::InfoContains("========发放奖励====ad"));
}

// With no game to receive it, a host call is logged by the start of its method name:
// a host may send any text, a megabyte of it too.
TEST(HostWithoutAGame, AnUnheardCallIsLoggedByAShortName) {
    ember::Log::SetQuiet(true);
    ember::Log::Clear();
    RecordingHost host;
    host.Answer(std::string(1 << 20, 'm'), "");
    const std::vector<std::string> errors = ember::Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nobody receives the host's call mmm"), std::string::npos);
    EXPECT_NE(errors[0].find("...(1048576 bytes)"), std::string::npos);
    EXPECT_LT(errors[0].size(), 200u);
    ember::Log::SetQuiet(false);
}

}  // namespace
}  // namespace emberdeck::test
