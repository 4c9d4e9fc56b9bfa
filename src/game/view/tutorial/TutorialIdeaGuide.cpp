// The tutorial's idea step: the player is led click by click through the left
// info panel (the arrow, the idea tab, the magic circle's row, the apply button,
// the close button), each button lifted above the dark overlay in its turn, and
// then makes the magic circle the idea teaches (see TutorialMgr.h).
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/config/ContentIds.h"
#include "game/core/EventClass.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/Button.h"
#include "game/kit/DragScrollView.h"
#include "game/rules/table/Card.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/progress/IdeaDetailPanel.h"
#include "game/view/progress/IdeaItem.h"
#include "game/view/progress/IdeaListView.h"
#include "game/view/progress/LeftInfoPanel.h"
#include "game/view/tutorial/TutorialMgr.h"
#include "game/view/tutorial/TutorialPanel.h"

namespace emberdeck {

namespace {

constexpr int kPerson = SpecialCardId::Person;
constexpr int kIdea = ContentIds::TutorialIdea;
constexpr int kMagicCircle = SpecialCardId::FaZhen;
constexpr int kWood = SpecialCardId::DongQingMu;
constexpr int kSecond = ContentIds::SoldSecond;
constexpr int kFirst = ContentIds::SoldFirst;

namespace Words {
constexpr int Title = 1650, Speech = 1651, MakeSpeech = 1653, Hint = 1654, MakeHint = 1655;
}  // namespace Words

ember::Node* LeftArrow() {
    return GameUIMgr::Ins ? GameUIMgr::Ins->leftArrowTrans : nullptr;
}
ember::Node* IdeaTab() {
    return LeftInfoPanel::Ins ? LeftInfoPanel::Ins->ideaTabBtn : nullptr;
}
// The left info panel's close button that shows: the one beside the idea detail
// panel while that is open, else the panel's own.
ember::Node* CloseButton() {
    LeftInfoPanel* panel = LeftInfoPanel::Ins;
    if (!panel)
        return nullptr;
    if (panel->rightCloseBtn && panel->rightCloseBtn->ActiveSelf())
        return panel->rightCloseBtn;
    return panel->closeBtn;
}
ember::Node* BothCloseButtons(int i) {
    LeftInfoPanel* panel = LeftInfoPanel::Ins;
    if (!panel)
        return nullptr;
    return i == 0 ? static_cast<ember::Node*>(panel->closeBtn) : panel->rightCloseBtn;
}
ember::Node* ApplyButton() {
    return IdeaDetailPanel::Ins ? IdeaDetailPanel::Ins->applyBtn : nullptr;
}

}  // namespace

void TutorialMgr::NormalIdeaButtons() {
    for (ember::Node* b : {LeftArrow(), IdeaTab(), ApplyButton(), BothCloseButtons(0),
                           BothCloseButtons(1), ideaItem.Get()})
        if (b)
            Normal(b);
}

ember::Routine TutorialMgr::Step8_MagicIdea() {
    Tutorial_Event(TutorialStep::MagicIdea8);
    SetYears(1, 1);
    ClearTable();
    HideDragFinger();
    HideTapFinger();
    if (LeftInfoPanel::Ins)
        LeftInfoPanel::Ins->Hide(false);
    NormalIdeaButtons();
    tutorialMaskPanel->SetActive(false);
    if (ember::Node* arrow = LeftArrow())
        arrow->SetActive(true);
    LayOut({kIdea}, 0);
    co_await Title(Words::Title);
    ShowPanel(Words::Speech);
    Highlight(LeftArrow());
    SetHint(Words::Hint);
}

void TutorialMgr::ShowClickIdeaTabBtn() {
    if (!isShowing || !IsHighlighted(LeftArrow()))
        return;
    if (IdeaListView::Ins && IdeaListView::Ins->scrollView)
        IdeaListView::Ins->scrollView->normalizedPosition = {0, 1};
    Normal(LeftArrow());
    // The hint told the player to open the panel; it would cover the panel now.
    actionTips->SetActive(false);
    Highlight(IdeaTab());
    // The magic circle's entry is known for this lesson, so its row can be opened.
    if (CfgMgr::Instance && CfgMgr::Instance->cardTreeCfgDic.ContainsKey(kMagicCircle))
        EventClass::OnUnlockTreeCard.Invoke(kMagicCircle);
}

void TutorialMgr::ShowClickIdeaXiaoFaZhen() {
    if (!isShowing || !IsHighlighted(IdeaTab()))
        return;
    IdeaItem* item = IdeaListView::Ins ? IdeaListView::Ins->FindItem(kMagicCircle) : nullptr;
    Normal(IdeaTab());
    if (!item) {
        // Without the row the lesson cannot go on; the skip button stays the way out.
        ember::Log::Error("TutorialMgr: the idea list has no row for the magic circle");
        return;
    }
    ideaItem = item;
    Highlight(item);
}

void TutorialMgr::ShowClickApplyIdeaBtn() {
    if (!isShowing || !ideaItem || !IsHighlighted(ideaItem.Get()))
        return;
    HidePanel();
    Normal(ideaItem.Get());
    Highlight(ApplyButton());
}

void TutorialMgr::ShowCloseLeftIdeaPanel() {
    if (!isShowing || !IsHighlighted(ApplyButton()))
        return;
    Normal(ApplyButton());
    Highlight(CloseButton());
}

void TutorialMgr::ShowCombineXiaoFaZhen() {
    if (!isShowing || !(IsHighlighted(BothCloseButtons(0)) || IsHighlighted(BothCloseButtons(1))))
        return;
    Normal(BothCloseButtons(0));
    Normal(BothCloseButtons(1));
    tutorialMaskPanel->SetActive(false);
    if (ember::Node* arrow = LeftArrow())
        arrow->SetActive(false);
    ClearTable();
    Card* person = LayOut({kPerson}, 0);
    Card* stack = LayOut({kWood, kSecond, kFirst}, 1);
    SetHint(Words::MakeHint);
    ShowPanel(Words::MakeSpeech);
    if (person && stack)
        ShowDragFinger(person->Position(), stack->Position(), kDragSeconds);
}

}  // namespace emberdeck
