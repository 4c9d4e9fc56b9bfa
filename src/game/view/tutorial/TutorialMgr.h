// The scripted first game. Each step clears the table, lays out a few chosen
// cards, shows a title, a hint, a speech panel and a finger, and waits for the
// player to do the shown thing under the ordinary rules; gameplay reports what
// happened through TutorialWatch (src/game/rules/tutorial) and the tutorial moves
// on. Whether it runs and its step are its TutorialState (src/game/core), which the
// whole game reads: nothing is saved, nothing is counted, production runs faster,
// fights are rigged.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/core/Answering.h"
#include "game/core/TutorialState.h"
#include "game/core/TutorialStep.h"
#include "game/rules/tutorial/TutorialWatch.h"
#include "game/view/start/TutorialDoor.h"

namespace ember {
class Canvas;
class Image;
class RectNode;
class Text;
}  // namespace ember

namespace emberdeck {

class Button;
class Card;
class CardFactory;
class TutorialMask;
class TutorialPanel;
class TutorialTitle;

class TutorialMgr : public ember::Node,
                    public TutorialState,
                    public TutorialWatch,
                    public TutorialDoor {
public:
    TutorialMgr();
    ~TutorialMgr() override;
    static TutorialMgr* Ins;
    // Showing() (from TutorialState): whether the tutorial runs now.

    // The store key of the last completed step (0 to 11; 11: finished).
    static constexpr const char* FinishTutorial = "FinishTutorial";

    // ---- state (isShowing, currentStep and the rigged numbers: TutorialState) ----
    ember::Ref<CardFactory> tmpCardFactory;  // the bag bought in step 3
    ember::Ref<ember::Node> ideaItem;        // the idea's row of step 8, once found
    // The analytics code of each step, step 1 first, as the code-keyed service knows them.
    std::array<std::string, kTutorialStepCount> eventCodeArray{
        "tu01gf", "tu02gm", "tu03gb", "tu04md", "tu05rl", "tu06mt",
        "tu07lm", "tu08mi", "tu09km", "tu10bc", "tu11fn"};

    // ---- the parts on screen (built by the constructor) ----
    ember::Canvas* canvas = nullptr;           // everything of the tutorial but the highlight
    ember::Canvas* highlightCanvas = nullptr;  // the highlighted button, above the overlay
    std::vector<ember::Vec3> cardsPosTrans;    // anchors on the table (world)
    ember::RectNode* gameStoryObj = nullptr;   // the opening story
    ember::Text* gameStoryText = nullptr;
    TutorialTitle* tutorialTitle = nullptr;
    ember::RectNode* actionTips = nullptr;  // the hint line
    ember::Text* actionTipsText = nullptr;
    TutorialPanel* uiPanel = nullptr;
    TutorialMask* blackMask = nullptr;
    ember::Image* sellEffect = nullptr;            // glow over the sell button
    ember::Image* cardBagEffect = nullptr;         // glow over the first card bag button
    ember::RectNode* fingerClickTrans = nullptr;   // the tapping finger, its tip at its centre
    ember::RectNode* fingerMoveTrans = nullptr;    // the dragging finger, its tip at its centre
    ember::RectNode* tutorialRootTrans = nullptr;  // the fingers' home
    Button* skipBtn = nullptr;
    ember::Image* tutorialMaskPanel = nullptr;  // the dark overlay behind a highlight
    // Over the ad-or-stones gate: a shade with its own copy of the gate's ad button,
    // so the revive step leaves the player one thing to tap.
    ember::Canvas* sdkMaskObj = nullptr;
    Button* maskAdBtn = nullptr;

    // ---- entry points ----
    // Once per launch, when the main scene opens: resumes or starts the tutorial
    // unless it was finished; otherwise the start screen stays.
    void Start();
    // From the first launch (with the story when nothing was done yet) or from
    // the start screen's tutorial button (step 1, the settings button as way out).
    void StartTutorial(bool isFirstStart, TutorialStep willStep);
    // Moves to a step: records the progress, then lays the step out behind a
    // black fade. isFromLoop: the year ran out and the current step starts again.
    void GotoNextStep(TutorialStep nextStep, bool isFromLoop = false);
    // The start screen's tutorial button: step 1, unless the tutorial runs already.
    void StartFromStartScreen() override;
    // Leaves the tutorial for the start screen.
    void ReturnToLogin();
    // The settings' way back: the tutorial's own, when it runs.
    bool LeaveForStartScreen() override;
    // The step's analytics event, sent once per installation.
    void Tutorial_Event(TutorialStep stepType, const std::string& eventKey = "",
                        const std::string& eventValue = "");
    void OnClickSkipBtn();
    // The last completed step the store records (0 when none).
    int RecordedStep() const;

    // ---- what the tutorial watches (TutorialWatch; each does nothing unless it runs) ----
    void OnUpdateCard();
    void OnManLowMade(int srcCardId) override;
    void OnDoCardAction() override;
    void OnManHighMade(int cardId) override;
    void OnCombineNew(int cardId) override;
    void OnSellAction(int sellId) override;
    void OnUpdateGoldAmount(int goldAmount) override;
    void OnBuyCardBag(CardFactory* cardFactoryTrans) override;
    void HideFingerClickAnimation() override;
    void OnBagThrown() override;
    bool OnPersonDie() override;
    void KilledMonster() override;
    void OnShowRecoverSDKPanel() override;
    void OnPersonRevived() override;
    // The idea step's guided clicks: the left arrow, the idea tab, the idea's row,
    // the apply button, and the left info panel closed by the player.
    void ShowClickIdeaTabBtn() override;
    void ShowClickIdeaXiaoFaZhen() override;
    void ShowClickApplyIdeaBtn() override;
    void ShowCloseLeftIdeaPanel() override;
    void ShowCombineXiaoFaZhen() override;
    bool OnYearEnd() override;
    bool IsSellingAllowed() const override;

    // ---- guides ----
    void ResetGuides();
    // The dragging finger goes from one point of the table to another, again and
    // again; the sell finger also lights effect on arrival.
    void ShowDragFinger(ember::Vec3 from, ember::Vec3 to, float seconds);
    // How long the finger takes over a step's drag, in seconds.
    static constexpr float kDragSeconds = 1.5f;
    void ShowSellFinger(ember::Vec3 from, ember::Vec3 to, ember::Image* effect, float seconds);
    void HideDragFinger();
    void ShowTapFinger(ember::Vec2 uiPoint);
    void HideTapFinger();
    // Lifts button above the dark overlay (it stays clickable) with the tapping
    // finger on it; Normal puts it back where it was.
    void Highlight(ember::Node* button);
    void Normal(ember::Node* button);
    bool IsHighlighted(const ember::Node* button) const;
    // A world point of the table as a point of the tutorial's screen.
    static ember::Vec2 WorldToUi(ember::Vec3 world);
    std::string GetWord(int id) const;

    // The running step's routines (its waits and later parts) live on this node.
    ember::Node* stepRunner = nullptr;

private:
    void BuildScreen();
    void GotoStep(TutorialStep step);
    void Goto_Finish11();
    void ClearTable();
    // A single card or a stack (root first) at anchor i; the root returned.
    Card* LayOut(const std::vector<int>& ids, int anchor);
    void SetHint(int wordId);
    void ShowPanel(int wordId);
    void HidePanel();
    void SetYears(int spendDays, int testDay);
    void ShowSceneButtons(bool show);
    void StartStep(ember::Routine routine);
    ember::RoutineHandle Wait(float seconds);
    ember::Routine WaitCor(float seconds);
    ember::Routine TitleCor(int wordId);
    ember::RoutineHandle Title(int wordId);
    ember::Routine StoryCor();
    ember::Routine DelayedFadeCor(float delay, float fadeTime, TutorialStep step);
    ember::Routine FingerCor(ember::Vec2 from, ember::Vec2 to, float seconds, ember::Image* effect,
                             float pause);
    ember::Routine TapBobCor();
    void RecordProgress(TutorialStep nextStep);

    // Step routines.
    ember::Routine Step1_GetFood();
    ember::Routine Step1_Fed();
    ember::Routine Step2_GetMat();
    ember::Routine Step2_NextMaterial(int half);
    ember::Routine Step3_GoldAndCardBag();
    ember::Routine Step4_MonsterDoor();
    ember::Routine Step5_ReviveLife();
    void ShowGateMask();
    ember::Routine GateMaskCor();
    void OnClickMaskAdBtn();
    ember::Routine Step6_MagicTool();
    ember::Routine Step7_LearnMagic();
    ember::Routine Step8_MagicIdea();
    void NormalIdeaButtons();
    ember::Routine Step9_KillMonster();
    ember::Routine Step9_Won();
    ember::Routine HideDragFingerCor(float seconds);
    ember::Routine Step10_BossComing();
    ember::Routine Step10_Lost();

    struct Lifted {
        ember::Ref<ember::Node> node;
        ember::Ref<ember::Node> parent;
        int sibling = 0;
    };
    std::vector<Lifted> lifted_;
    ember::Node* fingerRunner_ = nullptr;  // the dragging finger's loop
    ember::Node* transitionRunner_ = nullptr;
    uint64_t transition_ = 0;  // bumped whenever a pending change must not run any more
    bool started_ = false;
    // What the running step has done already, so a repeated report does not
    // run its part twice.
    int stepStage_ = 0;
    uint64_t cardSub_ = 0;

    // Seats this object as the answer to what the lower layers ask of it.
    Answering<TutorialState> answeringTutorialState_{this};
    Answering<TutorialWatch> answeringTutorialWatch_{this};
    Answering<TutorialDoor> answeringTutorialDoor_{this};
};

}  // namespace emberdeck
