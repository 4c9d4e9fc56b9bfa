// The idea detail panel (see IdeaDetailPanel.h).
#include "game/view/progress/IdeaDetailPanel.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFunc.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/kit/Button.h"
#include "game/kit/CardPicture.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/tutorial/TutorialWatch.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/StorePanel.h"
#include "game/view/progress/CardTreeItem.h"
#include "game/view/progress/CardTreeMap.h"
#include "game/view/progress/CardTreeText.h"

namespace emberdeck {

// Shows one card entry either as known, with its map, text and parent icons, or as unknown, with
// the ways to unlock it. Build makes both halves once and Show switches between them, keeping the
// entry in curCfg for the button handlers. Both ways of unlocking end in UnlockEntry, which saves
// the id and raises an event; the panel hears that event itself and redraws the entry as known.
// Other views are reached through static callbacks, which may be empty and are tested before each
// call.
IdeaDetailPanel* IdeaDetailPanel::Ins = nullptr;
std::function<void(bool)> IdeaDetailPanel::shownChanged;
std::function<void(int)> IdeaDetailPanel::pickTreeCard;
ember::RectNode* IdeaDetailPanel::rowMarker = nullptr;
std::function<void(const CardTreeCfg*)> IdeaDetailPanel::pinnedChanged;

namespace {
using ember::Color;
using ember::Vec2;

namespace Words {
// Word ids rather than texts: PanelKit::Word and CommonFunc::UIWord take them.
constexpr int PinToTable = 126;
constexpr int UsedToMake = 128;
constexpr int StillUnknown = 131;
constexpr int SellPrice = 132;
constexpr int Food = 133;
constexpr int Recipe = 134;
constexpr int WatchAd = 121;
constexpr int PayStones = 122;
}  // namespace Words

// ---- layout in reference pixels; the plate's children from its centre ----
constexpr Vec2 kPlatePos{1180, 520};  // right of the left info panel
constexpr Vec2 kPlateSize{1020, 880};
constexpr Vec2 kTitlePos{0, 395};
constexpr Vec2 kTitleSize{800, 56};
constexpr float kTitleFont = 40;
constexpr Vec2 kCloseBtnPos{462, 392};
constexpr Vec2 kCloseBtnSize{64, 64};
// The known entry.
constexpr Vec2 kMapAreaPos{0, 140};
constexpr Vec2 kMapAreaSize{980, 440};
// Kept free on each side of the map area, which leaves 952 by 412 pixels for the tree in
// FitTreeMap.
constexpr float kMapMargin = 14;
// The map's slots in the panel: wide enough for a leaf's "name*count".
constexpr Vec2 kMapItemSize{160, 150};
constexpr Vec2 kDescPos{0, -172};
constexpr Vec2 kDescSize{960, 160};
constexpr float kDescFont = 26;
constexpr float kParentY = -294;
constexpr Vec2 kParentLabelSize{196, 44};  // ends clear of the first icon
constexpr float kParentLabelX = -375;
constexpr float kParentIconX0 = -230;
// Icons are 66 wide, so a step of 78 leaves gaps of 12. The ninth is centred at -230 + 8 * 78 =
// 394 and ends at 427, inside the plate's half width of 510.
constexpr float kParentIconStep = 78;
constexpr Vec2 kParentIconSize{66, 66};
constexpr int kParentIconsShown = 9;  // the row holds nine; an entry rarely has more
constexpr Vec2 kApplyPos{0, -386};
constexpr Vec2 kApplySize{420, 68};
constexpr Vec2 kCheckBoxPos{-170, 0};
constexpr Vec2 kCheckBoxSize{44, 44};
constexpr float kButtonFont = 28;
// The unknown entry.
constexpr Vec2 kLockTipsPos{0, 210};
constexpr Vec2 kLockTipsSize{880, 140};
constexpr float kLockTipsFont = 32;
constexpr Vec2 kStoneAmountPos{-40, 50};
constexpr Vec2 kStoneAmountSize{260, 60};
constexpr Vec2 kAddStonePos{160, 50};
constexpr Vec2 kAddStoneSize{60, 56};
constexpr Vec2 kAdBtnPos{-220, -120};
constexpr Vec2 kStoneBtnPos{220, -120};
constexpr Vec2 kUnlockBtnSize{380, 100};
constexpr Vec2 kPricePos{0, -24};
constexpr Color kMapBack{0.30f, 0.24f, 0.18f, 1};
constexpr Color kStoneColor{0.55f, 0.42f, 0.85f, 1};

// Returns the label so that a caller with room for one line only can turn wrapping off again, as
// the button captions do.
ember::Text* WordLabel(ember::Node* parent, const char* name, int wordId, Vec2 pos, Vec2 size,
                       float font, Color color = PanelKit::kInk) {
    // These words may take a second line.
    auto* t = PanelKit::Word(parent, name, wordId, pos, size, font, color);
    t->wrap = true;
    return t;
}

}  // namespace

// Build comes before the subscriptions because the handlers write to the widgets it makes. Only
// root is hidden at the end, not the panel node, and the handlers stay subscribed while nothing is
// shown.
IdeaDetailPanel::IdeaDetailPanel() : ember::RectNode("IdeaDetailPanel") {
    Ins = this;
    SetPivot({0, 0});
    SetSize(PanelKit::kScreen);
    Build();
    unlockSub_ = EventClass::OnUnlockTreeCard.Add([this](int id) { OnUnlockTreeCard(id); });
    stoneSub_ = EventClass::OnUpdateMagicStone.Add([this] { OnUpdateMagicStone(); });
    // Read again in another language: the shown entry is shown again in it.
    reloadSub_ = EventClass::OnFinishLoadCfgs.Add([this] {
        // curCfg still points to the card read before the reload, so the card is looked up again
        // by id. Whether it is known is taken from the half now showing. If the id is no longer
        // found, the panel stays as it is.
        if (!IsShown() || !curCfg || !CfgMgr::Instance)
            return;
        if (auto fresh = CfgMgr::Instance->cardCfgDic.Find(curCfg->id))
            Show(fresh, gotRoot->ActiveSelf(), false);
    });
    root->SetActive(false);
}

IdeaDetailPanel::~IdeaDetailPanel() {
    OnDestroy();
    if (Ins == this)
        Ins = nullptr;
}

// The handlers capture this, so they must be removed before the panel goes. Setting the ids to 0
// makes a second call do nothing, which matters because the destructor calls this as well.
void IdeaDetailPanel::OnDestroy() {
    if (unlockSub_)
        EventClass::OnUnlockTreeCard.Remove(unlockSub_);
    if (stoneSub_)
        EventClass::OnUpdateMagicStone.Remove(stoneSub_);
    if (reloadSub_)
        EventClass::OnFinishLoadCfgs.Remove(reloadSub_);
    unlockSub_ = stoneSub_ = reloadSub_ = 0;
}

// gotRoot and lockRoot cover the same plate area, so only one of them may be active at a time;
// Show sees to that.
void IdeaDetailPanel::Build() {
    root = PanelKit::Plate(this, "root", kPlatePos, kPlateSize);
    titleText = PanelKit::Label(root, "titleText", kTitlePos, kTitleSize, kTitleFont);
    titleText->bold = true;
    titleText->wrap = false;
    closeBtn = PanelKit::Btn(
        root, "closeBtn", kCloseBtnPos, kCloseBtnSize, PanelKit::kButtonDark, "✖", 30,
        [this] { OnClickCloseBtn(); }, Color::White());

    gotRoot = PanelKit::Rect(root, "gotRoot", {0, 0}, kPlateSize);
    treeMapArea = PanelKit::Img(gotRoot, "treeMapArea", kMapAreaPos, kMapAreaSize, kMapBack, 16);
    cardTreeMap = treeMapArea->AddChild<CardTreeMap>();
    cardTreeMap->itemSize = kMapItemSize;
    // Reads pickTreeCard at the moment of the click, so the idea list may be made after this panel
    // or go before it.
    cardTreeMap->onPickCard = [](int cardId) {
        if (pickTreeCard)
            pickTreeCard(cardId);
    };
    descText = PanelKit::Label(gotRoot, "descText", kDescPos, kDescSize, kDescFont);
    descText->align = ember::TextAlign::Left;
    descText->valign = ember::TextVAlign::Top;
    parentRoot = PanelKit::Rect(gotRoot, "parentRoot", {0, kParentY}, {kPlateSize.x, 80});
    auto* usedIn = WordLabel(parentRoot, "usedToMake", Words::UsedToMake, {kParentLabelX, 0},
                             kParentLabelSize, kButtonFont);
    usedIn->wrap = false;
    parentIconRoot = PanelKit::Rect(parentRoot, "parentIconRoot", {0, 0}, {kPlateSize.x, 80});
    // The button's own caption stays empty; the text is a separate label, shifted right to leave
    // room for the check box.
    applyBtn = PanelKit::Btn(gotRoot, "applyBtn", kApplyPos, kApplySize, PanelKit::kButton, "",
                             kButtonFont, [this] { OnClickApplyBtn(); });
    auto* box = PanelKit::Img(applyBtn, "checkBox", kCheckBoxPos, kCheckBoxSize, Color::White(), 8);
    box->outlineColor = PanelKit::kPlateEdge;
    box->outlineWidth = 3;
    // The mark is a node of its own whose active state doubles as the toggle's state:
    // OnClickApplyBtn reads it back.
    applyCheckMark =
        PanelKit::Label(box, "checkMark", {0, 0}, kCheckBoxSize, 34, PanelKit::kInk, "✔");
    auto* pin = WordLabel(applyBtn, "applyLabel", Words::PinToTable, {30, 0},
                          {kApplySize.x - 100, kApplySize.y}, kButtonFont);
    pin->wrap = false;

    lockRoot = PanelKit::Rect(root, "lockRoot", {0, 0}, kPlateSize);
    WordLabel(lockRoot, "lockTips", Words::StillUnknown, kLockTipsPos, kLockTipsSize,
              kLockTipsFont);
    // The stones the player has, light on a dark pill (the stone keeps its colours).
    PanelKit::Img(lockRoot, "stoneAmountBack", kStoneAmountPos, kStoneAmountSize,
                  PanelKit::kButtonDark, kStoneAmountSize.y / 2);
    // Starts empty; OnUpdateMagicStone fills it when an unknown entry is shown or the stone count
    // changes.
    stoneAmountText = PanelKit::Label(lockRoot, "stoneAmountText", kStoneAmountPos,
                                      kStoneAmountSize, 36, Color::White(), "");
    stoneAmountText->wrap = false;
    addStoneBtn = PanelKit::Btn(
        lockRoot, "addStoneBtn", kAddStonePos, kAddStoneSize, kStoneColor, "+", 40,
        [this] { OnClickAddStoneBtn(); }, Color::White());
    adBtn = PanelKit::Btn(lockRoot, "adBtn", kAdBtnPos, kUnlockBtnSize, PanelKit::kGreen, "",
                          kButtonFont, [this] { OnClickAdBtn(); });
    auto* adWord = WordLabel(adBtn, "adLabel", Words::WatchAd, {0, 0}, kUnlockBtnSize, kButtonFont,
                             Color::White());
    adWord->wrap = false;
    stoneBtn = PanelKit::Btn(lockRoot, "stoneBtn", kStoneBtnPos, kUnlockBtnSize, kStoneColor, "",
                             kButtonFont, [this] { OnClickStoneBtn(); });
    stoneBtn->clickSound = Button::ClickSound::Stone;
    auto* payWord = WordLabel(stoneBtn, "stoneLabel", Words::PayStones, {0, 18},
                              {kUnlockBtnSize.x, 44}, kButtonFont, Color::White());
    payWord->wrap = false;
    stonePriceText = PanelKit::Label(stoneBtn, "stonePriceText", kPricePos, {kUnlockBtnSize.x, 40},
                                     kButtonFont, Color::White());
    stonePriceText->text =
        std::string(PanelKit::kStone) + " " + std::to_string(GameConst::UnlockIdeaCostStone);
}

// Asks about the whole hierarchy, so a hidden ancestor counts as not shown. Show and Hide test
// root's own flag instead, which tells only whether the panel itself was opened.
bool IdeaDetailPanel::IsShown() const {
    return root && root->ActiveInHierarchy();
}

// Builds up to three parts: the recipe line, a line with price and food, and the description. A
// value of 0 or less is left out, and with neither value the middle line goes too, so no blank
// line appears. A card without a tree entry has its plain name as the recipe.
std::string IdeaDetailPanel::LongDesc(const CardCfg& cfg) {
    const std::string recipe = [&] {
        auto tree = CfgMgr::Instance ? CfgMgr::Instance->cardTreeCfgDic.Find(cfg.id) : nullptr;
        return tree ? CommonFunc::GetCardTreeChildrenStr(*tree) : cfg.Name;
    }();
    std::string extra;
    if (cfg.SellGold > 0)
        extra = CommonFunc::Labelled(CommonFunc::UIWord(Words::SellPrice),
                                     std::to_string(cfg.SellGold));
    if (cfg.ProvideFood > 0) {
        const std::string food =
            CommonFunc::Labelled(CommonFunc::UIWord(Words::Food), std::to_string(cfg.ProvideFood));
        extra = extra.empty() ? food : extra + "    " + food;
    }
    const std::string head = CommonFunc::Labelled(CommonFunc::UIWord(Words::Recipe), recipe) + "\n";
    return extra.empty() ? head + cfg.Desc : head + extra + "\n" + cfg.Desc;
}

// A null cfg changes nothing, so the entry shown before stays. The call may be repeated while the
// panel is open, which is how an unlock or a language reload refreshes it.
void IdeaDetailPanel::Show(std::shared_ptr<const CardCfg> cfg, bool isGot, bool isFromClickUI) {
    if (!cfg)
        return;
    curCfg = std::move(cfg);
    const CardCfg& c = *curCfg;
    // Must be tested before root is activated below: the ad is asked for only when a click opens a
    // closed panel, not when the player moves from one entry to another.
    if (isFromClickUI && !root->ActiveSelf() && ADSdkManager::Instance)
        ADSdkManager::Instance->ShowRightNativeAD();
    if (shownChanged)
        shownChanged(true);
    root->SetActive(true);
    titleText->text = isGot ? c.Name : "???";
    gotRoot->SetActive(isGot);
    lockRoot->SetActive(!isGot);
    if (isGot) {
        cardTreeMap->ShowTreeMap(c.id);
        FitTreeMap();
        descText->text = LongDesc(c);
    } else {
        // The unknown half has one changing text, the stone count, so it is brought up to date
        // here.
        OnUpdateMagicStone();
    }
    // The saved data decides the mark, so it is right for the new entry whatever the last one left
    // there.
    applyCheckMark->SetActive(LocalDataMgr::Ins && LocalDataMgr::Ins->IsApplyedIdeaToDesk(c.id));
    if (isGot) {
        // Without a tree entry an empty list is passed on, so that icons of the previous entry are
        // still removed and the row is hidden.
        auto tree = CfgMgr::Instance ? CfgMgr::Instance->cardTreeCfgDic.Find(c.id) : nullptr;
        ShowParents(tree ? tree->ParentCardsIdList : std::vector<int>{});
    }
}

// Rebuilds the row from nothing on each call. The old icons are destroyed before the list is
// cleared, since the list is the panel's record of them, and its size then serves as the next free
// place.
void IdeaDetailPanel::ShowParents(const std::vector<int>& parents) {
    ember::World* world = GetWorld();
    for (Button* icon : parentIcons)
        if (world && !icon->IsDestroyed())
            world->Destroy(icon);
    parentIcons.clear();
    for (int cardId : parents) {
        // Parents after the ninth are left out without a sign.
        if (int(parentIcons.size()) >= kParentIconsShown)
            break;
        // The first icon is at -230, the third at -230 + 2 * 78 = -74.
        const float x = kParentIconX0 + kParentIconStep * float(parentIcons.size());
        auto* icon = PanelKit::Btn(parentIconRoot, std::to_string(cardId), {x, 0}, kParentIconSize,
                                   Color{0.99f, 0.97f, 0.9f, 1}, "", 20, [cardId] {
                                       if (pickTreeCard)
                                           pickTreeCard(cardId);
                                   });
        auto* picture = PanelKit::Img(
            icon, "icon", {0, 0}, {kParentIconSize.x - 10, kParentIconSize.y - 10}, Color::White());
        CardPicture::Apply(*picture, cardId, CommonFunc::CardName(cardId));
        parentIcons.push_back(icon);
    }
    // A card nothing is made from has no row to show.
    parentRoot->SetActive(!parentIcons.empty());
}

// Scales and moves the map so that the whole tree fits its area. It must run after ShowTreeMap,
// since it measures the placed items. Without a tree the old scale and position stay.
void IdeaDetailPanel::FitTreeMap() {
    CardTreeMap& map = *cardTreeMap;
    if (!map.rootNode) {
        return;
    }
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (CardTreeNode* node : map.Nodes()) {
        const ember::Vec3 p = map.ItemPosition(*node);
        // A leaf counts with its label's half width, 75, an inner node with its icon's, 36. An
        // inner name wider than the icon is therefore not part of the measured width.
        const float half = node->Children.empty() ? CardTreeItem::kLeafNameSize.x / 2
                                                  : CardTreeItem::kIconSize.x / 2;
        const float top = p.y + CardTreeItem::kIconSize.y / 2;
        // The inner name's lower edge, 98.29 below the icon's centre, is used for leaves too,
        // although their label ends at 71.
        const float bottom =
            p.y + CardTreeItem::kInnerNamePos.y - CardTreeItem::kInnerNameSize.y / 2;
        // Starts the box at the first node instead of at 0, so the origin counts only if a node
        // covers it.
        if (first) {
            minX = p.x - half, maxX = p.x + half, maxY = top, minY = bottom;
            first = false;
        }
        minX = std::min(minX, p.x - half);
        maxX = std::max(maxX, p.x + half);
        maxY = std::max(maxY, top);
        minY = std::min(minY, bottom);
    }
    const float w = std::max(1.0f, maxX - minX), h = std::max(1.0f, maxY - minY);
    // The tightest limit wins, and 1 keeps small trees from being enlarged. With the panel's level
    // height of 150, a tree four levels deep is 36 + 450 + 98.29 = 584.29 high, so its scale is at
    // most 412 / 584.29, about 0.71.
    const float s = std::min(
        {1.0f, (kMapAreaSize.x - 2 * kMapMargin) / w, (kMapAreaSize.y - 2 * kMapMargin) / h});
    map.SetLocalScale({s, s, 1});
    // Centred across, hanging from the top; a small tree stays near the top too.
    map.SetLocalPosition({-s * (minX + maxX) / 2, kMapAreaSize.y / 2 - kMapMargin - s * maxY, 0});
}

// The earlier state is read before root is switched off, so a second call neither reports the
// change nor hides the ad again. The row marker and the map are cleared either way, while curCfg
// is kept.
void IdeaDetailPanel::Hide() {
    const bool wasShown = root->ActiveSelf();
    root->SetActive(false);
    if (wasShown && shownChanged)
        shownChanged(false);
    if (rowMarker)
        rowMarker->SetActive(false);
    cardTreeMap->ClearTmp();
    if (wasShown && ADSdkManager::Instance)
        ADSdkManager::Instance->HideRightNativeAD();
}

void IdeaDetailPanel::OnClickCloseBtn() {
    Hide();
}

// Flips the pin of the shown entry: first the mark, then the saved state, then the HUD through
// pinnedChanged.
void IdeaDetailPanel::OnClickApplyBtn() {
    if (!curCfg)
        return;
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->ShowCloseLeftIdeaPanel();
    const bool wasOn = applyCheckMark->ActiveSelf();
    applyCheckMark->SetActive(!wasOn);
    if (LocalDataMgr::Ins)
        LocalDataMgr::Ins->SetApplyIdeaToDesk(curCfg->id, !wasOn);
    if (wasOn) {
        // Null tells the HUD that no recipe is pinned. The return keeps an unpin from reaching
        // TaskMgr, which hears only of pins.
        if (pinnedChanged)
            pinnedChanged(nullptr);
        return;
    }
    auto tree = CfgMgr::Instance ? CfgMgr::Instance->cardTreeCfgDic.Find(curCfg->id) : nullptr;
    // The pointer is borrowed from tree, which holds the entry for the length of this call. It is
    // null when the card has no tree entry.
    if (pinnedChanged)
        pinnedChanged(tree.get());
    if (TaskMgr::Ins)
        TaskMgr::Ins->ApplyIdeaToDesk();
}

void IdeaDetailPanel::OnClickAdBtn() {
    if (!curCfg)
        return;
    // The host answers on its own thread: the unlock or the notice waits for the
    // main thread. The entry is the one shown when the ad was asked for.
    const int entryId = curCfg->id;
    // Reported on the click, before it is known whether the ad will be watched to the end.
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::UnlockIdeaByAd);
    ADSdkManager::ShowRewardADForPanel([entryId] {
        // Goes through Ins rather than a captured this, as the panel may be gone when the answer
        // comes. UnlockEntry gets the remembered id because curCfg may have changed by then.
        if (IdeaDetailPanel::Ins)
            IdeaDetailPanel::Ins->UnlockEntry(entryId);
    });
}

