// A card's picture on the card tree map (see CardTreeItem.h).
#include "game/view/progress/CardTreeItem.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/CardPicture.h"
#include "game/kit/PanelKit.h"

namespace emberdeck {

namespace {
constexpr ember::Color kIconBack{0.99f, 0.97f, 0.9f, 1};
// The map lies on dark wood: its names are written light.
constexpr ember::Color kNameColor{0.97f, 0.93f, 0.84f, 1};
}  // namespace

CardTreeItem::CardTreeItem(int id) : Button(std::to_string(id)), cardId(id) {
    SetSize(kIconSize);
    color = kIconBack;
    cornerRadius = 14;
    outlineColor = PanelKit::kPlateEdge;
    outlineWidth = 3;
    iconImg = PanelKit::Img(this, "iconImg", {0, 0}, {kIconSize.x - 10, kIconSize.y - 10},
                            ember::Color::White());
    nameText =
        PanelKit::Label(this, "nameText", kLeafNamePos, kLeafNameSize, kNameFont, kNameColor);
    nameText->wrap = false;
    startPoint = PanelKit::Rect(this, "startPoint", kStartPoint, {1, 1});
    endPoint = PanelKit::Rect(this, "endPoint", kEndPoint, {1, 1});
}

void CardTreeItem::ShowLeaf(const std::string& name, int needAmount) {
    // A root that is a leaf (an entry without ingredients) is needed by nobody.
    nameText->text = needAmount < 0 ? name : name + "*" + std::to_string(needAmount);
    CardPicture::Apply(*iconImg, cardId, name);
    // A leaf's lines would start under its short label; it has none to start.
    startPoint->SetLocalPosition({kStartPoint.x, kLeafNamePos.y - kLeafNameSize.y / 2, 0});
}

void CardTreeItem::ShowInner(const std::string& name) {
    nameText->text = name;
    nameText->SetSize(kInnerNameSize);
    nameText->SetLocalPosition({kInnerNamePos.x, kInnerNamePos.y, 0});
    CardPicture::Apply(*iconImg, cardId, name);
}

}  // namespace emberdeck
