// The tutorial's steps: what each lays out and shows, and the reports from the
// game that move it on (see TutorialMgr.h).
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/config/ContentIds.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/Button.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/CardFactory.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/progress/LeftInfoPanel.h"
#include "game/view/tutorial/TutorialMgr.h"
#include "game/view/tutorial/TutorialPanel.h"

namespace emberdeck {

namespace {

// The cards of the script.
constexpr int kPerson = SpecialCardId::Person;
constexpr int kGrape = SpecialCardId::Grape;
constexpr int kGoldBox = SpecialCardId::GoldBox;
constexpr int kToolWood = SpecialCardId::DongQingMu;
constexpr int kFoodPile = ContentIds::FoodPile;
constexpr int kFirstMaterial = ContentIds::FirstMaterial;
constexpr int kSecondMaterial = ContentIds::SecondMaterial;
// This id ties three steps together: the tool round of step 2 ends when one lies beside the
// person, step 3 has it sold first, and step 6 combines two of them with the wood.
constexpr int kSoldFirst = ContentIds::SoldFirst;
constexpr int kSoldSecond = ContentIds::SoldSecond;
constexpr int kMagicTool = ContentIds::MagicTool;
// Combining into this card ends step 7, and steps 9 and 10 lay it out again as the fighter.
constexpr int kMagicPerson = ContentIds::MagicPerson;
constexpr int kMagicCircle = SpecialCardId::FaZhen;
constexpr int kDoor = SpecialCardId::MonsterDoor;
constexpr int kDeadPerson = SpecialCardId::DiePerson;
constexpr int kAltar = SpecialCardId::RecoverLife;
constexpr int kFightMonster = ContentIds::FightMonster;
constexpr int kBoss = SpecialCardId::Boss;
// Step 4 plays in a late year (its door opens as in ContentIds::TutorialDoorYear).
constexpr int kDoorStepYear = 6;

// The person and three grapes on the table end step 1.
constexpr int kFedCards = 4;

// The tutorial word of each title, hint and speech.
namespace Words {
constexpr int Step1Title = 1000, Step1Hint = 1001, Step1Fed = 1003;
constexpr int Step2Title = 1100, Step2Hint = 1101, Step2SecondHint = 1102, Step2ToolHint = 1103,
              Step2Speech = 1104;
constexpr int Step3Title = 1200, Step3Hint = 1201, Step3Speech = 1204, Step3BagSpeech = 1205;
constexpr int Step4Title = 1300, Step4Hint = 1301, Step4Speech = 1302;
constexpr int Step5Title = 1400, Step5Hint = 1401, Step5Speech = 1402;
constexpr int Step9Title = 1700, Step9Hint = 1701, Step9Speech = 1702, Step9SecondSpeech = 1703,
              Step9Won = 1704;
constexpr int Step10Title = 1800, Step10Hint = 1801, LastTitle = 1900;
constexpr int Step6Title = 1500, Step6Hint = 1501, Step6Speech = 1502;
constexpr int Step7Title = 1600, Step7Hint = 1601, Step7Speech = 1602;
}  // namespace Words

// Timings of the script, in seconds.
constexpr float kSecondSellSeconds = 2.5f;
constexpr float kBagFingerSeconds = 2;
constexpr float kFedSpeechSeconds = 3, kMealSeconds = 4;
constexpr float kNextMaterialDelay = 1.2f;
constexpr int kGateWaitFrames = 10;
constexpr float kFightFingerSeconds = 1.55f, kFightSpeechGap = 1, kAfterWinSeconds = 3;

// Stages of step 2 and step 3, so a report that comes twice acts once.
constexpr int kStep2SecondMaterial = 1, kStep2Tool = 2, kStepDone = 9;
// Shares stepStage_ with the stages of step 2, so the number 1 means something else in each step
// and is read together with currentStep. The checks below count on the stage being 0 when a step
// begins.
constexpr int kStep3BagOffered = 1;

// A missing card gives the origin, so the finger calls need no check of their own. The position is
// read once, at the call.
ember::Vec3 PosOf(const Card* c) {
    return c ? c->Position() : ember::Vec3{};
}

// The list can hold null and destroyed entries, so both are ruled out before the id is read. With
// several matches the first in list order wins; null means no match or no CardLifeLogic.
Card* FirstLive(int id) {
    if (!CardLifeLogic::Ins)
        return nullptr;
    for (Card* c : CardLifeLogic::Ins->cardsList)
        if (c && !c->IsDestroyed() && c->Id() == id)
            return c;
    return nullptr;
}

int LiveCount(int id) {
    return CardLifeLogic::CountLiveCards([id](const Card& c) { return c.Id() == id; });
}

// Counts live cards of every id. Without a CardLifeLogic it is 0, which matches none of the totals
// that end a step.
int CardCount() {
    return CardLifeLogic::Ins ? CardLifeLogic::Ins->LiveCardCount() : 0;
}

// Step 1 is done when the person and three grapes are all that lie on the table.
bool Fed() {
    // The exact total rules out leftovers: with three grapes, the person and the food pile still
    // lying there the count is 5, and the step goes on.
    return CardCount() == kFedCards && LiveCount(kGrape) >= ContentIds::TutorialGrapes;
}

ember::Vec3 SellAreaPos() {
    auto* ui = GameUIMgr::Ins;
    return ui && ui->sellBtn ? ui->sellBtn->Position() : ember::Vec3{};
}

// Null when there is no UI or it has no bags, so callers must check before using it.
CardBagItem* FirstBagItem() {
    auto* ui = GameUIMgr::Ins;
    return ui && !ui->cardBagItems.empty() ? ui->cardBagItems.front() : nullptr;
}

}  // namespace

// Runs the title as a routine of its own and returns its handle, so that a step can co_await it
// and carry on when the title is over.
ember::RoutineHandle TutorialMgr::Title(int wordId) {
    return ember::Engine::Ins->routines.Start(stepRunner, TitleCor(wordId));
}

// ---------------------------------------------------------------------------
// Step 1: a person gathers food, and the year ends in a meal
// ---------------------------------------------------------------------------

ember::Routine TutorialMgr::Step1_GetFood() {
    Tutorial_Event(TutorialStep::GetFood1);
    // The cards are laid out before the title and the finger comes after it, so the finger's
    // positions are those the cards have once the title has gone.
    Card* person = LayOut({kPerson}, 0);
    Card* pile = LayOut({kFoodPile}, 1);
    SetHint(Words::Step1Hint);
    co_await Title(Words::Step1Title);
    ShowDragFinger(PosOf(person), PosOf(pile), kDragSeconds);
}

// Started by OnUpdateCard once Fed() holds. The step number stays GetFood1 for the whole routine,
// about 3 + 4 = 7 seconds, and OnYearEnd relies on that to let this year end.
ember::Routine TutorialMgr::Step1_Fed() {
    ShowPanel(Words::Step1Fed);
    co_await Wait(kFedSpeechSeconds);
    HidePanel();
    // The year runs out at once, so the meal shows what the grapes were for.
    if (auto* timer = GameTimerMgr::Ins)
        timer->countCurYearTime = timer->OneYearSeconds;
    // The next step waits until the meal has had its time; going on at once would cut it short.
    co_await Wait(kMealSeconds);
    GotoNextStep(TutorialStep::GetMat2);
}

// ---------------------------------------------------------------------------
// Step 2: gathering materials and making a tool
// ---------------------------------------------------------------------------

ember::Routine TutorialMgr::Step2_GetMat() {
    // The first of three rounds. The first material, the second material and the tool wood follow
    // each other, the last two laid out by Step2_NextMaterial when OnManLowMade reports the round
    // before.
    Tutorial_Event(TutorialStep::GetMat2);
    Card* person = LayOut({kPerson}, 0);
    Card* material = LayOut({kFirstMaterial}, 1);
    SetHint(Words::Step2Hint);
    co_await Title(Words::Step2Title);
    ShowDragFinger(PosOf(person), PosOf(material), kDragSeconds);
    ShowPanel(Words::Step2Speech);
}

// half is the stage just reached: 1 lays out the second material with its hint, 2 lays out the
// tool wood with the tool hint and takes the speech away. What was just made stays on the table
// for the 1.2 seconds before the clearing.
ember::Routine TutorialMgr::Step2_NextMaterial(int half) {
    co_await Wait(kNextMaterialDelay);
    if (half == kStep2Tool)
        HidePanel();
    // The product of the last round has to go: step 2 ends on exactly two cards, so one left over
    // would hold it up.
    ClearTable();
    Card* person = LayOut({kPerson}, 0);
    Card* next = LayOut({half == kStep2Tool ? kToolWood : kSecondMaterial}, 1);
    SetHint(half == kStep2Tool ? Words::Step2ToolHint : Words::Step2SecondHint);
    ShowDragFinger(PosOf(person), PosOf(next), kDragSeconds);
}

// ---------------------------------------------------------------------------
// Step 3: selling for gold, buying and opening a card bag
// ---------------------------------------------------------------------------

ember::Routine TutorialMgr::Step3_GoldAndCardBag() {
    Tutorial_Event(TutorialStep::GoldAndCardBag3);
    LayOut({kSoldSecond}, 0);
    Card* first = LayOut({kSoldFirst}, 1);
    LayOut({kGoldBox}, 2);
    SetHint(Words::Step3Hint);
    co_await Title(Words::Step3Title);
    // The table may have changed while the title was up, so the card to sell is looked up again by
    // its id.
    if (Card* c = FirstLive(kSoldFirst))
        first = c;
    ShowSellFinger(PosOf(first), SellAreaPos(), sellEffect, kDragSeconds);
    ShowPanel(Words::Step3Speech);
}

// ---------------------------------------------------------------------------
// Step 4: a monster door releases a monster
// ---------------------------------------------------------------------------

ember::Routine TutorialMgr::Step4_MonsterDoor() {
    Tutorial_Event(TutorialStep::MonsterDoor4);
    // Step 3 can end with its effects and fingers still on screen, so they are cleared away before
    // the door appears.
    sellEffect->SetActive(false);
    cardBagEffect->SetActive(false);
    HideDragFinger();
    HideTapFinger();
    // The late year belongs to this step alone; step 5 starts by setting both values back to 1.
    SetYears(kDoorStepYear, ContentIds::TutorialDoorYear);
    ClearTable();
    LayOut({kPerson}, 0);
    LayOut({kDoor}, 1);
    // No finger here, as there is nothing to drag: the step ends when OnPersonDie reports the
    // person's death.
    co_await Title(Words::Step4Title);
    SetHint(Words::Step4Hint);
    ShowPanel(Words::Step4Speech);
}

// ---------------------------------------------------------------------------
// Step 5: reviving the dead person at the altar, through the gate
// ---------------------------------------------------------------------------

ember::Routine TutorialMgr::Step5_ReviveLife() {
    // Two reports carry this step on: the opening gate brings the mask through
    // OnShowRecoverSDKPanel, and OnPersonRevived then leads to step 6.
    Tutorial_Event(TutorialStep::ReviveLife5);
    SetYears(1, 1);
    ClearTable();
    Card* dead = LayOut({kDeadPerson}, 0);
    Card* altar = LayOut({kAltar}, 1);
    SetHint(Words::Step5Hint);
    co_await Title(Words::Step5Title);
    ShowDragFinger(PosOf(dead), PosOf(altar), kDragSeconds);
    ShowPanel(Words::Step5Speech);
}

void TutorialMgr::OnShowRecoverSDKPanel() {
    if (!isShowing)
        return;
    HideDragFinger();
    HidePanel();
    StartStep(GateMaskCor());
}

// Looks before it waits, so a gate already open costs no frame. After ten frames the waiting ends
// and the mask is shown either way.
ember::Routine TutorialMgr::GateMaskCor() {
    // The gate may open a frame after the revive asks for it.
    for (int i = 0; i < kGateWaitFrames && !(GameSdkPanel::Ins && GameSdkPanel::Ins->IsShowing());
         ++i)
        co_await ember::NextFrame{};
    ShowGateMask();
}

// ---------------------------------------------------------------------------
// Step 9: fighting a monster; step 10: the boss
// ---------------------------------------------------------------------------

ember::Routine TutorialMgr::Step9_KillMonster() {
    Tutorial_Event(TutorialStep::KillMonster9);
    // The idea buttons, the left arrow and the left panel are put back or hidden first, so that
    // nothing from the idea step lies over the fight.
    NormalIdeaButtons();
    if (GameUIMgr::Ins && GameUIMgr::Ins->leftArrowTrans)
        static_cast<ember::Node*>(GameUIMgr::Ins->leftArrowTrans)->SetActive(false);
    if (LeftInfoPanel::Ins)
        LeftInfoPanel::Ins->Hide(false);
    SetYears(1, 1);
    ClearTable();
    Card* person = LayOut({kMagicPerson}, 0);
    Card* monster = LayOut({kFightMonster}, 1);
    SetHint(Words::Step9Hint);
    co_await Title(Words::Step9Title);
    ShowDragFinger(PosOf(person), PosOf(monster), kDragSeconds);
    // The finger shows the way once, while the guides speak on.
    StartStep(HideDragFingerCor(kFightFingerSeconds));
    // The hiding runs beside this routine, not inside it: the second speech comes after 1 second
    // and the finger goes at 1.55, so awaiting it here would delay the speech.
    ShowPanel(Words::Step9Speech);
    co_await Wait(kFightSpeechGap);
    ShowPanel(Words::Step9SecondSpeech);
}

ember::Routine TutorialMgr::HideDragFingerCor(float seconds) {
    co_await Wait(seconds);
    HideDragFinger();
}

ember::Routine TutorialMgr::Step9_Won() {
    ShowPanel(Words::Step9Won);
    co_await Wait(kAfterWinSeconds);
    GotoNextStep(TutorialStep::BossComing10);
}

// The script expects this fight to be lost: the person's death, not a win, leads through
// OnPersonDie to Step10_Lost and the end of the tutorial.
ember::Routine TutorialMgr::Step10_BossComing() {
    Tutorial_Event(TutorialStep::BossComing10);
    SetYears(1, 1);
    ClearTable();
    LayOut({kMagicPerson}, 0);
    LayOut({kBoss}, 1);
    SetHint(Words::Step10Hint);
    co_await Title(Words::Step10Title);
}

ember::Routine TutorialMgr::Step10_Lost() {
    co_await Title(Words::LastTitle);
    GotoNextStep(TutorialStep::Finish11);
}

// ---------------------------------------------------------------------------
// Step 6: combining materials into a magic tool; step 7: learning magic
// ---------------------------------------------------------------------------

ember::Routine TutorialMgr::Step6_MagicTool() {
    Tutorial_Event(TutorialStep::MagicTool6);
    // The gate of step 5 may still be open when the revival is reported, and it would cover the
    // new table.
    if (GameSdkPanel::Ins && GameSdkPanel::Ins->IsShowing())
        GameSdkPanel::Ins->Hide();
    SetYears(1, 1);
    ClearTable();
    Card* wood = LayOut({kToolWood}, 0);
    // Both cards go to the same place, and the one returned is the finger's target. Wood and two
    // of these make three cards, which become a single magic tool when the step is done.
    Card* staffs = LayOut({kSoldFirst, kSoldFirst}, 1);
    SetHint(Words::Step6Hint);
    co_await Title(Words::Step6Title);
    ShowDragFinger(PosOf(wood), PosOf(staffs), kDragSeconds);
    ShowPanel(Words::Step6Speech);
}

// The tool is laid out afresh, so this step does not depend on the one made in step 6. It ends
// when OnCombineNew reports the magic person.
ember::Routine TutorialMgr::Step7_LearnMagic() {
    Tutorial_Event(TutorialStep::LearnMagic7);
    SetYears(1, 1);
    ClearTable();
    Card* person = LayOut({kPerson}, 0);
    Card* tool = LayOut({kMagicTool}, 1);
    SetHint(Words::Step7Hint);
    co_await Title(Words::Step7Title);
    ShowDragFinger(PosOf(person), PosOf(tool), kDragSeconds);
    ShowPanel(Words::Step7Speech);
}

// ---------------------------------------------------------------------------
// Hooks
// ---------------------------------------------------------------------------

void TutorialMgr::OnUpdateCard() {
    if (!isShowing)
        return;
    // Steps 1, 2 and 6 end by what lies on the table, so they are checked at each change of the
    // cards; the other steps move on through reports of their own.
    const int cards = CardCount();
    switch (currentStep) {
        case TutorialStep::GetFood1:
            // The person and three grapes: the year ends in a meal, then step 2.
            if (stepStage_ == 0 && Fed()) {
                // Set before the routine starts, so that further card changes during its seven
                // seconds do not start it a second time.
                stepStage_ = kStepDone;
                StartStep(Step1_Fed());
            }
            break;
        case TutorialStep::GetMat2:
            // The person and the finished tool must be alone. While a third card lies there the
            // count is 3, and a later report decides.
            if (stepStage_ != kStepDone && cards == 2 && LiveCount(kPerson) == 1 &&
                LiveCount(kSoldFirst) == 1) {
                stepStage_ = kStepDone;
                GotoNextStep(TutorialStep::GoldAndCardBag3);
            }
            break;
        case TutorialStep::MagicTool6:
            // One card in all means that the wood and both other cards were used up, not just that
            // a tool exists.
            if (stepStage_ != kStepDone && cards == 1 && LiveCount(kMagicTool) == 1) {
                stepStage_ = kStepDone;
                HidePanel();
                GotoNextStep(TutorialStep::LearnMagic7);
            }
            break;
        default:
            break;
    }
}

// Takes the materials in order: the first counts at stage 0, the second at stage 1, and a repeated
// or early report changes nothing. The stage moves before the routine's delay, so a second report
// within it is ignored. The tool round ends in OnUpdateCard instead.
void TutorialMgr::OnManLowMade(int srcCardId) {
    if (!isShowing || currentStep != TutorialStep::GetMat2)
        return;
    if (srcCardId == kFirstMaterial && stepStage_ == 0) {
        stepStage_ = kStep2SecondMaterial;
        StartStep(Step2_NextMaterial(kStep2SecondMaterial));
    } else if (srcCardId == kSecondMaterial && stepStage_ == kStep2SecondMaterial) {
        stepStage_ = kStep2Tool;
        StartStep(Step2_NextMaterial(kStep2Tool));
    }
}

void TutorialMgr::OnManHighMade(int cardId) {
    if (cardId == kMagicCircle)
        GotoNextStep(TutorialStep::KillMonster9);
}

void TutorialMgr::OnCombineNew(int cardId) {
    if (cardId == kMagicPerson)
        GotoNextStep(TutorialStep::MagicIdea8);
}

void TutorialMgr::OnPersonRevived() {
    GotoNextStep(TutorialStep::MagicTool6, false);
}

// Whatever the step, the player's own move takes the pointing finger away.
void TutorialMgr::OnDoCardAction() {
    if (isShowing)
        HideDragFinger();
}

void TutorialMgr::OnSellAction(int sellId) {
    if (!isShowing || currentStep != TutorialStep::GoldAndCardBag3 || sellId != kSoldFirst)
        return;
    // Points at the second card once the first is sold. If the player sold the second one before,
    // none is left to point at and the finger goes.
    if (Card* second = FirstLive(kSoldSecond))
        ShowDragFinger(second->Position(), SellAreaPos(), kSecondSellSeconds);
    else
        HideDragFinger();
}

// Waits for the exact amount that selling both cards brings, so the sums on the way are passed
// over. The stage keeps the bag from being offered again if the same amount is reported twice.
void TutorialMgr::OnUpdateGoldAmount(int goldAmount) {
    if (!isShowing || currentStep != TutorialStep::GoldAndCardBag3 ||
        goldAmount != ContentIds::TutorialGoldAfterSelling || stepStage_ >= kStep3BagOffered)
        return;
    stepStage_ = kStep3BagOffered;
    sellEffect->SetActive(false);
    CardBagItem* bag = FirstBagItem();
    if (bag)
        bag->ShowTutorialTestOpen();
    // The box CardLifeLogic keeps track of comes first; the search by id is for when it has none.
    Card* box = CardLifeLogic::Ins ? CardLifeLogic::Ins->goldBoxCard.Get() : nullptr;
    if (!box)
        box = FirstLive(kGoldBox);
    // Without a bag there is no target, so the finger is left out, but the speech below still
    // comes.
    if (bag)
        ShowSellFinger(PosOf(box), bag->Position(), cardBagEffect, kBagFingerSeconds);
    actionTips->SetActive(false);
    ShowPanel(Words::Step3BagSpeech);
}

void TutorialMgr::OnBuyCardBag(CardFactory* cardFactoryTrans) {
    if (!isShowing || !cardFactoryTrans)
        return;
    tmpCardFactory = cardFactoryTrans;
    HideDragFinger();
    HidePanel();
    sellEffect->SetActive(false);
    cardBagEffect->SetActive(false);
    // The tap finger takes a UI position, while the drag finger is given card positions as they
    // are, so the place on the table is converted here.
    ShowTapFinger(WorldToUi(cardFactoryTrans->Position()));
}

void TutorialMgr::HideFingerClickAnimation() {
    if (isShowing)
        HideTapFinger();
}

void TutorialMgr::OnBagThrown() {
    if (isShowing && currentStep == TutorialStep::GoldAndCardBag3)
        GotoNextStep(TutorialStep::MonsterDoor4);
}

// True means the tutorial was running when the person died, even in steps where that changes
// nothing. In steps 4 and 10 the death is what the script waits for, and the stage makes a second
// one count for nothing.
bool TutorialMgr::OnPersonDie() {
    if (!isShowing)
        return false;
    HidePanel();
    if (currentStep == TutorialStep::MonsterDoor4 && stepStage_ != kStepDone) {
        stepStage_ = kStepDone;
        GotoNextStep(TutorialStep::ReviveLife5);
    } else if (currentStep == TutorialStep::BossComing10 && stepStage_ != kStepDone) {
        stepStage_ = kStepDone;
        StartStep(Step10_Lost());
    }
    return true;
}

// The stage is set at the first kill, so another during the three seconds of Step9_Won does not
// start it again.
void TutorialMgr::KilledMonster() {
    if (!isShowing || currentStep != TutorialStep::KillMonster9 || stepStage_ == kStepDone)
        return;
    stepStage_ = kStepDone;
    StartStep(Step9_Won());
}

// Returns true outside the tutorial and for the meal of step 1. In any other case the year ran out
// too early, so the current step is started over and false returned: with two grapes gathered, for
// example, Fed() fails and step 1 begins again.
bool TutorialMgr::OnYearEnd() {
    if (!isShowing)
        return true;
    if (currentStep == TutorialStep::GetFood1 && Fed())
        return true;
    GotoNextStep(currentStep, true);
    return false;
}

// Selling during another step could remove a card its script needs, so in the tutorial only step 3
// allows it.
bool TutorialMgr::IsSellingAllowed() const {
    return !isShowing || currentStep == TutorialStep::GoldAndCardBag3;
}

}  // namespace emberdeck