// Without a shown entry, the save data or enough stones, nothing is taken and nothing unlocked.
// The price is deducted before Unlock, so listeners to the unlock event see the reduced amount.
void IdeaDetailPanel::OnClickStoneBtn() {
    LocalDataMgr* local = LocalDataMgr::Ins;
    if (!curCfg || !local)
        return;
    if (!StorePanel::EnoughStones(GameConst::UnlockIdeaCostStone))
        return;
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::UnlockIdeaByStone);
    local->AddMagicStoneAmount(-GameConst::UnlockIdeaCostStone);
    Unlock();
}

void IdeaDetailPanel::OnClickAddStoneBtn() {
    if (StorePanel::Ins)
        StorePanel::Ins->Show();
}

void IdeaDetailPanel::Unlock() {
    if (curCfg)
        UnlockEntry(curCfg->id);
}

// Saves before raising the event, so a listener that reads the saved ideas already finds this one.
// The panel is not redrawn here directly; that comes through OnUnlockTreeCard.
void IdeaDetailPanel::UnlockEntry(int id) {
    if (LocalDataMgr::Ins)
        LocalDataMgr::Ins->ideasData.AppendTreeCard(id);
    EventClass::OnUnlockTreeCard.Invoke(id);
}

// An unlock of another entry leaves the panel alone, for instance when an ad's answer arrives
// after the player has moved on. Show takes its argument by value, so passing curCfg while it is
// being replaced does no harm.
void IdeaDetailPanel::OnUnlockTreeCard(int treeCardId) {
    if (IsShown() && curCfg && curCfg->id == treeCardId)
        Show(curCfg, true, false);
}

// Runs on the stone event and from Show, and writes the text even while the panel is hidden.
// Without save data the count reads 0.
void IdeaDetailPanel::OnUpdateMagicStone() {
    const int stones = LocalDataMgr::Ins ? LocalDataMgr::Ins->GetMagicStoneAmount() : 0;
    stoneAmountText->text = std::string(PanelKit::kStone) + " " + std::to_string(stones);
}

}  // namespace emberdeck
