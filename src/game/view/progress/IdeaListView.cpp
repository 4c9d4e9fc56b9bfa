// The idea tab of the left info panel (see IdeaListView.h).
#include "game/view/progress/IdeaListView.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFunc.h"
#include "game/core/EventClass.h"
#include "game/kit/DragScrollView.h"
#include "game/kit/PanelKit.h"
#include "game/rules/tutorial/TutorialWatch.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/progress/CardTreeMap.h"
#include "game/view/progress/IdeaDetailPanel.h"
#include "game/view/progress/IdeaItem.h"

namespace emberdeck {

// Turns the card-tree table into a scrolled column of rows that can be filtered by card class,
// with one row marked as chosen. Build makes the rows; after that a filter only switches them on
// or off, and LayOutRows closes the gaps. A click on a row and a jump from elsewhere both lead to
// the detail panel and to the marker, one node that moves from row to row. Unlock events and table
// reloads change the rows in place, without a rebuild.
IdeaListView* IdeaListView::Ins = nullptr;

namespace {
using ember::Color;
using ember::Vec2;

namespace Words {
constexpr int FilterAll = 129;
constexpr int FilterOther = 130;
}  // namespace Words

// Layout in reference pixels around the view's centre: two rows of three filter
// buttons at the top, the list under them.
constexpr Vec2 kTypeBtnSize{176, 56};
constexpr float kTypeBtnStepX = 184;
constexpr float kTypeBtnTopY = IdeaListView::kSize.y / 2 - 36;
constexpr float kTypeBtnStepY = 64;
constexpr float kTypeFont = 24;
// With a view height of 860 this is 430 - 140 = 290, just under the second button row, whose lower
// edge is 330 - 28 = 302.
constexpr float kListTop = IdeaListView::kSize.y / 2 - 140;
constexpr Vec2 kListSize{540, IdeaListView::kSize.y - 150};
constexpr float kRowStep = 92;
constexpr float kRowMargin = 10;

// The class a filter button shows the name of, or 0 for the two with own words.
constexpr int kTypeClass[kIdeaSelectTypeCount] = {0, 1, 2, 3, 5, 0};

}  // namespace

IdeaListView::IdeaListView() : ember::RectNode("IdeaListView") {
    Ins = this;
    SetSize(kSize);
    // Chosen: a bright amber button with dark ink; the others dark with light ink.
    for (int i = 0; i < kIdeaSelectTypeCount; ++i) {
        typeBtnColors[2 * i] = PanelKit::kButton;
        typeBtnColors[2 * i + 1] = PanelKit::kButtonDark;
    }
    selectTextColor = PanelKit::kInk;
    selectOutlineColor = Color{1, 1, 1, 0.4f};
    normalTextColor = Color{0.96f, 0.92f, 0.84f, 1};
    normalOutlineColor = Color{0, 0, 0, 0.4f};

    for (int i = 0; i < kIdeaSelectTypeCount; ++i) {
        // Index 4, for example, falls in column 1 of row 1: x = (1 - 1) * 184 = 0 and y = 394 - 64
        // = 330.
        const float x = (float(i % 3) - 1) * kTypeBtnStepX;
        const float y = kTypeBtnTopY - float(i / 3) * kTypeBtnStepY;
        const auto t = static_cast<IdeaSelectType>(i);
        typeBtns[i] = PanelKit::Btn(this, "typeBtn" + std::to_string(i), {x, y}, kTypeBtnSize,
                                    typeBtnColors[2 * i + 1], "", kTypeFont,
                                    [this, t] { OnClickIdeaTypeBtn(t); });
        if (auto* label = dynamic_cast<ember::Text*>(typeBtns[i]->FindChild("Label")))
            label->wrap = false;
        filterMirror_.Add(typeBtns[i]);
    }
    filterMirror_.Apply();

    scrollView = AddChild<DragScrollView>("ideaScrollView");
    scrollView->SetSize(kListSize);
    scrollView->SetLocalPosition({0, kListTop - kListSize.y / 2, 0});
    scrollView->color = Color{0, 0, 0, 0.08f};
    scrollView->Content()->SetSize({kListSize.x, kListSize.y});
    ownMarker_ = PanelKit::Img(scrollView, "ideaItemSelectTrans", {0, 0}, IdeaItem::kSize,
                               Color::Clear(), 14);
    static_cast<ember::Image*>(ownMarker_)->outlineColor = PanelKit::kButton;
    static_cast<ember::Image*>(ownMarker_)->outlineWidth = 5;
    ownMarker_->SetActive(false);

    // Both callbacks capture this, so their ids are kept for OnDestroy to unsubscribe them.
    unlockSub_ = EventClass::OnUnlockTreeCard.Add([this](int id) { OnUpdateShowIdeaItem(id); });
    reloadSub_ = EventClass::OnFinishLoadCfgs.Add([this] { OnLanguageChanged(); });
    IdeaDetailPanel::pickTreeCard = [this](int treeCardId) { OnClickCardTreeItem(treeCardId); };
}

// A newer view has already put itself in Ins and in the pick callback, so an older one being
// destroyed must leave both alone; hence the check.
IdeaListView::~IdeaListView() {
    OnDestroy();
    if (Ins == this) {
        Ins = nullptr;
        IdeaDetailPanel::pickTreeCard = nullptr;
    }
}

// Zeroing the ids makes a second call harmless, which matters because the destructor calls this
// again.
void IdeaListView::OnDestroy() {
    if (unlockSub_)
        EventClass::OnUnlockTreeCard.Remove(unlockSub_);
    if (reloadSub_)
        EventClass::OnFinishLoadCfgs.Remove(reloadSub_);
    unlockSub_ = reloadSub_ = 0;
}

// Looked up on each call instead of stored, so a marker lent by the detail panel after
// construction is still used.
ember::RectNode* IdeaListView::Marker() {
    if (IdeaDetailPanel::rowMarker)
        return IdeaDetailPanel::rowMarker;
    return ownMarker_;
}

bool IdeaListView::IsUnlocked(int treeCardId) const {
    return LocalDataMgr::Ins && LocalDataMgr::Ins->ideasData.IsUnlockCardTree(treeCardId);
}

void IdeaListView::Build() {
    // The marker may sit on a row about to go: it goes back under the list first.
    if (ember::RectNode* marker = Marker()) {
        marker->SetParent(scrollView, false);
        marker->SetActive(false);
    }
    ember::World* world = GetWorld();
    for (IdeaItem* item : ideaItemList)
        if (world && !item->IsDestroyed())
            world->Destroy(item);
    // The list must be empty before the filter call below, which walks it and would otherwise
    // touch rows just destroyed. That call therefore lays out nothing, and the new rows are placed
    // by the LayOutRows at the end.
    ideaItemList.clear();
    RefreshTypeLabels();
    OnClickIdeaTypeBtn(IdeaSelectType::All);
    CfgMgr* cfg = CfgMgr::Instance;
    if (!cfg)
        return;
    for (const auto& [entryId, entry] : cfg->cardTreeCfgDic) {
        // A tree entry and its card share one id, so the same key finds the card here and the
        // unlock state below.
        auto card = cfg->cardCfgDic.Find(entryId);
        if (!card) {
            ember::Log::Error("异常：the card tree entry " + std::to_string(entryId) +
                              " names no card; the idea list skips it");
            continue;
        }
        auto* item = scrollView->Content()->AddChild<IdeaItem>(card, IsUnlocked(entryId));
        item->onClick = [this, item] { OnClickIdeaItem(item); };
        ideaItemList.push_back(item);
    }
    LayOutRows();
}

void IdeaListView::RefreshTypeLabels() {
    CfgMgr* cfg = CfgMgr::Instance;
    for (int i = 0; i < kIdeaSelectTypeCount; ++i) {
        auto* label = dynamic_cast<ember::Text*>(typeBtns[i]->FindChild("Label"));
        if (!label)
            continue;
        if (i == int(IdeaSelectType::All)) {
            label->text = CommonFunc::UIWord(Words::FilterAll);
        } else if (i == int(IdeaSelectType::Other)) {
            label->text = CommonFunc::UIWord(Words::FilterOther);
        } else {
            // Filter index and class number differ for food: index 4 maps to class 5, because
            // class 4 is Idea, which is listed under Other. A class not found leaves the button
            // blank.
            auto cls = cfg ? cfg->cardClassCfgDic.Find(kTypeClass[i]) : nullptr;
            label->text = cls ? cls->Name : "";
        }
    }
}

void IdeaListView::OnClickIdeaTypeBtn(IdeaSelectType t) {
    selectType = t;
    for (int i = 0; i < kIdeaSelectTypeCount; ++i) {
        const bool chosen = i == int(t);
        typeBtns[i]->color = typeBtnColors[chosen ? 2 * i : 2 * i + 1];
        if (auto* label = dynamic_cast<ember::Text*>(typeBtns[i]->FindChild("Label"))) {
            label->color = chosen ? selectTextColor : normalTextColor;
            label->outlineColor = chosen ? selectOutlineColor : normalOutlineColor;
            label->outlineWidth = 2;
        }
    }
    // The chosen row may be filtered out, so any change of filter drops the visible selection.
    // Callers that want a row marked must do so afterwards.
    if (ember::RectNode* marker = Marker())
        marker->SetActive(false);
    for (IdeaItem* item : ideaItemList)
        item->SetActive(item->cardConfig && PassesIdeaFilter(item->cardConfig->Class, t));
    LayOutRows();
}

void IdeaListView::LayOutRows() {
    int shown = 0;
    for (IdeaItem* item : ideaItemList) {
        if (!item->ActiveSelf())
            continue;
        // Only active rows advance the count, so a filtered list has no holes. The first row's
        // centre is at x = 10 + 260 = 270, y = -46, and the second's at y = -138.
        item->SetLocalPosition(
            {kRowMargin + IdeaItem::kSize.x / 2, -(kRowStep * float(shown) + kRowStep / 2), 0});
        ++shown;
    }
    // The content is never shorter than the 710 high view: 7 rows need 644 and get 710, while 8
    // rows get 736 and can scroll.
    const float height = std::max(kListSize.y, kRowStep * float(shown));
    scrollView->Content()->SetSize({kListSize.x, height});
    scrollView->ClampContent();
}

void IdeaListView::PutMarkerOn(IdeaItem* item) {
    ember::RectNode* marker = Marker();
    if (!marker || !item)
        return;
    // As a child of the row, the marker scrolls and hides with it. This is also why Build takes it
    // back before destroying rows.
    marker->SetParent(item->selectTrans, false);
    marker->SetLocalPosition({0, 0, 0});
    marker->SetSize({IdeaItem::kSize.x + 8, IdeaItem::kSize.y + 8});  // a frame round the row
    marker->SetActive(true);
}

void IdeaListView::OnClickIdeaItem(IdeaItem* item) {
    if (!item || !item->cardConfig)
        return;
    if (CardTreeMap::Ins)
        CardTreeMap::Ins->ClearTmp();
    if (IdeaDetailPanel::Ins)
        IdeaDetailPanel::Ins->Show(item->cardConfig, item->isGotIdea, true);
    PutMarkerOn(item);
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->ShowClickApplyIdeaBtn();
}

IdeaItem* IdeaListView::FindItem(int treeCardId) const {
    for (IdeaItem* item : ideaItemList)
        if (item->cardConfig && item->cardConfig->id == treeCardId)
            return item;
    return nullptr;
}

// Switching to All comes first for two reasons: the target row might be filtered out, and the
// switch hides the marker, which would undo PutMarkerOn if it ran later.
void IdeaListView::OnClickCardTreeItem(int treeCardId) {
    CfgMgr* cfg = CfgMgr::Instance;
    if (!cfg || !cfg->cardTreeCfgDic.ContainsKey(treeCardId))
        return;
    if (CardTreeMap::Ins)
        CardTreeMap::Ins->ClearTmp();
    OnClickIdeaTypeBtn(IdeaSelectType::All);
    size_t n = 0;
    const size_t c = cfg->cardTreeCfgDic.size();
    // n is the entry's place in the table counted from 1. In a table of 10, the entry at index 3
    // gives n = 4 and a position of 1 - 0.4 = 0.6; the last entry gives 0. The ContainsKey check
    // above means c is at least 1.
    for (size_t i = 0; i < c; ++i)
        if (cfg->cardTreeCfgDic.at(i).first == treeCardId)
            n = i + 1;
    scrollView->normalizedPosition.y = 1.0f - float(n) / float(c);
    scrollView->ClampContent();
    IdeaItem* item = FindItem(treeCardId);
    // An entry whose card was missing has no row; the null is ignored and the marker stays hidden.
    PutMarkerOn(item);
    auto card = cfg->cardCfgDic.Find(treeCardId);
    if (IdeaDetailPanel::Ins && card)
        IdeaDetailPanel::Ins->Show(card, IsUnlocked(treeCardId), true);
}

void IdeaListView::RefreshStates() {
    for (IdeaItem* item : ideaItemList)
        if (item->cardConfig && !item->isGotIdea && IsUnlocked(item->cardConfig->id))
            item->Show(true);
}

void IdeaListView::OnLanguageChanged() {
    RefreshTypeLabels();
    filterMirror_.Apply();
    CfgMgr* cfg = CfgMgr::Instance;
    if (!cfg)
        return;
    // The rows keep their place, filter and selection; only their records and names change.
    for (IdeaItem* item : ideaItemList) {
        if (!item->cardConfig)
            continue;
        // If the new tables lack the card, the row keeps its old record, which its shared pointer
        // holds alive.
        if (auto fresh = cfg->cardCfgDic.Find(item->cardConfig->id))
            item->cardConfig = std::move(fresh);
        item->Show(item->isGotIdea);
    }
}

// Does nothing for an id without a row, or for a row already known, so repeated events are
// harmless.
void IdeaListView::OnUpdateShowIdeaItem(int ideaId) {
    IdeaItem* item = FindItem(ideaId);
    if (item && !item->isGotIdea)
        item->Show(true);
}

}  // namespace emberdeck
