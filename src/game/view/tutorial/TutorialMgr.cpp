// The tutorial's frame: the start at launch, the moves between steps behind the
// black fade, the finish, the skip button and the way out (see TutorialMgr.h).
// The steps themselves are in TutorialSteps.cpp, the fingers, the highlight and
// the screen's parts in TutorialGuides.cpp.
#include "game/view/tutorial/TutorialMgr.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/config/TutorialWordCfg.h"
#include "game/core/EventClass.h"
#include "game/kit/Button.h"
#include "game/rules/economy/CardFactoryLogic.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/YearEnd.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/platform/AllSdkManager.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/save/LocalKeys.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/start/GameMgr.h"
#include "game/view/tutorial/TutorialMask.h"
#include "game/view/tutorial/TutorialPanel.h"
#include "game/view/tutorial/TutorialTitle.h"

namespace emberdeck {

// Drives the tutorial from launch to finish as a chain of steps. A start picks the step from the
// stored record; GotoNextStep records progress, stops what the left step had running and schedules
// a black fade; GotoStep, called while the screen is black, clears the table and starts that
// step's routine. Step routines and their waits run on stepRunner, the delays before a fade on
// transitionRunner_. Each pending change keeps a copy of transition_ and does nothing once the
// counter has moved on. ReturnToLogin ends the run and hands over to GameMgr.
TutorialMgr* TutorialMgr::Ins = nullptr;

namespace {

// The opening story: the words fade in over this long, then stay a while.
constexpr float kStoryFadeSeconds = 3;
constexpr float kStoryStaySeconds = 4;
// Before the black fade of a step and how long each half of it takes.
constexpr float kFirstStepFade = 0.5f;
constexpr float kMagicToolDelay = 1.2f, kMagicToolFade = 0.8f;
constexpr float kGoldStepDelay = 1.5f, kGoldStepFade = 0.8f;
constexpr float kStepDelay = 0.5f, kStepFade = 0.8f;
constexpr float kFinishFade = 0.8f;
// The title waits a moment, shows, and goes.
constexpr float kTitleDelay = 0.3f, kTitleSeconds = 1;
constexpr int kStoryWord = 2000;

}  // namespace

TutorialMgr::TutorialMgr() : ember::Node("TutorialMgr") {
    Ins = this;
    BuildScreen();
    cardSub_ = EventClass::OnUpdateCard.Add([this] { OnUpdateCard(); });
}

TutorialMgr::~TutorialMgr() {
    EventClass::OnUpdateCard.Remove(cardSub_);
    // Ins is cleared only while it still points here, so a newer instance keeps its place.
    if (Ins == this)
        Ins = nullptr;
}

int TutorialMgr::RecordedStep() const {
    auto* engine = ember::Engine::Ins;
    if (!engine)
        return 0;
    const int v = engine->Store().GetInt(FinishTutorial, 0);
    // The result goes into step arithmetic, so it is held to 0 to 11: a stored 15 reads as 11, a
    // stored -2 as 0.
    return std::clamp(v, 0, kTutorialStepCount);
}

std::string TutorialMgr::GetWord(int id) const {
    auto cfg = CfgMgr::Instance ? CfgMgr::Instance->tutorialWordCfgDic.Find(id) : nullptr;
    if (!cfg) {
        ember::Log::Error("TutorialMgr: tutorial word " + std::to_string(id) +
                          " is not in the tutorial word table");
        return {};
    }
    std::string out;
    const std::string& w = cfg->Word;
    out.reserve(w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        // The table writes a line break as a backslash and an n. The pair becomes one newline and
        // the extra ++i skips the n; a backslash before anything else, or at the very end, is kept
        // as it is.
        if (w[i] == '\\' && i + 1 < w.size() && w[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += w[i];
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Start, steps and the way out
// ---------------------------------------------------------------------------

void TutorialMgr::Start() {
    if (started_)
        return;
    started_ = true;
    const int stored = RecordedStep();
    if (auto* engine = ember::Engine::Ins) {
        const int raw = engine->Store().GetInt(FinishTutorial, 0);
        if (raw != stored)
            ember::Log::Error("TutorialMgr: the record of completed tutorial steps holds " +
                              std::to_string(raw) + ", read as " + std::to_string(stored));
    }
    // Only a record of 11 counts as finished. With 10 stored the tutorial still starts at step 11,
    // which writes the finish and fades to the start screen.
    if (stored > StepNumber(TutorialStep::BossComing10)) {
        skipBtn->SetActive(false);
        ResetGuides();
        if (GameMgr::Ins && GameMgr::Ins->loginPanel)
            GameMgr::Ins->loginPanel->SetActive(true);
        if (GameMgr::Ins && GameMgr::Ins->stackSceneRoot)
            GameMgr::Ins->stackSceneRoot->SetActive(false);
        return;
    }
    skipBtn->SetActive(true);
    // The record names the last completed step, so a stored 3 resumes at step 4.
    StartTutorial(true, StepOfNumber(stored + 1));
}

void TutorialMgr::StartFromStartScreen() {
    if (!isShowing)
        StartTutorial(false, TutorialStep::GetFood1);
}

void TutorialMgr::StartTutorial(bool isFirstStart, TutorialStep willStep) {
    // Set before anything else, because GotoNextStep returns at once while this is false.
    isShowing = true;
    skipBtn->SetActive(true);
    ResetGuides();
    ShowSceneButtons(false);
    if (isFirstStart) {
        // The story plays only when no step is recorded as done; StoryCor itself moves on to step
        // 1 when it ends.
        if (StepNumber(willStep) <= StepNumber(TutorialStep::GetFood1)) {
            StartStep(StoryCor());
            return;
        }
        gameStoryObj->SetActive(false);
        GotoNextStep(willStep, false);
        return;
    }
    gameStoryObj->SetActive(false);
    // ShowSceneButtons(false) above hid this button too, so it has to be shown again after that
    // call.
    if (GameUIMgr::Ins && GameUIMgr::Ins->settingBtnTrans)
        static_cast<ember::Node*>(GameUIMgr::Ins->settingBtnTrans)->SetActive(true);
    GotoNextStep(TutorialStep::GetFood1, false);
}

ember::Routine TutorialMgr::StoryCor() {
    gameStoryObj->SetActive(true);
    gameStoryText->color.a = 0;
    gameStoryText->text = GetWord(kStoryWord);
    for (float t = 0; t < kStoryFadeSeconds;) {
        co_await ember::NextFrame{};
        t += ember::Engine::Ins->clock.DeltaTime();
        // After 1.5 of the 3 seconds the alpha is 0.5. The cap is for the last frame, where t
        // usually runs past the end.
        gameStoryText->color.a = std::min(1.0f, t / kStoryFadeSeconds);
    }
    co_await Wait(kStoryStaySeconds);
    gameStoryObj->SetActive(false);
    // This stays the last statement: GotoNextStep stops all routines on stepRunner, and this one
    // runs there.
    GotoNextStep(TutorialStep::GetFood1, false);
}

void TutorialMgr::RecordProgress(TutorialStep nextStep) {
    auto& store = ember::Engine::Ins->Store();
    // Only forward: a step played again leaves the record as it was (none counts as 0).
    const int done = StepNumber(nextStep) - 1;
    // Moving to step 4 writes 3, unless the store already holds 3 or more.
    if (done > store.GetInt(FinishTutorial, 0)) {
        store.SetInt(FinishTutorial, done);
        store.Save();
    }
}

void TutorialMgr::GotoNextStep(TutorialStep nextStep, bool isFromLoop) {
    if (!isShowing)
        return;
    HidePanel();
    RecordProgress(nextStep);
    // What the step that is left still had pending must not run into the next one.
    ember::Engine::Ins->routines.StopAll(stepRunner);
    // The story's routine may have just been stopped before it could hide its own words.
    gameStoryObj->SetActive(false);
    // A replay after the year ran out resets the year and empties the table at once. On an
    // ordinary move the cards stay in view until GotoStep clears them behind the black.
    if (isFromLoop) {
        SetYears(1, 1);
        ClearTable();
    }
    ResetGuides();
    // Every button the idea step lifted goes back where it was.
    NormalIdeaButtons();
    if (GameUIMgr::Ins && GameUIMgr::Ins->leftArrowTrans)
        static_cast<ember::Node*>(GameUIMgr::Ins->leftArrowTrans)->SetActive(false);

    // The counter moves before the new change copies it, so a callback left over from an earlier
    // transition finds a different number and returns.
    ++transition_;
    auto& routines = ember::Engine::Ins->routines;
    routines.StopAll(transitionRunner_);
    blackMask->Stop();
    // Steps 3 and 6 wait longer before the fade than the others, step 1 fades without a delay and
    // also swaps the start screen for the table, and the finish goes straight to its own fade.
    switch (nextStep) {
        case TutorialStep::GetFood1: {
            const uint64_t mine = transition_;
            blackMask->Show(
                [this, mine] {
                    if (mine != transition_)
                        return;
                    if (GameMgr::Ins && GameMgr::Ins->loginPanel)
                        GameMgr::Ins->loginPanel->SetActive(false);
                    if (GameMgr::Ins && GameMgr::Ins->stackSceneRoot)
                        GameMgr::Ins->stackSceneRoot->SetActive(true);
                    GotoStep(TutorialStep::GetFood1);
                },
                nullptr, kFirstStepFade);
            break;
        }
        case TutorialStep::MagicTool6:
            routines.Start(transitionRunner_,
                           DelayedFadeCor(kMagicToolDelay, kMagicToolFade, nextStep));
            break;
        case TutorialStep::GoldAndCardBag3:
            routines.Start(transitionRunner_,
                           DelayedFadeCor(kGoldStepDelay, kGoldStepFade, nextStep));
            break;
        case TutorialStep::Finish11:
            Goto_Finish11();
            break;
        default:
            routines.Start(transitionRunner_, DelayedFadeCor(kStepDelay, kStepFade, nextStep));
            break;
    }
}

ember::Routine TutorialMgr::DelayedFadeCor(float delay, float fadeTime, TutorialStep step) {
    const uint64_t mine = transition_;
    for (float t = 0; t < delay;) {
        co_await ember::NextFrame{};
        t += ember::Engine::Ins->clock.DeltaTime();
    }
    // For step 6 the wait is 1.2 seconds and the way to black 0.8, so the step is laid out about 2
    // seconds after GotoNextStep. The number is checked here and again at full black, since the
    // tutorial can be left in between.
    if (mine != transition_)
        co_return;
    blackMask->Show(
        [this, mine, step] {
            if (mine == transition_)
                GotoStep(step);
        },
        nullptr, fadeTime);
}

void TutorialMgr::GotoStep(TutorialStep step) {
    skipBtn->SetActive(true);
    ember::Engine::Ins->routines.StopAll(stepRunner);
    ClearTable();
    currentStep = step;
    // The stage belongs to one run of a step; left over, it would make the new step take its parts
    // as already done.
    stepStage_ = 0;
    if (step == TutorialStep::Finish11) {
        Goto_Finish11();
        return;
    }
    if (GameMgr::Ins)
        GameMgr::Ins->StartNewGame();
    // What each step plays, by its number; the finish has none.
    using Play = ember::Routine (TutorialMgr::*)();
    // Step n is taken from kPlays[n - 1], so step 6 plays entry 5 and the entries must stay in
    // step order. The static_assert catches a wrong count, not a wrong order.
    static constexpr Play kPlays[] = {
        &TutorialMgr::Step1_GetFood,        &TutorialMgr::Step2_GetMat,
        &TutorialMgr::Step3_GoldAndCardBag, &TutorialMgr::Step4_MonsterDoor,
        &TutorialMgr::Step5_ReviveLife,     &TutorialMgr::Step6_MagicTool,
        &TutorialMgr::Step7_LearnMagic,     &TutorialMgr::Step8_MagicIdea,
        &TutorialMgr::Step9_KillMonster,    &TutorialMgr::Step10_BossComing};
    static_assert(std::size(kPlays) == StepNumber(TutorialStep::BossComing10));
    const int n = StepNumber(step);
    if (n >= 1 && n <= static_cast<int>(std::size(kPlays)))
        StartStep((this->*kPlays[n - 1])());
}

void TutorialMgr::Goto_Finish11() {
    Tutorial_Event(TutorialStep::Finish11);
    currentStep = TutorialStep::Finish11;
    auto& store = ember::Engine::Ins->Store();
    // The finish is saved before the fade, so a game closed while the screen is darkening still
    // counts as finished.
    store.SetInt(FinishTutorial, kTutorialStepCount);
    store.Save();
    const uint64_t mine = transition_;
    blackMask->Show(
        [this, mine] {
            if (mine == transition_ && isShowing)
                ReturnToLogin();
        },
        nullptr, kFinishFade);
}

bool TutorialMgr::LeaveForStartScreen() {
    if (!isShowing)
        return false;
    ReturnToLogin();
    return true;
}

// Ends the tutorial without touching the stored record, so one left midway resumes at the next
// launch. The black mask is not stopped here: the finish calls this at full black, and its fade
// still has to clear the screen.
void TutorialMgr::ReturnToLogin() {
    // Nothing the tutorial still had pending may run on the start screen.
    ++transition_;
    ember::Engine::Ins->routines.StopAll(stepRunner);
    ember::Engine::Ins->routines.StopAll(transitionRunner_);
    ClearTable();
    skipBtn->SetActive(false);
    // Every button the idea step lifted goes back where it was.
    NormalIdeaButtons();
    if (GameUIMgr::Ins && GameUIMgr::Ins->leftArrowTrans)
        static_cast<ember::Node*>(GameUIMgr::Ins->leftArrowTrans)->SetActive(false);
    ResetGuides();
    gameStoryObj->SetActive(false);
    // Comes after the arrow was hidden above, because the arrow is one of the buttons this shows
    // again.
    ShowSceneButtons(true);
    // Cleared before GameMgr takes over, so code that asks during its return finds the tutorial no
    // longer running.
    isShowing = false;
    if (GameMgr::Ins)
        GameMgr::Ins->ReturnToLogin();
}

void TutorialMgr::OnClickSkipBtn() {
    if (!isShowing)
        return;
    skipBtn->SetActive(false);
    ResetGuides();
    // A skipped step counts as completed: skipping step 4 records 4 and moves to step 5, and
    // skipping step 10 leads to the finish. The button hidden above comes back in GotoStep.
    GotoNextStep(StepOfNumber(StepNumber(currentStep) + 1), false);
}

void TutorialMgr::Tutorial_Event(TutorialStep stepType, const std::string& eventKey,
                                 const std::string& eventValue) {
    // The tutorial's own events go out while it runs, unlike the facade's.
    if (ADSdkManager::SkipSDK())
        return;
    try {
        auto& store = ember::Engine::Ins->Store();
        const std::string name = StepName(stepType);
        const std::string key = std::string(LocalKeys::TutorialStep) + name;
        if (store.HasKey(key))
            return;
        // The mark is stored before anything is sent, so each step gets one attempt, even if
        // sending throws. When SkipSDK returns early no mark is left.
        store.SetInt(key, 1);
        store.Save();
        AllSdkManager* sdk = AllSdkManager::Ins;
        if (!sdk)
            return;
        const auto arg = [](const std::string& text) -> ember::HostArg {
            if (text.empty())
                return ember::HostNull{};
            return text;
        };
        // Codes are stored from index 0, so step 1 uses entry 0. A step number outside the array
        // makes at() throw, which the handler below catches.
        const std::string& code = eventCodeArray.at(size_t(StepNumber(stepType) - 1));
        sdk->SendKeyValueEventAdjust(code, arg(eventKey), arg(eventValue));
        if (!eventKey.empty())
            sdk->SendKeyValueEventFirebase(name, eventKey, arg(eventValue));
        else
            sdk->SendFirebaseEventName(name);
    } catch (const std::exception& e) {
        // A failure in analytics is only logged, so the step that reported the event goes on.
        ember::Log::Error(std::string(e.what()));
        ember::Log::Error("ADSdkManager===Event_Normal_Android调用数据埋点接口出异常！");
    }
}

// ---------------------------------------------------------------------------
// The table between steps
// ---------------------------------------------------------------------------

void TutorialMgr::ClearTable() {
    if (CardFactoryLogic::Ins)
        CardFactoryLogic::Ins->ClearTemp();
    tmpCardFactory.Reset();
    // A meal or a new year of the step that is left ends with it.
    if (GameUIMgr::Ins)
        GameUIMgr::Ins->ClearTemp();
    if (YearEnd::Ins)
        YearEnd::Ins->ClearTemp();
    if (YearMeal::Ins)
        YearMeal::Ins->ClearTemp();
    if (auto* life = CardLifeLogic::Ins) {
        // From the last to the first, without effects.
        while (!life->cardsList.empty()) {
            // JustDestroyACard is expected to take the card off the list. Afterwards c is only
            // compared with the new last entry and never read, as the card may be gone by then.
            Card* c = life->cardsList.back();
            life->JustDestroyACard(c);
            if (!life->cardsList.empty() && life->cardsList.back() == c)
                life->cardsList.pop_back();  // never loop on a card that would not go
        }
    }
}

// All the cards get the same anchor position, and their order in ids is the stack's order from the
// root up. Null comes back for an empty list, an anchor outside cardsPosTrans or a missing
// CardLifeLogic, so callers must check before using the card.
Card* TutorialMgr::LayOut(const std::vector<int>& ids, int anchor) {
    if (!CardLifeLogic::Ins || ids.empty() || anchor < 0 ||
        anchor >= static_cast<int>(cardsPosTrans.size()))
        return nullptr;
    std::vector<CardData> list;
    for (int id : ids) {
        CardData d;
        d.id = id;
        d.pos = cardsPosTrans[size_t(anchor)];
        list.push_back(d);
    }
    return CardLifeLogic::Ins->CreateTutorialCard(list);
}

void TutorialMgr::SetYears(int spendDays, int testDay) {
    monsterTestDay = testDay;
    if (auto* timer = GameTimerMgr::Ins) {
        timer->spendDays = spendDays;
        timer->ShowYear();
    }
}

void TutorialMgr::ShowSceneButtons(bool show) {
    auto* ui = GameUIMgr::Ins;
    if (!ui)
        return;
    // The buttons of the HUD that have no part in the tutorial.
    ember::Node* buttons[] = {static_cast<ember::Node*>(ui->settingBtnTrans),
                              static_cast<ember::Node*>(ui->pauseBtn),
                              static_cast<ember::Node*>(ui->leftArrowTrans)};
    for (ember::Node* b : buttons)
        if (b)
            b->SetActive(show);
}

void TutorialMgr::StartStep(ember::Routine routine) {
    ember::Engine::Ins->routines.Start(stepRunner, std::move(routine));
}

ember::RoutineHandle TutorialMgr::Wait(float seconds) {
    // The wait runs on stepRunner like the step that awaits it, so stopping that runner ends both
    // together.
    return ember::Engine::Ins->routines.Start(stepRunner, WaitCor(seconds));
}

ember::Routine TutorialMgr::WaitCor(float seconds) {
    // Time is added up frame by frame, so a wait ends on the first frame at or past its length;
    // zero or less returns without waiting a frame.
    for (float t = 0; t < seconds;) {
        co_await ember::NextFrame{};
        t += ember::Engine::Ins->clock.DeltaTime();
    }
}

ember::Routine TutorialMgr::TitleCor(int wordId) {
    // Awaiting the title holds a step for about 1.3 seconds: 0.3 before it shows and 1 while it
    // stays.
    co_await Wait(kTitleDelay);
    tutorialTitle->Show(GetWord(wordId));
    co_await Wait(kTitleSeconds);
    tutorialTitle->Hide();
}

void TutorialMgr::SetHint(int wordId) {
    actionTipsText->text = GetWord(wordId);
    actionTips->SetActive(true);
}

void TutorialMgr::ShowPanel(int wordId) {
    uiPanel->Show(GetWord(wordId));
}

void TutorialMgr::HidePanel() {
    uiPanel->Hide();
}

}  // namespace emberdeck
