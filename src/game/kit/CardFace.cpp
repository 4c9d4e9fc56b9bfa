// Building a card's node tree (see CardFace.h). Every layout number of the card
// is here.
#include "game/kit/CardFace.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/Button.h"

namespace emberdeck {

namespace {

using ember::Color;
using ember::Image;
using ember::Text;

constexpr float kHalfH = CardFace::kHeight / 2;
// The name band: room for two lines of a long name.
constexpr float kNameHeight = 46, kNameY = kHalfH - 30;
constexpr float kNameFont = 21, kNameMinFont = 14;

// Colours of the card itself (kinds tint only the border, see CardLooks).
const Color kFaceColor = Color::FromHex("#FBF5E9");
const Color kNameBand = Color::FromHex("#F1E6CF");
const Color kShadow = Color::FromHex("#00000050");
// The shadow of a resting card: its lower band only, close under it. Lifted: the
// whole card's shadow, lower and to the side, larger and fainter.
constexpr ember::Vec2 kRestShadowSize{CardFace::kWidth, 2 * CardFace::kCorner + 8};
constexpr ember::Vec3 kRestShadowPos{3, -CardFace::kHeight / 2 + CardFace::kCorner - 1, 0};
constexpr ember::Vec2 kLiftShadowSize{CardFace::kWidth + 14, CardFace::kHeight + 10};
constexpr ember::Vec3 kLiftShadowPos{12, -20, 0};
const Color kLiftShadow = Color::FromHex("#00000038");
const Color kHighlight = Color::FromHex("#FFD54A");
const Color kBackColor = Color::FromHex("#5B4B8A");
const Color kBackRim = Color::FromHex("#9C8AD0");
const Color kBadgeRim = Color::FromHex("#FFFFFFE6");
const Color kNumberOutline = Color::FromHex("#00000099");

Image* AddImage(ember::Node* parent, const char* name, ember::Vec2 size, ember::Vec3 pos,
                Color color, float corner = 0) {
    auto* img = parent->AddChild<Image>(name);
    img->SetSize(size);
    img->SetLocalPosition(pos);
    img->color = color;
    img->cornerRadius = corner;
    img->raycastTarget = false;
    return img;
}

Text* AddText(ember::Node* parent, const char* name, ember::Vec2 size, float fontSize,
              Color color) {
    auto* t = parent->AddChild<Text>(name);
    t->SetSize(size);
    t->fontSize = fontSize;
    t->color = color;
    t->wrap = false;  // a label shrinks to its box instead of running over
    return t;
}

// A holder that undoes the card's resting scale, so its children count in card pixels.
ember::RectNode* PixelHolder(ember::Node& card, const char* name) {
    auto* h = card.AddChild<ember::RectNode>(name);
    h->SetSize({CardFace::kWidth, CardFace::kHeight});
    h->SetLocalScale({1 / CardFace::kWidth, 1 / CardFace::kHeight, 1});
    return h;
}

// A round badge with its number: white rim, colour disc, bold white digits.
void AddBadge(ember::Node* face, const char* name, ember::Vec3 pos, Color color, Image*& bg,
              Text*& text) {
    bg = AddImage(face, name, {44, 44}, pos, color);
    bg->sprite = "UI/Circle";
    bg->outlineColor = kBadgeRim;
    bg->outlineWidth = 3;
    text = AddText(bg, "Text", {40, 32}, 23, Color::White());
    text->bold = true;
    text->outlineColor = kNumberOutline;
    text->outlineWidth = 1.6f;
    bg->SetActive(false);
}

}  // namespace

void CardFace::LiftShadow(ember::Node& card, bool lifted) {
    ember::Node* holder = card.FindChild("Shadow");
    auto* shadow = holder ? dynamic_cast<Image*>(holder->FindChild("Shadow")) : nullptr;
    if (!shadow)
        return;
    shadow->SetSize(lifted ? kLiftShadowSize : kRestShadowSize);
    shadow->SetLocalPosition(lifted ? kLiftShadowPos : kRestShadowPos);
    shadow->color = lifted ? kLiftShadow : kShadow;
    shadow->cornerRadius = lifted ? kCorner + 10 : kCorner + 2;
}

void CardFace::ShowBadge(ember::Image* bg, ember::Text* text, bool show, const std::string& sprite,
                         int value) {
    if (!bg)
        return;
    bg->SetActive(show);
    if (!show)
        return;
    if (!sprite.empty())
        bg->sprite = sprite;
    if (text)
        text->text = std::to_string(value);
}

CardFaceParts CardFace::Build(ember::Node& card, std::function<void()> onKey) {
    CardFaceParts p;

    // The shadow lies under everything and stays with the card face up or down.
    auto* shadowHolder = PixelHolder(card, "Shadow");
    // Only its lower band: the face covers the rest, and a software frame need not blend it.
    AddImage(shadowHolder, "Shadow", kRestShadowSize, kRestShadowPos, kShadow, kCorner + 2);

    // The highlight outline of a drop target: a glowing rim just outside the card.
    auto* outline = PixelHolder(card, "OutLine");
    Image* rim = AddImage(outline, "Rim", {kWidth + 18, kHeight + 18}, {},
                          Color{1, 0.84f, 0.29f, 0.22f}, kCorner + 8);
    rim->outlineColor = kHighlight;
    rim->outlineWidth = 6;
    outline->SetActive(false);
    p.outLineObj = outline;

    // The face. Its panel catches the pointer for the whole card.
    auto* faceHolder = PixelHolder(card, "Face");
    Image* face = AddImage(faceHolder, "Image", {kWidth, kHeight}, {}, kFaceColor, kCorner);
    face->raycastTarget = true;
    faceHolder->SetActive(false);
    p.imageTrans = faceHolder;

    AddImage(face, "NameBand", {kWidth - 2 * kBorderWidth - 6, kNameHeight}, {0, kNameY, 0},
             kNameBand, 9);
    p.iconImage = AddImage(face, "Icon", {112, 112}, {0, -6, 0}, Color::White());
    p.borderImage = AddImage(face, "Border", {kWidth, kHeight}, {}, Color::Clear(), kCorner);
    p.borderImage->outlineColor = Color::FromHex("#8C7B65");
    p.borderImage->outlineWidth = kBorderWidth;

    // A long name takes a second line before it gets smaller, and never gets too
    // small to read.
    p.nameText = AddText(face, "Name", {kWidth - 2 * kBorderWidth - 14, kNameHeight}, kNameFont,
                         Color::Black());
    p.nameText->SetLocalPosition({0, kNameY, 0});
    p.nameText->wrap = true;
    p.nameText->shrinkToFit = true;
    p.nameText->minFontSize = kNameMinFont;
    p.nameText->bold = true;
    p.nameText->outlineWidth = 0.8f;  // the look's name colour at half alpha thickens the letters
    p.nameOutLine = p.nameText;

    AddBadge(face, "Gold", {-56, -kHalfH + 26, 0}, Color::FromHex("#E9A70E"), p.goldBg, p.goldText);
    AddBadge(face, "Blood", {0, -kHalfH + 26, 0}, Color::FromHex("#D94848"), p.bloodBg,
             p.bloodText);
    AddBadge(face, "Food", {56, -kHalfH + 26, 0}, Color::FromHex("#5AA83C"), p.foodBg, p.foodText);

    // The back, shown while a new card flies in face down.
    auto* backHolder = PixelHolder(card, "Back");
    Image* back = AddImage(backHolder, "Image", {kWidth, kHeight}, {}, kBackColor, kCorner);
    back->raycastTarget = true;
    Image* inner =
        AddImage(back, "Rim", {kWidth - 22, kHeight - 22}, {}, Color::Clear(), kCorner - 6);
    inner->outlineColor = kBackRim;
    inner->outlineWidth = 3;
    Text* emblem = AddText(back, "Emblem", {120, 120}, 64, Color::White());
    emblem->text = "🔥";
    p.backObj = backHolder;

    // A patch at the centre, tested against the sell button and the card bag buttons.
    auto* region = PixelHolder(card, "SmallRegion");
    region->SetSize({60, 48});
    p.smallRegionTrans = region;

    // The progress bar above the card.
    auto* timer = PixelHolder(card, "Timer");
    AddImage(timer, "Bg", {kWidth - 12, 18}, {0, kHalfH + 16, 0}, Color::FromHex("#000000A6"), 9);
    p.timeProImage = AddImage(timer, "Fill", {kWidth - 18, 12}, {0, kHalfH + 16, 0},
                              Color::FromHex("#7ED957"), 6);
    p.timeProImage->fillMethod = ember::FillMethod::Horizontal;
    p.timeProImage->fillAmount = 0;
    timer->SetActive(false);
    p.timerRoot = timer;

    // The treasure chest's key button, under the card.
    auto* keyHolder = PixelHolder(card, "BaoXiangKey");
    auto* key = keyHolder->AddChild<Button>("KeyBtn");
    key->SetSize({92, 38});
    key->SetLocalPosition({0, -kHalfH - 26, 0});
    key->color = Color::FromHex("#F2C14E");
    key->cornerRadius = 13;
    key->outlineColor = Color::FromHex("#7A4B00");
    key->outlineWidth = 2.5f;
    key->onClick = std::move(onKey);
    Text* keyMark = AddText(key, "Key", {80, 34}, 24, Color::White());
    keyMark->text = "🔑";
    keyHolder->SetActive(false);
    p.baoXiangKeyBtn = key;

    // The mark of a card in a fight, on its top right corner.
    auto* attackHolder = PixelHolder(card, "Attack");
    Image* mark = AddImage(attackHolder, "Mark", {46, 46}, {kWidth / 2 - 6, kHalfH - 6, 0},
                           Color::FromHex("#C93A3A"));
    mark->sprite = "UI/Circle";
    mark->outlineColor = kBadgeRim;
    mark->outlineWidth = 3;
    Text* swords = AddText(mark, "Swords", {40, 40}, 24, Color::White());
    swords->text = "⚔️";
    attackHolder->SetActive(false);
    p.attackIcon = attackHolder;
    return p;
}

}  // namespace emberdeck
