// One category of the encyclopedia (see CardBookItem.h).
#include "game/view/progress/CardBookItem.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/kit/PanelKit.h"
#include "game/kit/ScrollRowButton.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/progress/SmallItem.h"

namespace emberdeck {

namespace {
// Keeps one category's heading count and, when the heading is clicked, adds or destroys a row for
// each of its cards. Counting and opening both walk the whole card table and keep the cards whose
// Class equals the category's id, so the rows match the total. The sign in addBtnLabel is the only
// record of whether the list is open. Each toggle sets the new size first and then tells the
// holder through onResized.
constexpr float kFont = 28;
constexpr ember::Color kHeading{0.42f, 0.30f, 0.18f, 1};
constexpr ember::Color kHeadingText{0.97f, 0.93f, 0.84f, 1};

// Without save data every card counts as not seen.
bool Seen(int cardId) {
    return LocalDataMgr::Ins && LocalDataMgr::Ins->IsFindCard(cardId);
}
}  // namespace

CardBookItem::CardBookItem(std::shared_ptr<const CardClassCfg> cfg)
    : ember::RectNode("CardBookItem"), cardClassCfg(std::move(cfg)) {
    SetPivot({0, 1});  // laid out from its top left corner
    SetSize({kWidth, kClosedHeight});
    auto* heading = AddChild<ScrollRowButton>("addBtn");
    heading->SetSize({kWidth, kClosedHeight - 2});
    heading->SetLocalPosition({kWidth / 2, -kClosedHeight / 2, 0});
    heading->color = kHeading;
    heading->cornerRadius = 10;
    heading->onClick = [this] { OnClickAddBtn(); };
    addBtn = heading;
    itemName = PanelKit::Label(heading, "itemName", {-20, 0}, {kWidth - 80, kClosedHeight}, kFont,
                               kHeadingText);
    itemName->align = ember::TextAlign::Left;
    itemName->wrap = false;
    addBtnLabel = PanelKit::Label(heading, "addBtnLabel", {kWidth / 2 - 24, 0}, {40, kClosedHeight},
                                  kFont + 4, kHeadingText, "+");
    addBtnLabel->bold = true;
}

void CardBookItem::Init() {
    // Starting from zero lets Init run again as a recount instead of adding to the old numbers.
    findAmount = totalAmount = 0;
    CfgMgr* cfg = CfgMgr::Instance;
    if (cfg && cardClassCfg)
        for (const auto& [id, card] : cfg->cardCfgDic) {
            if (card->Class != cardClassCfg->id)
                continue;
            ++totalAmount;
            if (Seen(id))
                ++findAmount;
        }
    RefreshLabel();
}

void CardBookItem::RefreshLabel() {
    itemName->text = (cardClassCfg ? cardClassCfg->Name : std::string()) + "(" +
                     std::to_string(findAmount) + "/" + std::to_string(totalAmount) + ")";
}

// Trusts the caller to report a card once; nothing here checks it against the save.
void CardBookItem::AddFind() {
    ++findAmount;
    RefreshLabel();
}

void CardBookItem::OnClickAddBtn() {
    if (addBtnLabel->text == "+") {
        addBtnLabel->text = "-";
        CfgMgr* cfg = CfgMgr::Instance;
        int k = 0;
        if (cfg && cardClassCfg)
            for (const auto& [id, card] : cfg->cardCfgDic) {
                if (card->Class != cardClassCfg->id)
                    continue;
                auto* row = AddChild<SmallItem>(card, Seen(id));
                // Row k sits k + 1 steps under the top left pivot: the first at -46, the third at
                // -138.
                row->SetLocalPosition({kCardX, -kCardStep * float(k) - kCardStep, 0});
                row->onClick = [this, row] {
                    if (onPickCard)
                        onPickCard(row);
                };
                cardItemList.push_back(row);
                ++k;
            }
        // Three cards give 3 * 46 + 41 = 179 units; a category without cards opens to 41.
        SetSize({kWidth, kCardStep * float(k) + kOpenExtra});
    } else {
        addBtnLabel->text = "+";
        for (SmallItem* row : cardItemList)
            if (GetWorld())
                GetWorld()->Destroy(row);
        // The pointers go together with the rows, so the next opening starts from an empty list.
        cardItemList.clear();
        SetSize({kWidth, kClosedHeight});
    }
    // Comes last so that a holder reading Height() in the callback gets the new value.
    if (onResized)
        onResized();
}

}  // namespace emberdeck
