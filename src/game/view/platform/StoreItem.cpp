// One store offer (see StoreItem.h).
#include "game/view/platform/StoreItem.h"

#include <cstdio>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/config/StoreCfg.h"
#include "game/core/EventClass.h"
#include "game/kit/Button.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

namespace {

namespace Words {
// Builds one store offer as a set of nodes and fills them from a store record. The constructor
// makes the parts shared by all offers; Show sets their texts and switches them on or off, and
// adds a name and a "bought" plate for the removal of ads. A press on the buy button goes through
// OnClickBuyBtn to ADSdkManager, whose success callback hands the record's id to the static
// Deliver. Deliver looks the record up again and writes to the save, so it needs no living
// StoreItem.
constexpr int RemoveAds = 145;
constexpr int Purchased = 146;
constexpr int Bonus = 147;
}  // namespace Words

// Layout of one offer, from its centre.
constexpr ember::Vec2 kSize{430, 330};
constexpr ember::Vec2 kIconPos{0, 70};
constexpr ember::Vec2 kIconSize{130, 130};
// With a name above it the picture shrinks and drops: its top edge goes from 70 + 65 = 135 to 58 +
// 53 = 111, which clears the name's lower edge at 140 - 22 = 118.
constexpr ember::Vec2 kIconPosUnderName{0, 58};
constexpr ember::Vec2 kIconSizeUnderName{106, 106};
constexpr ember::Vec2 kNamePos{0, 140};
constexpr ember::Vec2 kNameSize{400, 44};
constexpr float kNameFont = 30;
constexpr ember::Vec2 kAmountPos{0, -25};
constexpr ember::Vec2 kAmountSize{260, 50};
constexpr float kAmountFont = 40;
constexpr ember::Vec2 kFreeLinePos{0, -70};
constexpr ember::Vec2 kFreeLineSize{260, 40};
constexpr float kFreeFont = 30;
constexpr ember::Vec2 kBadgePos{150, 120};
constexpr ember::Vec2 kBadgeSize{110, 70};
constexpr float kBadgeFont = 24;
constexpr ember::Vec2 kBuyPos{0, -125};
constexpr ember::Vec2 kBuySize{250, 70};
constexpr float kBuyFont = 36;
constexpr ember::Vec2 kGlyphSize{50, 50};
constexpr ember::Color kBadge{0.85f, 0.25f, 0.2f, 1};
constexpr ember::Color kFreeInk{0.2f, 0.5f, 0.15f, 1};

// Two decimals whatever the value, so 5 reads "5.00". The currency sign is not part of the text;
// it is a label of its own on the buy button.
std::string Price(float price) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(price));
    return buf;
}

}  // namespace

StoreItem::StoreItem() : ember::RectNode("StoreItem") {
    SetSize(kSize);
    auto* face = PanelKit::Img(this, "face", {0, 0}, kSize, PanelKit::kPlate, 20);
    face->outlineColor = PanelKit::kPlateEdge;
    face->outlineWidth = 3;
    iconImage = PanelKit::Img(this, "iconImage", kIconPos, kIconSize, ember::Color::White(), 16);

    // The stones: "+100 💎", the bonus line "+15" under it, the badge "15%" in the corner.
    normalAmountText =
        PanelKit::Label(this, "normalAmountText", kAmountPos, kAmountSize, kAmountFont);
    normalAmountText->bold = true;
    PanelKit::Label(this, "stoneIcon", {kAmountPos.x + 150, kAmountPos.y}, kGlyphSize, kAmountFont,
                    ember::Color::White(), PanelKit::kStone);
    // The bonus text hangs on a node of its own because Show hides the line through
    // freeAmountText->Parent(); anything else put on this line disappears with it.
    auto* freeLine = PanelKit::Rect(this, "freeLine", kFreeLinePos, kFreeLineSize);
    freeAmountText =
        PanelKit::Label(freeLine, "freeAmountText", {0, 0}, kFreeLineSize, kFreeFont, kFreeInk);
    auto* badge = PanelKit::Img(this, "freeTipsObj", kBadgePos, kBadgeSize, kBadge, 16);
    freeTipsObj = badge;
    auto* bonusWord =
        PanelKit::Word(badge, "bonus", Words::Bonus, {0, 14}, {kBadgeSize.x, 30}, kBadgeFont);
    bonusWord->color = ember::Color::White();
    freePercentText = PanelKit::Label(badge, "freePercentText", {0, -16}, {kBadgeSize.x, 32},
                                      kBadgeFont + 4, ember::Color::White());
    freePercentText->bold = true;

    buyBtn = PanelKit::Btn(this, "buyBtn", kBuyPos, kBuySize, PanelKit::kGreen, "", kBuyFont,
                           [this] { OnClickBuyBtn(); });
    // Both currency signs share one spot on the button, so only one of them may be active at a
    // time; Show picks the money sign.
    moneyTypeObj = PanelKit::Label(buyBtn, "moneyTypeObj", {-70, 0}, kGlyphSize, kBuyFont,
                                   PanelKit::kInk, "$");
    stoneTypeObj = PanelKit::Label(buyBtn, "stoneTypeObj", {-70, 0}, kGlyphSize, kBuyFont,
                                   ember::Color::White(), PanelKit::kStone);
    priceText = PanelKit::Label(buyBtn, "priceText", {20, 0}, {160, 60}, kBuyFont);
    priceText->bold = true;
}

StoreItem::~StoreItem() = default;

