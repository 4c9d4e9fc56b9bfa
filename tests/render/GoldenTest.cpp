// Golden pictures of what the renderer draws: a line of text in each of the six
// languages, and the picture primitives (shapes, drawn pictures, placeholders, fills,
// turned and flipped rectangles, world and screen canvases together).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ember::test {
namespace {

// A world drawn offscreen at 1280x720 with the test pictures.
struct Scene {
    World world;
    Camera camera;
    Offscreen out{1280, 720, std::string(EMBER_TEST_DIR) + "/fixture"};
    SdlRenderer& Renderer() { return out.Renderer(); }
};

// Draws, writes the frame under render-out/ (to look at) and compares it with the golden one.
std::string CheckGolden(Scene& s, const std::string& name) {
    s.out.Draw(s.world, s.camera);
    std::filesystem::create_directories("render-out");
    std::string png = "render-out/" + name + ".png";
    if (!s.out.Save(png))
        return "screenshot failed";
    return MatchGolden(png, std::string(EMBER_TEST_DIR) + "/golden/" + name + ".png");
}

Text* AddLine(Node* parent, const std::string& s, float y, float size = 44) {
    auto* t = parent->AddChild<Text>("Line");
    t->text = s;
    t->fontSize = size;
    t->color = Color::FromHex("#202020");
    t->SetSize({1800, 80});
    t->SetLocalPosition({0, y, 0});
    return t;
}

TEST(Golden, SixLanguages) {
    Scene out;
    out.Renderer().SetClearColor(Color::FromHex("#F7F3EA"));
    auto* canvas = out.world.Root()->AddChild<Canvas>("UI");
    AddLine(canvas, "Gather wood, build a house, survive the winter.", 400);
    AddLine(canvas, "收集木材，建造房屋，熬过冬天。", 270)->langHint = "zh";
    AddLine(canvas, "Récoltez du bois, bâtissez une maison — l'hiver arrive !", 140);
    AddLine(canvas, "اجمع 25 قطعة من الخشب في Emberdeck قبل الشتاء", 10);
    AddLine(canvas, "¡Recoge leña, construye una casa y sobrevive al invierno!", -120);
    AddLine(canvas, "木を集めて、家を建て、冬を生き延びよう。", -250);
    // Outlined, wrapped and aligned, as card names and panels use them.
    Text* wrapped = AddLine(
        canvas, "A long tip wraps to the width of its box and keeps to the left.", -390, 34);
    wrapped->SetSize({620, 110});
    wrapped->SetLocalPosition({-560, -390, 0});
    wrapped->align = TextAlign::Left;
    Text* outlined = AddLine(canvas, "Ember 🔥 12", -390, 60);
    outlined->SetLocalPosition({420, -390, 0});
    outlined->SetSize({600, 110});
    outlined->color = Color::White();
    outlined->outlineColor = Color::FromHex("#7A2E0E");
    outlined->outlineWidth = 4;
    outlined->bold = true;
    EXPECT_EQ(CheckGolden(out, "six_languages"), "");
}

// Brackets in right-to-left text face the way the text reads.
TEST(Golden, ArabicBrackets) {
    Scene out;
    out.Renderer().SetClearColor(Color::FromHex("#F7F3EA"));
    auto* canvas = out.world.Root()->AddChild<Canvas>("UI");
    AddLine(canvas, "المهام (1/7)", 130, 60);
    AddLine(canvas, "مهمة (خشب) و «ذهب» [3]", 0, 60);
    AddLine(canvas, "Tasks (1/7)", -130, 60);
    EXPECT_EQ(CheckGolden(out, "arabic_brackets"), "");
}

TEST(Golden, Primitives) {
    Scene out;
    out.Renderer().SetClearColor(Color::FromHex("#2B3A2F"));
    // The world canvas, scaled like the card canvas.
    auto* table = out.world.Root()->AddChild<Canvas>("Table", CanvasMode::World);
    table->SetLocalScale({0.0047f, 0.0047f, 1});
    float x = -700;
    auto add = [&](const std::string& sprite, const char* hex) {
        auto* img = table->AddChild<Image>("Img");
        img->sprite = sprite;
        img->color = Color::FromHex(hex);
        img->SetSize({150, 150});
        img->SetLocalPosition({x, 250, 0});
        x += 200;
        return img;
    };
    add("", "#E9C46A")->cornerRadius = 24;
    add("UI/Circle", "#E76F51");
    add("Card/1000", "#FFFFFF");
    add("Card/1001", "#FFFFFF");
    add("Card/7001", "#FFFFFF");
    add("Card/9999", "#FFFFFF")->placeholder = "W";  // no picture: a lettered disc
    add("BigCard/3002", "#FFFFFF");                  // falls back to the card's picture
    add("GoodsItem/1", "#FFFFFF");

    x = -700;
    Image* h = add("", "#2A9D8F");
    h->fillMethod = FillMethod::Horizontal;
    h->fillAmount = 0.6f;
    h->SetLocalPosition({-700, 0, 0});
    Image* v = add("", "#264653");
    v->fillMethod = FillMethod::Vertical;
    v->fillAmount = 0.3f;
    v->SetLocalPosition({-500, 0, 0});
    Image* r = add("UI/Circle", "#F4A261");
    r->fillMethod = FillMethod::Radial;
    r->fillAmount = 0.7f;
    r->SetLocalPosition({-300, 0, 0});
    Image* o = add("", "#FFFFFF");
    o->cornerRadius = 20;
    o->outlineColor = Color::FromHex("#FFD166");
    o->outlineWidth = 8;
    o->SetLocalPosition({-100, 0, 0});
    Image* turned = add("Card/2000", "#FFFFFF");
    turned->SetLocalRotation({0, 0, 20});
    turned->SetLocalPosition({100, 0, 0});
    Image* flipped = add("", "#8AB17D");
    flipped->cornerRadius = 30;
    flipped->SetLocalRotation({60, 0, 0});  // half way through a flip: half as tall
    flipped->SetLocalPosition({300, 0, 0});
    Image* faded = add("Card/3002", "#FFFFFF80");
    faded->SetLocalPosition({500, 0, 0});

    // A screen canvas draws over the world one, at the 1920x1080 reference.
    auto* ui = out.world.Root()->AddChild<Canvas>("UI");
    auto* bar = ui->AddChild<Image>("Bar");
    bar->color = Color::FromHex("#00000099");
    bar->SetSize({1920, 120});
    bar->SetLocalPosition({0, -480, 0});
    auto* label = ui->AddChild<Text>("Label");
    label->text = "Year 3";
    label->fontSize = 54;
    label->color = Color::White();
    label->SetSize({400, 120});
    label->SetLocalPosition({0, -480, 0});
    EXPECT_EQ(CheckGolden(out, "primitives"), "");
}

}  // namespace
}  // namespace ember::test
