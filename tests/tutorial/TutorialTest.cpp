// The tutorial: where a launch starts it, the record of completed steps, the
// year's end, the highlight over the overlay, and the promise that a played
// tutorial leaves the saved game as it found it.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TutorialState.h"
#include "game/kit/Button.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/CardFactory.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/platform/ADType.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/tutorial/TutorialWatch.h"
#include "game/save/LocalKeys.h"
#include "game/view/economy/EatFoodPanel.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/progress/IdeaDetailPanel.h"
#include "game/view/progress/LeftInfoPanel.h"
#include "game/view/start/GameMgr.h"
#include "game/view/start/LoginPanel.h"
#include "game/view/start/SettingPanel.h"
#include "game/view/tutorial/TutorialMask.h"
#include "game/view/tutorial/TutorialMgr.h"
#include "game/view/tutorial/TutorialPanel.h"

namespace emberdeck::test {
namespace {

// Runs the whole game headless and looks at the tutorial from outside. A test calls Start with the
// record a launch should find, moves simulated time with Run or Frames, acts through cards,
// buttons or the pointer, then reads TutorialMgr, the store and the recorded host calls. Start has
// to come before any use of Tut, which dereferences the manager's static pointer without a check.
// Waits are game seconds at 60 steps each, long enough for the story and the fades, and the step
// reached is usually asserted before the test acts on it.
TutorialMgr& Tut() {
    return *TutorialMgr::Ins;
}

// The pointer is tested first, so with no login panel built the answer is false and nothing is
// dereferenced.
bool LoginShown() {
    return LoginPanel::Ins && LoginPanel::Ins->ActiveInHierarchy();
}

// One launch and what it should lead to. Story and tutorial are separate flags because a resumed
// record runs the tutorial without its opening story. The step is compared only when the tutorial
// runs.
struct LaunchCase {
    int stored;  // -1: nothing stored
    bool story;
    bool tutorial;
    TutorialStep step;  // where it stands once the first step is laid out
};

class Launch : public TutorialGame, public ::testing::WithParamInterface<LaunchCase> {};

// Looks twice: right after Start, before the test runs a frame of its own, for what the launch
// decided, and again after the wait for the step it led to. With 5 stored there is no story, so
// the wait is 3.5 s, or 210 frames, and the step is MagicTool6.
TEST_P(Launch, StartsWhereTheRecordSays) {
    const LaunchCase c = GetParam();
    Start(c.stored);
    EXPECT_EQ(Tut().isShowing, c.tutorial);
    EXPECT_EQ(Tut().gameStoryObj->ActiveSelf(), c.story);
    EXPECT_EQ(Tut().skipBtn->ActiveSelf(), c.tutorial);
    // A record out of its range is read as the nearest one and said so.
    const bool damaged = c.stored < -1 || c.stored > kTutorialStepCount;
    // Checked both ways: -7 and 99 must leave an error in the log, and a record in range must
    // leave it empty. -1 is not damage, as it stands for no record.
    EXPECT_EQ(!ember::Log::Errors().empty(), damaged);
    // The story takes seven seconds; a resumed step comes after its short fade.
    Run(c.story ? 9.0f : 3.5f);
    // A finished record ends at the login screen with an empty table, and the step is not
    // compared.
    if (!c.tutorial) {
        EXPECT_TRUE(LoginShown());
        EXPECT_EQ(Cards(), 0);
        return;
    }
    EXPECT_FALSE(LoginShown());
    EXPECT_EQ(Tut().currentStep, c.step);
    EXPECT_GT(Cards(), 0);
    EXPECT_TRUE(Tut().actionTips->ActiveSelf());
}

// A stored number is the last step completed, so play resumes at the next: 2 gives GoldAndCardBag3
// and 5 gives MagicTool6. Out of range, -7 acts like no record and 99 like a finished one.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, Launch,
    ::testing::Values(LaunchCase{-1, true, true, TutorialStep::GetFood1},
                      LaunchCase{0, true, true, TutorialStep::GetFood1},
                      LaunchCase{-7, true, true, TutorialStep::GetFood1},  // a damaged record
                      LaunchCase{2, false, true, TutorialStep::GoldAndCardBag3},
                      LaunchCase{5, false, true, TutorialStep::MagicTool6},
                      LaunchCase{11, false, false, TutorialStep::Finish11},
                      LaunchCase{99, false, false, TutorialStep::Finish11}));

// Entering a step sends one call to each of the two analytics classes and leaves a key in the
// store. That key outlives the return to the login screen, so a replay in the same game adds no
// calls.
TEST_F(TutorialGame, EachStepIsReportedOncePerInstallAndNotAtAllWithTheHostOff) {
    Start();
    Run(9.5f);
    ASSERT_EQ(Tut().currentStep, TutorialStep::GetFood1);
    // Skipping leads into the next step, which is then reported like one reached by play.
    Tut().skipBtn->Click();
    Run(3);
    ASSERT_EQ(Tut().currentStep, TutorialStep::GetMat2);
    const std::vector<std::string> adjust = CallsTo("AdjustAnalytics");
    const std::vector<std::string> firebase = CallsTo("Firebase");
    // Fatal on purpose, since the lines below index both entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(adjust.size(), 2u);
    EXPECT_NE(adjust[0].find("tu01gf"), std::string::npos) << adjust[0];
    EXPECT_NE(adjust[1].find("tu02gm"), std::string::npos) << adjust[1];
    ASSERT_EQ(firebase.size(), 2u);
    EXPECT_NE(firebase[0].find("GetFood1"), std::string::npos) << firebase[0];
    EXPECT_TRUE(store->HasKey("Tutorial_GetMat2"));
    // Played again from the start screen, the same steps report nothing more.
    Tut().ReturnToLogin();
    Tut().StartTutorial(false, TutorialStep::GetFood1);
    Run(2);
    // CallsTo returns the calls since the game was built, so a total still at 2 means the replay
    // sent nothing.
    EXPECT_EQ(CallsTo("AdjustAnalytics").size(), 2u);
    EXPECT_EQ(CallsTo("Firebase").size(), 2u);
}

// With nothing sent, the step's key must stay unwritten too; otherwise the store would claim a
// report that never went out.
TEST_F(TutorialGame, WithTheHostOffNoStepIsReportedOrRemembered) {
    Start(-1, "English", true);
    Run(9.5f);
    ASSERT_EQ(Tut().currentStep, TutorialStep::GetFood1);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(store->HasKey("Tutorial_GetFood1"));
}

// The rules and the save ask whether the tutorial runs below the tutorial's
// screen; a game that ends in the middle of it leaves nothing for the next one.
TEST_F(TutorialGame, TheRulesSeeTheTutorialOnlyWhileItsGameLives) {
    Start();
    // Half-way through the seven-second story: the tutorial already counts as showing before its
    // first step is laid out.
    Run(3.5f);
    ASSERT_TRUE(TutorialState::Showing());
    EXPECT_EQ(TutorialState::Ins, TutorialMgr::Ins);
    EXPECT_EQ(TutorialWatch::Ins, TutorialMgr::Ins);
    // The game goes before the engine, the same order in which the fixture's members would be
    // destroyed.
    game.reset();
    engine.reset();
    EXPECT_FALSE(TutorialState::Showing());
    EXPECT_EQ(TutorialState::Ins, nullptr);
    EXPECT_EQ(TutorialWatch::Ins, nullptr);
    // With a finished record the manager still registers itself as the watch, but Showing is
    // false. A non-null pointer therefore says that a game lives, not that the tutorial is
    // running.
    Start(kTutorialStepCount);
    EXPECT_FALSE(TutorialState::Showing());
    EXPECT_EQ(TutorialWatch::Ins, TutorialMgr::Ins);
}

// The stone button still runs the grant callback once, yet the 30 stones put in the store are all
// there afterwards.
TEST_F(TutorialGame, StonesSpentOnTheGateDuringTheTutorialStay) {
    Start();
    store->SetInt(LocalKeys::MagicStone, 30);
    Run(9.5f);
    ASSERT_TRUE(Tut().isShowing);
    int granted = 0;
    GameSdkPanel::Ins->Show(ADType::RefreshCard, [&] { ++granted; });
    Frames(1);
    GameSdkPanel::Ins->stoneBtn->Click();
    Frames(1);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(store->GetInt(LocalKeys::MagicStone), 30);
}

// Asks the picker which node lies under the pointer instead of calling Click, because the point is
// what the mask covers and what it lets through.
TEST_F(TutorialGame, TheReviveGateLeavesOneButtonToTapAndGrantsWithoutAnAdvert) {
    Start();
    Run(9.5f);
    ASSERT_TRUE(Tut().isShowing);
    int revived = 0;
    GameSdkPanel& gate = *GameSdkPanel::Ins;
    gate.Show(ADType::RecoverLife, [&] { ++revived; });
    // The test opened the gate itself, so it also tells the tutorial that the gate is up; the
    // frame after it comes before the mask is checked.
    Tut().OnShowRecoverSDKPanel();
    Frames(1);
    ASSERT_TRUE(Tut().sdkMaskObj->ActiveInHierarchy());
    const ember::Vec3 at = gate.adBtn->Position();
    // Node positions are in reference units while the picker and the input take screen points,
    // hence the conversion. The position is read before the tap closes the gate.
    const ember::Vec2 onAd = engine->camera.ReferenceToScreen({at.x, at.y});
    const ember::Vec3 stone = gate.stoneBtn->Position();
    // Over the gate only the mask's copy of the ad button takes the pointer.
    const ember::Node* hit = engine->picker.PickGraphic(onAd);
    // The hit may be a child of the button, such as its label, so the walk climbs the parents
    // until it meets the mask's button. No hit at all leaves this false.
    bool onMaskButton = false;
    for (const ember::Node* n = hit; n; n = n->Parent())
        onMaskButton = onMaskButton || n == Tut().maskAdBtn;
    EXPECT_TRUE(onMaskButton);
    EXPECT_NE(engine->picker.PickGraphic(engine->camera.ReferenceToScreen({stone.x, stone.y})),
              gate.stoneBtn);
    EXPECT_TRUE(Tut().fingerClickTrans->ActiveInHierarchy());
    Shot("revive_gate");
    // Press and release at one point make a tap. It must run the callback exactly once and take
    // down the gate, the mask and the finger together.
    engine->input.PointerDown(onAd);
    engine->input.PointerUp(onAd);
    Frames(2);
    EXPECT_EQ(revived, 1);
    EXPECT_FALSE(gate.IsShowing());
    EXPECT_FALSE(Tut().sdkMaskObj->ActiveInHierarchy());
    EXPECT_FALSE(Tut().fingerClickTrans->ActiveInHierarchy());
}

TEST(TutorialSpeech, TheTwoGuidesSpeakInTurn) {
    TutorialPanel panel;
    const char* lines[] = {"one", "two", "three"};
    for (int i = 0; i < 3; ++i) {
        panel.Show(lines[i]);
        EXPECT_TRUE(panel.IsShown());
        EXPECT_EQ(panel.roleText->text, lines[i]);
        EXPECT_EQ(panel.role1->ActiveSelf(), i % 2 == 0) << i;
        EXPECT_EQ(panel.role2->ActiveSelf(), i % 2 == 1) << i;
    }
    panel.Hide();
    EXPECT_FALSE(panel.IsShown());
}

// Half a second is the time for each way, so the fade lasts one second. The looks come at 0.25 s
// (darkening), 0.55 s (just past full black, change made) and 1.10 s (finished). Starting with a
// finished record keeps the tutorial's own fades out of it.
TEST_F(TutorialGame, TheBlackFadeMakesItsChangeUnseenThenClears) {
    Start(kTutorialStepCount);
    TutorialMask& mask = *Tut().blackMask;
    int changed = 0, finished = 0;
    mask.Show([&] { ++changed; }, [&] { ++finished; }, 0.5f);
    Run(0.25f);
    EXPECT_TRUE(mask.root->ActiveInHierarchy());
    EXPECT_GT(mask.maskImage->color.a, 0.2f);  // part of the way to black
    EXPECT_LT(mask.maskImage->color.a, 0.95f);
    EXPECT_EQ(changed, 0);
    Run(0.3f);
    EXPECT_EQ(changed, 1);
    EXPECT_GT(mask.maskImage->color.a, 0.7f);  // just begun to clear
    EXPECT_EQ(finished, 0);
    Run(0.55f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(mask.root->ActiveInHierarchy());
    // A fade stopped half-way runs neither of its calls.
    mask.Show([&] { ++changed; }, [&] { ++finished; }, 0.5f);
    Run(0.2f);
    // Stopped at 0.2 s, before the change was due at 0.5 s. The 1.5 s wait is longer than the
    // whole fade, so a call that was still pending would show up in the counts.
    mask.Stop();
    Run(1.5f);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(mask.root->ActiveInHierarchy());
}

// Going to a step records the one before it, and only if that is higher than what is stored. From
// 4, going to MagicTool6 writes 5, while going to GoldAndCardBag3 would mean 2 and leaves 4.
// Finish11 records 11 itself, and GetFood1 with no record writes none.
TEST_F(TutorialGame, TheRecordOfCompletedStepsNeverGoesBack) {
    struct Row {
        int stored;  // < 0: no record yet
        TutorialStep next;
        int after;  // < 0: still no record
    };
    const Row rows[] = {
        {-1, TutorialStep::GetFood1, -1},      {-1, TutorialStep::GoldAndCardBag3, 2},
        {4, TutorialStep::GoldAndCardBag3, 4}, {4, TutorialStep::MagicTool6, 5},
        {4, TutorialStep::ReviveLife5, 4},     {7, TutorialStep::Finish11, 11},
    };
    Start(kTutorialStepCount);
    for (const Row& r : rows) {
        if (r.stored < 0)
            store->DeleteKey(TutorialMgr::FinishTutorial);
        else
            store->SetInt(TutorialMgr::FinishTutorial, r.stored);
        // The game was started with a finished record, so the tutorial is not running and has to
        // be marked as showing by hand for each row.
        Tut().isShowing = true;
        Tut().GotoNextStep(r.next);
        if (r.after < 0)
            EXPECT_FALSE(store->HasKey(TutorialMgr::FinishTutorial)) << StepName(r.next);
        else
            EXPECT_EQ(store->GetInt(TutorialMgr::FinishTutorial), r.after) << StepName(r.next);
        // All rows share one game; going back to the login screen ends this row's step before the
        // next row sets its own record.
        Tut().ReturnToLogin();
    }
}

// The start screen's button starts the tutorial once; the settings' way back
// leaves it through its own way out, and a played game was left as it was.
TEST_F(TutorialGame, TheStartScreenStartsItAndTheSettingsLeaveIt) {
    Start(kTutorialStepCount);
    ASSERT_TRUE(LoginShown());
    LoginPanel::Ins->tutorialBtn->Click();
    Run(3);
    ASSERT_TRUE(Tut().isShowing);
    Tut().skipBtn->Click();
    Run(3);
    ASSERT_EQ(Tut().currentStep, TutorialStep::GetMat2);
    LoginPanel::Ins->OnClickTutorialBtn();  // running already: nothing starts again
    Run(1);
    EXPECT_EQ(Tut().currentStep, TutorialStep::GetMat2);

    SettingPanel::Ins->Show();
    SettingPanel::Ins->OnClickReturnBtn();
    EXPECT_FALSE(Tut().isShowing);
    EXPECT_TRUE(LoginShown());
    EXPECT_EQ(Cards(), 0);
    EXPECT_FALSE(GameMgr::Ins->continueLastBtn->ActiveSelf()) << "no game of the tutorial's kept";
    EXPECT_EQ(store->GetInt(TutorialMgr::FinishTutorial), kTutorialStepCount);
}

// When the year ends inside a step, no meal comes up: the step is laid out afresh, with the two
// cards it began with and the record unchanged.
TEST_F(TutorialGame, AYearThatRunsOutStartsTheStepAgainWithItsCards) {
    Start(1);
    Run(3);
    ASSERT_EQ(Tut().currentStep, TutorialStep::GetMat2);
    DropCard(1000, 4004);
    Run(0.5f);
    // Filling the counter makes the year end at the next update, without playing all of it.
    GameTimerMgr::Ins->countCurYearTime = GameTimerMgr::Ins->OneYearSeconds;
    Frames(2);
    EXPECT_FALSE(GameUIMgr::Ins->eatFoodPanel->root->ActiveSelf());  // no meal
    Run(3);
    EXPECT_EQ(Tut().currentStep, TutorialStep::GetMat2);
    // The total is checked along with each id, so a card left from the first try or dealt twice
    // would be noticed.
    EXPECT_EQ(Cards(), 2);
    EXPECT_EQ(CountOf(1000), 1);
    EXPECT_EQ(CountOf(4004), 1);
    EXPECT_EQ(GameTimerMgr::Ins->spendDays, 1);
    // About 3 s, 182 frames, have passed since the counter was filled. A value under 2.5 shows
    // that counting began when the step was laid out again, not at the moment the year ran out.
    EXPECT_LT(GameTimerMgr::Ins->countCurYearTime, 2.5f);  // the year started anew with the step
    EXPECT_EQ(store->GetInt(TutorialMgr::FinishTutorial), 1);
}

// Highlight and Normal are a pair: the first lifts a button over the overlay, the second must
// restore its parent, its place among its siblings and its position. All three are noted
// beforehand for comparison.
TEST_F(TutorialGame, AHighlightedButtonStaysClickableOverTheOverlayAndGoesBackAfter) {
    Start(kTutorialStepCount);
    GameMgr::Ins->StartNewGame();
    Frames(2);
    Button* arrow = GameUIMgr::Ins->leftArrowTrans;
    ASSERT_TRUE(arrow->ActiveInHierarchy());
    ember::Node* parent = arrow->Parent();
    const int sibling = arrow->SiblingIndex();
    const ember::Vec3 at = arrow->Position();
    int clicks = 0;
    // The arrow's own handler is kept and replaced by a counter. It is put back at the end because
    // the counter lives on this test's stack, while the game lasts until the fixture is torn down.
    auto click = arrow->onClick;
    arrow->onClick = [&] { ++clicks; };
    const ember::Vec2 onArrow = engine->camera.ReferenceToScreen({at.x, at.y});
    const ember::Vec2 elsewhere = engine->camera.ReferenceToScreen({960, 400});

    Tut().Highlight(arrow);
    Frames(1);
    EXPECT_TRUE(Tut().tutorialMaskPanel->ActiveInHierarchy());
    EXPECT_EQ(engine->picker.PickGraphic(onArrow), arrow);
    // Away from the button the overlay itself takes the pointer, so nothing beneath it can be
    // clicked.
    EXPECT_EQ(engine->picker.PickGraphic(elsewhere), Tut().tutorialMaskPanel);
    EXPECT_TRUE(Tut().fingerClickTrans->ActiveInHierarchy());
    EXPECT_EQ(Tut().fingerClickTrans->Parent(), arrow);
    // The button must not shift on the screen while it is lifted; 0.01 leaves room for rounding.
    EXPECT_NEAR(arrow->Position().x, at.x, 0.01f);
    engine->input.PointerDown(onArrow);
    engine->input.PointerUp(onArrow);
    Frames(1);
    EXPECT_EQ(clicks, 1);

    Tut().Normal(arrow);
    EXPECT_FALSE(Tut().tutorialMaskPanel->ActiveInHierarchy());
    EXPECT_FALSE(Tut().fingerClickTrans->ActiveSelf());
    EXPECT_EQ(arrow->Parent(), parent);
    EXPECT_EQ(arrow->SiblingIndex(), sibling);
    EXPECT_NEAR(arrow->Position().y, at.y, 0.01f);
    arrow->onClick = click;
}

TEST_F(TutorialGame, TheIdeaStepTakesItsClicksInOrderAndGivesTheButtonsBackWhenSkipped) {
    Start(7);
    Run(4);
    ASSERT_EQ(Tut().currentStep, TutorialStep::MagicIdea8);
    Button* arrow = GameUIMgr::Ins->leftArrowTrans;
    Button* tab = LeftInfoPanel::Ins->ideaTabBtn;
    ember::Node* tabParent = tab->Parent();
    EXPECT_TRUE(Tut().IsHighlighted(arrow));
    // The hint names the button lifted for the player: the scroll.
    ASSERT_TRUE(Tut().actionTips->ActiveInHierarchy());
    EXPECT_NE(Tut().actionTipsText->text.find("scroll"), std::string::npos)
        << Tut().actionTipsText->text;
    // A click out of turn is no step of the lesson.
    Tut().ShowClickIdeaXiaoFaZhen();
    Tut().ShowCloseLeftIdeaPanel();
    EXPECT_TRUE(Tut().IsHighlighted(arrow));
    EXPECT_FALSE(Tut().ideaItem);
    arrow->Click();
    EXPECT_TRUE(Tut().IsHighlighted(tab));
    EXPECT_NE(tab->Parent(), tabParent);
    // Its hint is done: it does not stay over the panel for the clicks that follow.
    EXPECT_FALSE(Tut().actionTips->ActiveInHierarchy());
    Tut().skipBtn->Click();
    EXPECT_FALSE(Tut().IsHighlighted(tab));
    EXPECT_EQ(tab->Parent(), tabParent);
    EXPECT_FALSE(Tut().tutorialMaskPanel->ActiveInHierarchy());
    Run(3);
    EXPECT_EQ(Tut().currentStep, TutorialStep::KillMonster9);
    EXPECT_FALSE(Tut().IsHighlighted(arrow));
    EXPECT_FALSE(arrow->ActiveInHierarchy());
}

// Plays every step in order, as each needs the cards the one before it left. The ASSERT on the
// step stops the test where play went astray, instead of letting later drops fail for want of a
// card.
TEST_F(TutorialGame, PlayingTheTutorialWritesNothingButItsOwnRecord) {
    Start();
    Run(9);
    ASSERT_EQ(Tut().currentStep, TutorialStep::GetFood1);
    // Armed only now, so keys written by the launch and by entering the first step are not in the
    // set.
    store->armed = true;

    // Step 1: the meal and the new year it brings save nothing.
    DropCard(1000, 4002);
    Run(14);
    EXPECT_TRUE(GameUIMgr::Ins->eatFoodPanel->root->ActiveSelf());
    // A quit during the tutorial saves nothing, even with the year-end meal open.
    EXPECT_FALSE(game->SaveOnQuit());
    Run(6);
    ASSERT_EQ(Tut().currentStep, TutorialStep::GetMat2);
    // Step 2: gathering and making.
    DropCard(1000, 4004);
    Run(8);
    DropCard(1000, 4000);
    Run(8);
    DropCard(1000, 5001);
    Run(9);
    ASSERT_EQ(Tut().currentStep, TutorialStep::GoldAndCardBag3);
    // Step 3: selling, buying and opening the first card bag.
    DropCardOn(5003, GameUIMgr::Ins->sellBtn->Position());
    DropCardOn(5002, GameUIMgr::Ins->sellBtn->Position());
    Run(1);
    DropCardOn(3, GameUIMgr::Ins->cardBagItems[0]->Position());
    Run(1.5f);
    // The bag's factory exists only once the bag is bought, so it is checked before its position
    // is used for the tap.
    ASSERT_TRUE(Tut().tmpCardFactory);
    Tap(Tut().tmpCardFactory->Position());
    Run(11);
    ASSERT_EQ(Tut().currentStep, TutorialStep::MonsterDoor4);
    // Steps 4 and 5: the door's monsters kill the settler, who is brought back free.
    Run(40);
    ASSERT_EQ(Tut().currentStep, TutorialStep::ReviveLife5);
    DropCard(0, 10);
    Frames(3);
    ASSERT_TRUE(Tut().sdkMaskObj->ActiveInHierarchy());
    Tut().maskAdBtn->Click();
    Run(4);
    ASSERT_EQ(Tut().currentStep, TutorialStep::MagicTool6);
    DropCard(5001, 5003);
    Run(6);
    ASSERT_EQ(Tut().currentStep, TutorialStep::LearnMagic7);
    DropCard(1000, 5010);
    Run(7);
    ASSERT_EQ(Tut().currentStep, TutorialStep::MagicIdea8);
    // Step 8: the idea pinned to the table is not kept either.
    GameUIMgr::Ins->leftArrowTrans->Click();
    LeftInfoPanel::Ins->ideaTabBtn->Click();
    ASSERT_TRUE(Tut().ideaItem);
    // The handle holds a plain node and the cast is not checked; the ASSERT above rules out only
    // an empty one.
    static_cast<Button*>(Tut().ideaItem.Get())->Click();
    IdeaDetailPanel::Ins->applyBtn->Click();
    LeftInfoPanel::Ins->rightCloseBtn->Click();
    Frames(2);
    DropCard(1000, 5001);
    Run(10);
    ASSERT_EQ(Tut().currentStep, TutorialStep::KillMonster9);
    // Steps 9 and 10: a fight won and the boss's fight lost count for nothing.
    DropCard(1001, 8002);
    Run(12);
    ASSERT_EQ(Tut().currentStep, TutorialStep::BossComing10);
    // No input from here on: the boss fight plays out and the game returns to the login screen by
    // itself.
    Run(40);
    EXPECT_TRUE(LoginShown());
    EXPECT_FALSE(Tut().isShowing);

    // Deletions are in this set as well, and a DeleteAll appears as "*", so wiping the save would
    // fail here too. Searching back from position 0 makes rfind a test for a prefix.
    for (const std::string& key : store->written)
        EXPECT_TRUE(key == TutorialMgr::FinishTutorial ||
                    key.rfind(LocalKeys::TutorialStep, 0) == 0)
            << "the tutorial wrote " << key;
    EXPECT_EQ(store->GetInt(TutorialMgr::FinishTutorial), kTutorialStepCount);
    // Looked up in the store, not in the written set, because this key dates from before the store
    // was armed.
    EXPECT_TRUE(store->HasKey(std::string(LocalKeys::TutorialStep) + "GetFood1"));
}

// The steps with fingers and highlights, as a player sees them in two of the
// languages; the pictures go to the temp folder for a person to look at.
struct ScreenCase {
    const char* language;
    int recorded;  // the step shown is the next one
    // Long enough for the guides to be up: a record of 0 plays the story first and needs 9.5 s, a
    // resumed step only 4.
    float wait;
};

class StepScreens : public TutorialGame, public ::testing::WithParamInterface<ScreenCase> {};

// The action tips are expected in every case, the other guides by step: the first may lack the
// speech panel but has the moving finger, and the idea step has the lit arrow with the clicking
// finger.
TEST_P(StepScreens, ShowTheStepsGuides) {
    const ScreenCase c = GetParam();
    Start(c.recorded, c.language);
    Run(c.wait);
    const TutorialStep step = StepOfNumber(c.recorded + 1);
    ASSERT_EQ(Tut().currentStep, step);
    EXPECT_TRUE(Tut().actionTips->ActiveInHierarchy());
    EXPECT_TRUE(Tut().uiPanel->IsShown() || step == TutorialStep::GetFood1);
    if (step == TutorialStep::MagicIdea8) {
        EXPECT_TRUE(Tut().IsHighlighted(GameUIMgr::Ins->leftArrowTrans));
        EXPECT_TRUE(Tut().fingerClickTrans->ActiveInHierarchy());
    } else if (step == TutorialStep::GetFood1) {
        EXPECT_TRUE(Tut().fingerMoveTrans->ActiveInHierarchy());
    }
    // Step and language are both in the name, so no case overwrites another's picture.
    EXPECT_FALSE(Shot(std::string(StepName(step)) + "_" + c.language).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tutorial, StepScreens,
    ::testing::Values(ScreenCase{"English", 0, 9.5f}, ScreenCase{"Japanese", 0, 9.5f},
                      ScreenCase{"English", 3, 4}, ScreenCase{"Japanese", 3, 4},
                      ScreenCase{"English", 7, 4}, ScreenCase{"Japanese", 7, 4}),
    [](const auto& info) {
        // GoogleTest needs a unique name of letters, digits and underscores for each case; a
        // record of 3 in English gives English_step4.
        return std::string(info.param.language) + "_step" + std::to_string(info.param.recorded + 1);
    });

}  // namespace
}  // namespace emberdeck::test
