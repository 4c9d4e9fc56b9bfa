// The store (see StorePanel.h).
#include "game/view/platform/StorePanel.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFunc.h"
#include "game/core/EventClass.h"
#include "game/kit/Button.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIWordItem.h"
#include "game/kit/WordTips.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/platform/AllSdkManager.h"
#include "game/rules/platform/DesktopHost.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/PlatformUi.h"
#include "game/view/platform/StoreItem.h"

namespace emberdeck {

// Builds the store canvas with a fixed set of offer slots, fills them from the store table and
// keeps the stone balance and the bought marks current. The constructor creates the widgets,
// subscribes to two events and tries SetUp, which needs CfgMgr; if that is not there yet, Show
// tries again. Opening and closing switch root on and off, so slots and subscriptions live until
// the destructor. EnoughStones is the static way in for purchases and reaches the panel through
// Ins when the balance falls short.
StorePanel* StorePanel::Ins = nullptr;

namespace {

namespace Words {
constexpr int Store = 5;
constexpr int NotSoldOnDesktop = 184;
constexpr int NotEnoughStones = 125;
}  // namespace Words

// Layout in reference pixels from the centre of the screen.
constexpr ember::Color kShade{0, 0, 0, 0.6f};
constexpr ember::Vec2 kPlateSize{1500, 900};
constexpr ember::Vec2 kTitlePos{0, 395};
constexpr ember::Vec2 kTitleSize{600, 70};
constexpr float kTitleFont = 52;
constexpr ember::Vec2 kBalancePos{-560, 395};
constexpr ember::Vec2 kBalanceSize{200, 60};
constexpr float kBalanceFont = 40;
constexpr ember::Vec2 kCloseBtnPos{kPlateSize.x / 2 - 55, kPlateSize.y / 2 - 55};
constexpr ember::Vec2 kCloseBtnSize{76, 76};
constexpr float kCloseFont = 40;
// Three offers a row, two rows.
constexpr int kColumns = 3;
// Offsets are from the plate's centre: columns at x -470, 0 and 470, rows at y 170 and -180. Slot
// 4, for instance, has 4 % 3 = 1 and 4 / 3 = 1 and sits at (0, -180).
constexpr float kSlotDx = 470, kSlotTopY = 170, kSlotDy = 350;
constexpr ember::Vec2 kNotSoldPos{0, -400};
constexpr ember::Vec2 kNotSoldSize{1400, 50};
constexpr float kNotSoldFont = 30;
constexpr ember::Vec2 kGlyphSize{60, 60};

}  // namespace

StorePanel::StorePanel() : ember::Canvas("StorePanel", ember::CanvasMode::Screen) {
    Ins = this;
    sortOrder = PlatformUi::kStoreOrder;
    root = PlatformUi::ShadedRoot(this, kShade);
    auto* plate = PanelKit::Plate(root, "plate", {0, 0}, kPlateSize);
    PanelKit::Word(plate, "title", Words::Store, kTitlePos, kTitleSize, kTitleFont)->bold = true;
    PanelKit::Label(plate, "stoneIcon", {kBalancePos.x - 110, kBalancePos.y}, kGlyphSize,
                    kBalanceFont, ember::Color::White(), PanelKit::kStone);
    magicStoneText =
        PanelKit::Label(plate, "magicStoneText", kBalancePos, kBalanceSize, kBalanceFont);
    closeBtn = PanelKit::Btn(
        plate, "closeBtn", kCloseBtnPos, kCloseBtnSize, PanelKit::kButtonDark, "×", kCloseFont,
        [this] { Hide(); }, PanelKit::kPlate);
    for (int i = 0; i < kSlots; ++i) {
        auto* item = plate->AddChild<StoreItem>();
        item->SetLocalPosition(
            {(i % kColumns - 1) * kSlotDx, kSlotTopY - (i / kColumns) * kSlotDy, 0});
        // Slots stay hidden until SetUp gives them a record, so a table shorter than kSlots leaves
        // no blank offers.
        item->SetActive(false);
        items.push_back(item);
    }
    notSoldText = PanelKit::Word(plate, "notSoldText", Words::NotSoldOnDesktop, kNotSoldPos,
                                 kNotSoldSize, kNotSoldFont);
    notSoldText->SetActive(false);
    // Both handlers capture this and use widgets made above; the destructor has to remove them, or
    // a later event would call into a destroyed panel.
    stoneSub_ = EventClass::OnUpdateMagicStone.Add([this] { OnUpdateMagicStone(); });
    boughtSub_ = EventClass::OnDisableAD.Add([this] { ShowBoughtStates(); });
    SetUp();
}

StorePanel::~StorePanel() {
    EventClass::OnUpdateMagicStone.Remove(stoneSub_);
    EventClass::OnDisableAD.Remove(boughtSub_);
    // Another panel may have taken Ins over by now; in that case it must stay.
    if (Ins == this)
        Ins = nullptr;
}

void StorePanel::SetUp() {
    // Leaves laidOut_ false while the config is absent, so a later Show can still fill the slots.
    if (laidOut_ || !CfgMgr::Instance)
        return;
    laidOut_ = true;
    const auto& table = CfgMgr::Instance->storeCfgDic;
    if (static_cast<int>(table.size()) > kSlots)
        ember::Log::Error("store: the store table has " + std::to_string(table.size()) +
                          " offers and the store room for " + std::to_string(kSlots) +
                          "; the first ones are shown");
    size_t i = 0;
    for (const auto& [id, cfg] : table) {
        // Records beyond the last slot are dropped here, after the error above has given both
        // counts.
        if (i >= items.size())
            break;
        items[i]->SetActive(true);
        items[i]->Show(cfg);
        ++i;
    }
    OnUpdateMagicStone();
}

bool StorePanel::EnoughStones(int cost) {
    // A missing save counts as too few stones, even for a cost of 0.
    if (LocalDataMgr::Ins && LocalDataMgr::Ins->GetMagicStoneAmount() >= cost)
        return true;
    if (WordTips::Instance)
        WordTips::Instance->Show(CommonFunc::UIWord(Words::NotEnoughStones));
    if (Ins)
        Ins->Show();
    return false;
}

void StorePanel::Show() {
    SetUp();
    root->SetActive(true);
    OnUpdateMagicStone();
    ShowBoughtStates();
    auto* bridge = AllSdkManager::Ins;
    // Shown only with an SDK bridge that does not skip the SDK and whose host is a DesktopHost;
    // the cast gives null for other hosts, which hides the line.
    notSoldText->SetActive(bridge && !bridge->IsSkipSDK() &&
                           dynamic_cast<DesktopHost*>(bridge->GetHost()));
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::OpenStorePanel);
}

void StorePanel::Hide() {
    root->SetActive(false);
}

bool StorePanel::IsShowing() const {
    return root->ActiveSelf();
}

void StorePanel::ShowBoughtStates() {
    for (StoreItem* item : items)
        item->ShowBoughtState();
}

void StorePanel::OnUpdateMagicStone() {
    magicStoneText->text =
        std::to_string(LocalDataMgr::Ins ? LocalDataMgr::Ins->GetMagicStoneAmount() : 0);
}

}  // namespace emberdeck
