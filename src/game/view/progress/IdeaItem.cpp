// One row of the idea list (see IdeaItem.h).
#include "game/view/progress/IdeaItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CardCfg.h"
#include "game/kit/CardPicture.h"
#include "game/kit/PanelKit.h"

namespace emberdeck {

// Builds the row laid out for left-to-right reading, then hands over to Show, which applies the
// mirror for the reading direction and fills in picture and name. The base class is initialised
// first, so it reads the id from cfg before cfg is moved into cardConfig.
IdeaItem::IdeaItem(std::shared_ptr<const CardCfg> cfg, bool isGot)
    : ScrollRowButton(cfg ? std::to_string(cfg->id) : "IdeaItem"), cardConfig(std::move(cfg)) {
    SetSize(kSize);
    color = PanelKit::kPlate;
    cornerRadius = 14;
    outlineColor = PanelKit::kPlateEdge;
    outlineWidth = 2;
    constexpr float iconSide = 64;
    constexpr float left = -kSize.x / 2;
    iconImg =
        PanelKit::Img(this, "iconImg", {left + 46, 0}, {iconSide, iconSide}, ember::Color::White());
    nameText = PanelKit::Label(this, "nameText", {left + 96 + 200, 0}, {400, 60}, 30);
    nameText->align = ember::TextAlign::Left;
    nameText->wrap = false;
    selectTrans = PanelKit::Rect(this, "selectTrans", {0, 0}, kSize);
    mirror_.Add(iconImg);
    mirror_.AddText(nameText);
    Show(isGot);
}

void IdeaItem::Show(bool isGot) {
    isGotIdea = isGot;
    // A row without a record still stores the flag, but its picture and text stay as they were
    // built.
    if (!cardConfig)
        return;
    mirror_.Apply();
    CardPicture::Apply(*iconImg, cardConfig->id, cardConfig->Name);
    nameText->text = isGot ? cardConfig->Name : "???";
}

}  // namespace emberdeck
