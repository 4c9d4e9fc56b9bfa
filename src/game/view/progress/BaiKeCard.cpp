// The encyclopedia's large card (see BaiKeCard.h).
#include "game/view/progress/BaiKeCard.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFunc.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/CardFace.h"
#include "game/kit/CardLooks.h"
#include "game/kit/CardPicture.h"
#include "game/kit/PanelKit.h"
#include "game/kit/TextSize.h"

namespace emberdeck {

namespace {
using ember::Color;
using ember::Vec2;

constexpr int kUnseenWord = 123;

// From the view's centre: the card on the left, its description box on the right.
constexpr Vec2 kCardPos{-200, 40};
// With the view 900 wide the hint box spans x 10 to 450, its right edge on the view's own edge, so
// a wider hint needs a wider view or a shift left.
constexpr Vec2 kHintPos{230, 40};
constexpr float kHintWidth = 400;
constexpr float kHintFont = 26;
constexpr float kHintPad = 65;     // the box is the text's height and this
constexpr float kOneLine = 26;     // a text of one short line ...
constexpr float kOneLineBox = 84;  // ... gets a box of this height

}  // namespace

// Builds the node tree once; Show then refills the same face and hint box for each card.
BaiKeCard::BaiKeCard() : ember::RectNode("baiKeCard") {
    SetSize({900, 600});
    auto* cardNode = AddChild<ember::RectNode>("card");
    cardNode->SetLocalPosition({kCardPos.x, kCardPos.y, 0});
    // A table card is a unit quad at its resting size; the face's parts are in card pixels.
    cardNode->SetLocalScale({CardFace::kWidth * kScale, CardFace::kHeight * kScale, 1});
    // The size stays one unit because the scale above already carries the card's pixel size; a
    // pixel size here would multiply the two.
    cardNode->SetSize({1, 1});
    face = CardFace::Build(*cardNode, nullptr);
    // Hiding the parent takes the key button off the card together with the node that holds it.
    if (face.baoXiangKeyBtn && face.baoXiangKeyBtn->Parent())
        face.baoXiangKeyBtn->Parent()->SetActive(false);
    hintBox = PanelKit::Img(this, "hintBox", kHintPos, {kHintWidth + 40, kOneLineBox},
                            PanelKit::kPlate, 16);
    hintBox->outlineColor = PanelKit::kPlateEdge;
    hintBox->outlineWidth = 3;
    descText = PanelKit::Label(hintBox, "descText", {0, 0}, {kHintWidth, kOneLine}, kHintFont);
    descText->align = ember::TextAlign::Left;
}

// Measures the text now in descText, so it has to run after the text is set. The text wraps at 400
// and the box is 40 wider.
void BaiKeCard::FitHint() {
    const float h = TextSize::Height(descText->text, kHintFont, kHintWidth);
    descText->SetSize({kHintWidth, h});
    // A height of exactly 26 gets the fixed 84 box rather than 26 + 65 = 91; a height of 60 gives
    // 125.
    hintBox->SetSize({kHintWidth + 40, h == kOneLine ? kOneLineBox : h + kHintPad});
}

// Takes no ownership: shown keeps the bare pointer, so the config must outlive its use there. Null
// is a valid argument and means an unseen card.
void BaiKeCard::Show(const CardCfg* cfg) {
    shown = cfg;
    // Returns before the face's texts and badges are written; they keep the last card's values
    // until the next seen card overwrites them.
    if (!cfg) {
        face.backObj->SetActive(true);
        face.imageTrans->SetActive(false);
        descText->text = CommonFunc::UIWord(kUnseenWord);
        FitHint();
        return;
    }
    face.backObj->SetActive(false);
    face.imageTrans->SetActive(true);
    const CardCfg& c = *cfg;
    const SpecialLookInfo* look = nullptr;
    // Both tables are fetched at the first seen card and kept for the program's life, which is why
    // look may point into them.
    static const std::vector<CardLookInfo> kinds = CardLooks::Kinds();
    static const std::vector<SpecialLookInfo> specials = CardLooks::Specials();
    for (const CardLookInfo& k : kinds)
        if (k.borderType == c.cardType) {
            look = &k;
            break;
        }
    // A special card's look is picked by its id as an index, replacing the one found by kind, so
    // special ids must follow the order of that table. With 5 entries, id 4 takes the last one and
    // id 5 gets no look.
    if (c.cardType == CardType::Special) {
        look = c.id >= 0 && c.id < int(specials.size()) ? &specials[c.id] : nullptr;
    }
    if (!look)
        ember::Log::Error("异常");  // the card's kind has no look: it shows plain
    descText->text = c.Desc;
    FitHint();

    face.nameText->text = c.Name;
    // The prefix goes on only when the Chinese tables are loaded. Searching backwards from
    // position 0 can match only at the start, so this is a test for "begins with".
    if (c.cardType == CardType::Idea && CfgMgr::Instance &&
        CfgMgr::Instance->LoadedLanguage() == LocalLanguage::Chinese &&
        c.Name.rfind("魔咒：", 0) != 0)  // the tables may name it so already
        face.nameText->text = "魔咒：" + c.Name;
    if (look) {
        face.nameText->color = look->nameColor;
        // The outline is the name's own colour at half opacity.
        Color outline = look->nameColor;
        outline.a = 0.5f;
        face.nameOutLine->outlineColor = outline;
        if (!look->borerSprite.empty())
            face.borderImage->sprite = look->borerSprite;
        face.borderImage->outlineColor = look->borderColor;
    }
    face.iconImage->sprite = CardPicture::BigCardPath(c.id);
    face.iconImage->placeholder = CardPicture::PlaceholderLetter(c.Name);
    const bool isGoldBox = c.id == SpecialCardId::GoldBox;
    // A sell price of 0 still shows a badge and a negative one hides it. The gold box is the
    // exception: its badge shows with 0 whatever its table price is.
    CardFace::ShowBadge(face.goldBg, face.goldText, c.SellGold >= 0 || isGoldBox,
                        look ? look->goldSprite : "", isGoldBox ? 0 : c.SellGold);
    // Food and blood differ from gold: 0 hides these badges as well.
    CardFace::ShowBadge(face.foodBg, face.foodText, c.ProvideFood > 0, look ? look->foodSprite : "",
                        c.ProvideFood);
    CardFace::ShowBadge(face.bloodBg, face.bloodText, c.Blood > 0, look ? look->bloodSprite : "",
                        c.Blood);
}

}  // namespace emberdeck
