// One card bag of the top row (see CardBagItem.h).
#include "game/rules/economy/CardBagItem.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CardBagCfg.h"
#include "game/core/EventClass.h"
#include "game/kit/CardPicture.h"
#include "game/kit/EffectMgr.h"
#include "game/kit/PanelKit.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

namespace {
// In top-row units (the row's canvas has the cards' scale).
constexpr ember::Vec2 kSize{200, 172};
constexpr ember::Color kOpenFace{0.55f, 0.36f, 0.62f, 1};  // a cloth bag
constexpr ember::Color kLockFace{0.45f, 0.42f, 0.40f, 1};
constexpr ember::Color kText = ember::Color::White();
constexpr ember::Vec2 kIconPos{0, 4};
constexpr ember::Vec2 kIconSize{70, 70};
constexpr ember::Vec2 kNamePos{0, 56};
constexpr ember::Vec2 kNameSize{190, 44};
constexpr float kNameFont = 22;
constexpr ember::Vec2 kGoldPos{0, -56};
constexpr ember::Vec2 kGoldSize{190, 44};
constexpr float kGoldFont = 30;
constexpr float kLockFont = 80;
}  // namespace

// Both faces are built once and kept; ShowLook later only switches which of them is active. Name,
// icon and price hang under the open face, so they vanish with it when the bag is locked.
CardBagItem::CardBagItem() : ember::RectNode("CardBagItem") {
    SetSize(kSize);
    scaleAni.SetTarget(this);
    auto* open = PanelKit::Img(this, "openObj", {0, 0}, kSize, kOpenFace, 28);
    open->outlineColor = PanelKit::kPlateEdge;
    open->outlineWidth = 5;
    openObj = open;
    iconImage = PanelKit::Img(open, "icon", kIconPos, kIconSize, ember::Color::White());
    nameText = PanelKit::Label(open, "nameText", kNamePos, kNameSize, kNameFont, kText);
    nameText->bold = true;
    nameText->wrap = false;  // one line over the icon, whatever the language
    goldText = PanelKit::Label(open, "goldText", kGoldPos, kGoldSize, kGoldFont, kText);
    goldText->bold = true;

    auto* lock = PanelKit::Img(this, "lockObj", {0, 0}, kSize, kLockFace, 28);
    lock->outlineColor = PanelKit::kPlateEdge;
    lock->outlineWidth = 5;
    lockObj = lock;
    PanelKit::Label(lock, "icon", {0, 0}, kSize, kLockFont, kText, "🔒");
    // Starts locked, in step with isOpened being false, until InitShow decides.
    open->SetActive(false);

    sub_ = EventClass::OnTaskFinished.Add([this](int taskId) { OnTaskFinished(taskId); });
}

CardBagItem::~CardBagItem() {
    // The handler captures this, so it must not outlive the item.
    EventClass::OnTaskFinished.Remove(sub_);
}

// Without save data the count is 0, so only bags that ask for no tasks would be open.
int CardBagItem::FinishedTaskAmount() {
    return LocalDataMgr::Ins ? int(LocalDataMgr::Ins->tasksData.finishTaskIdList.ids.size()) : 0;
}

// A null record gives id 0 and a locked bag. Otherwise the bag opens once the count reaches
// TaskAmount: with 3 asked, 2 finished tasks keep it shut and 3 open it. No smoke is shown here,
// since nothing has just been unlocked.
void CardBagItem::InitShow(std::shared_ptr<const CardBagCfg> cfg, bool tutorial) {
    cardBagCfg = std::move(cfg);
    cardBagId = cardBagCfg ? cardBagCfg->id : 0;
    iconImage->sprite = CardPicture::CardBagPath(cardBagId);
    if (tutorial)
        isOpened = false;
    else
        isOpened = cardBagCfg && FinishedTaskAmount() >= cardBagCfg->TaskAmount;
    ShowLook();
}

// Without a record the texts keep what they had; the two faces are still switched, and exactly one
// of them is active afterwards.
void CardBagItem::ShowLook() {
    if (cardBagCfg) {
        nameText->text = cardBagCfg->Name;
        goldText->text = "🪙 " + std::to_string(cardBagCfg->NeedGold);
    }
    openObj->SetActive(isOpened);
    lockObj->SetActive(!isOpened);
}

// The task id does not matter, because the count is read afresh. The finished task must therefore
// be in the saved list before the event fires, or the bag would open one task late. An open bag
// returns early, so its smoke is not repeated.
void CardBagItem::OnTaskFinished(int /*taskId*/) {
    // No task is finished while the tutorial runs, so its bags stay shut.
    if (!cardBagCfg || isOpened)
        return;
    if (FinishedTaskAmount() < cardBagCfg->TaskAmount)
        return;
    isOpened = true;
    ShowLook();
    if (EffectMgr::Ins)
        EffectMgr::Ins->ShowSmokeEffect(nameText->Position(), false);
}

// Passes over the task count. With isOpened set, OnTaskFinished leaves the bag alone from then on;
// a later InitShow decides anew.
void CardBagItem::ShowTutorialTestOpen() {
    isOpened = true;
    ShowLook();
    if (EffectMgr::Ins)
        EffectMgr::Ins->ShowSmokeEffect(nameText->Position(), false);
}

}  // namespace emberdeck