// The sum that Deliver credits: 100 normal and 15 free stones make 115, although the offer shows
// the two numbers on separate lines.
int StoreItem::StonesOf(const StoreCfg& cfg) {
    return cfg.NormalAmount + cfg.FreeAmount;
}

int StoreItem::FreePercent(const StoreCfg& cfg) {
    // Keeps the division below from dividing by zero.
    if (cfg.NormalAmount <= 0)
        return 0;
    // Multiplying first keeps the integer division useful: 15 * 100 / 100 is 15, while 15 / 100
    // would already be 0. Fractions are dropped, so 50 free on 300 gives 5000 / 300 = 16.
    return cfg.FreeAmount * 100 / cfg.NormalAmount;
}

// A null record leaves the old texts standing but empties storeCfg, after which OnClickBuyBtn does
// nothing.
void StoreItem::Show(std::shared_ptr<const StoreCfg> cfg) {
    storeCfg = std::move(cfg);
    if (!storeCfg)
        return;
    const StoreCfg& c = *storeCfg;
    priceText->text = Price(c.MoneyPrice);
    moneyTypeObj->SetActive(true);
    stoneTypeObj->SetActive(false);
    normalAmountText->SetActive(true);
    normalAmountText->text = "+" + std::to_string(c.NormalAmount);
    const bool free = c.FreeAmount > 0;
    // The line and the badge are switched on every call, so an item filled again with an offer
    // without extra stones loses the bonus of the offer before it.
    freeAmountText->Parent()->SetActive(free);
    freeTipsObj->SetActive(free);
    if (free) {
        freeAmountText->text = "+" + std::to_string(c.FreeAmount);
        if (c.NormalAmount <= 0)
            ember::Log::Error("store offer " + std::to_string(c.id) +
                              ": extra stones on an offer of no stones; no percentage shown");
        freePercentText->text = std::to_string(FreePercent(c)) + "%";
    }
    iconImage->sprite = "GoodsItem/" + std::to_string(c.id);
    if (c.buyType == StoreBuyType::DisableAD) {
        // The offer names itself and shows whether it is bought already.
        if (!notBuyObj) {
            auto* name =
                PanelKit::Word(this, "name", Words::RemoveAds, kNamePos, kNameSize, kNameFont);
            name->bold = true;
            // The picture makes room for the name above it.
            iconImage->SetSize(kIconSizeUnderName);
            iconImage->SetLocalPosition({kIconPosUnderName.x, kIconPosUnderName.y, 0});
            // Also the mark that this block has run: later calls find notBuyObj set and do not add
            // the name and the bought plate a second time.
            notBuyObj = buyBtn;
            // Same place and size as the buy button, because ShowBoughtState shows exactly one of
            // the two.
            auto* bought = PanelKit::Img(this, "hasBuyObj", kBuyPos, kBuySize,
                                         PanelKit::kButtonDark, kBuySize.y * 0.25f);
            PanelKit::Word(bought, "word", Words::Purchased, {0, 0}, kBuySize, kBuyFont)->color =
                PanelKit::kPlate;
            hasBuyObj = bought;
        }
        // Outside the block above, so each Show of this offer reads the saved flag afresh.
        ShowBoughtState();
    }
}

// Without a save the offer counts as not bought. Both nodes are null until Show has met a removal
// of ads, so on a stone pack this changes nothing.
void StoreItem::ShowBoughtState() {
    const bool bought = LocalDataMgr::Ins && LocalDataMgr::Ins->IsDisableAD();
    if (hasBuyObj)
        hasBuyObj->SetActive(bought);
    if (notBuyObj)
        notBuyObj->SetActive(!bought);
}

void StoreItem::OnClickBuyBtn() {
    if (!storeCfg || !ADSdkManager::Instance)
        return;
    const StoreCfg& c = *storeCfg;
    if (c.buyType == StoreBuyType::DisableAD && LocalDataMgr::Ins &&
        LocalDataMgr::Ins->IsDisableAD())
        return;  // bought once is enough; the payment service is not asked again
    // Neither callback captures this item: the answer may come when the item is gone, so only the
    // record's id travels to Deliver.
    ADSdkManager::Instance->Buy(
        c.MoneyPrice, c.id, [](int itemCfgId) { StoreItem::Deliver(itemCfgId); },
        [] { ember::Log::Error("购买商品失败"); });
}

void StoreItem::Deliver(int itemCfgId) {
    // The record is fetched by id instead of taken from an item's storeCfg, since a payment can be
    // answered with no store item around.
    auto cfg = CfgMgr::Instance ? CfgMgr::Instance->storeCfgDic.Find(itemCfgId) : nullptr;
    auto* save = LocalDataMgr::Ins;
    if (!cfg || !save) {
        ember::Log::Error("store: item " + std::to_string(itemCfgId) +
                          " was paid but the store table has no such offer");
        return;
    }
    if (cfg->buyType == StoreBuyType::DisableAD) {
        // The save is changed before the event goes out, so a listener of OnDisableAD that reads
        // the save finds the flag and the stones already there.
        save->DisableAD();
        save->AddMagicStoneAmount(StonesOf(*cfg));
        if (ADSdkManager::Instance)
            ADSdkManager::Instance->Event_Normal(GaEventType::StoreBuyNoAD);
        EventClass::OnDisableAD.Invoke();
        return;
    }
    save->AddMagicStoneAmount(StonesOf(*cfg));
}

}  // namespace emberdeck
