// The encyclopedia's large card: a seen card drawn as on the table, big, with
// its values and its description beside it; an unseen card shows its back and
// the text that it is still to be found.
#pragma once

#include "engine/ui/RectNode.h"
#include "game/kit/CardFace.h"

namespace ember {
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

struct CardCfg;

class BaiKeCard : public ember::RectNode {
public:
    static constexpr float kScale = 2;  // of a table card
    BaiKeCard();

    // Shows cfg's card, or with none the card back and the unseen text.
    void Show(const CardCfg* cfg);

    CardFaceParts face;
    ember::Image* hintBox = nullptr;  // the description's box, as tall as its text
    ember::Text* descText = nullptr;
    const CardCfg* shown = nullptr;

private:
    void FitHint();
};

}  // namespace emberdeck
