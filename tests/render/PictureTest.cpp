// Pictures: the manifest's format and its errors, what a missing picture shows,
// and that the drawn order is the order the pointer's hit test uses.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/render/PictureManifest.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picker.h"

namespace ember::test {
namespace {

TEST(Manifest, ReadsEntriesAndBigCardsFallBack) {
    PictureManifest m;
    std::string error;
    ASSERT_TRUE(m.LoadText(
        R"({"_comment": "x", "Card": {"1000": {"emoji": "1F9D1 200D 1F33E", "background": "#F6E3C0"},
                               "7": {"emoji": "U+1F300", "tint": "#FFFFFF80"}},
                               "CardBag": {"1": {"emoji": "1F392"}}})",
        error))
        << error;
    ASSERT_NE(m.Find("Card/1000"), nullptr);
    EXPECT_EQ(m.Find("Card/1000")->emoji, U"\U0001F9D1\u200D\U0001F33E");
    EXPECT_TRUE(m.Find("Card/1000")->background.has_value());
    EXPECT_FLOAT_EQ(m.Find("Card/7")->tint.a, 128 / 255.0f);
    EXPECT_EQ(m.Find("BigCard/1000"), m.Find("Card/1000"));
    EXPECT_NE(m.Find("CardBag/1"), nullptr);
    EXPECT_EQ(m.Find("Card/4242"), nullptr);
    EXPECT_EQ(m.Find("GoodsItem/1"), nullptr);
}

TEST(Manifest, DamagedEntriesRejectTheFileWithTheirPath) {
    struct Case {
        const char* json;
        const char* mentions;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"Card\": 3}", "section 'Card'"},
        {"{\"Card\": {\"5\": {}}}", "Card/5"},
        {"{\"Card\": {\"5\": {\"emoji\": \"zz\"}}}", "Card/5"},
        {"{\"Card\": {\"5\": {\"emoji\": \"110000\"}}}", "Card/5"},
        {"{\"Card\": {\"5\": {\"emoji\": \"1F300\", \"background\": \"red\"}}}", "background"},
        {"{\"Card\": {\"5\": {\"emoji\": \"1F300\", \"tint\": 7}}}", "tint"},
        {"{\"Card\": {", "not a JSON object"},
    };
    for (const Case& c : cases) {
        PictureManifest m;
        std::string error;
        EXPECT_FALSE(m.LoadText(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(Manifest, ShippedManifestLoads) {
    PictureManifest m;
    Log::Clear();
    EXPECT_TRUE(m.LoadFile(std::string(EMBER_DATA_DIR) + "/Art/CardArt.json"))
        << (Log::Errors().empty() ? "" : Log::Errors().back());
    EXPECT_NE(m.Find("Card/1000"), nullptr);
}

TEST(Manifest, AMissingFileLeavesPlaceholders) {
    Log::SetQuiet(true);
    PictureManifest m;
    EXPECT_FALSE(m.LoadFile("/nonexistent/Art/CardArt.json"));
    EXPECT_TRUE(Log::Contains("picture manifest '/nonexistent/Art/CardArt.json' not found"));
    EXPECT_EQ(m.Size(), 0u);
    Log::SetQuiet(false);
}

// A picture without art is a tinted disc with its letter: never empty, never a box.
TEST(Pictures, AMissingPictureShowsItsLetterOnADisc) {
    Log::SetQuiet(true);
    World world;
    Camera camera;
    Offscreen out(200, 200, "/nonexistent");
    out.Renderer().SetClearColor(Color::Black());
    auto* canvas = world.Root()->AddChild<Canvas>("UI");
    auto* img = canvas->AddChild<Image>("Icon");
    img->sprite = "Card/4242";
    img->placeholder = "W";
    img->SetSize({1000, 1000});
    out.Draw(world, camera);
    // The disc's colour near its rim, the letter's white at its centre, black outside.
    uint32_t rim = out.PixelAt(100, 55), corner = out.PixelAt(2, 2);
    EXPECT_EQ(corner, 0u);
    EXPECT_NE(rim, 0u);
    EXPECT_NE(rim, 0xFFFFFFu);
    EXPECT_TRUE(Log::Contains("no picture for 'Card/4242'"));
    Log::SetQuiet(false);
}

// What is drawn on top is what the pointer hits, on the world canvas (by depth) and
// over it on a screen canvas.
TEST(DrawOrder, TopmostDrawnIsWhatThePointerHits) {
    struct Target : Image, PointerTarget {
        using Image::Image;
    };
    World world;
    Camera camera;
    Offscreen out(320, 180, "");
    out.Renderer().SetClearColor(Color::Black());
    auto* table = world.Root()->AddChild<Canvas>("Table", CanvasMode::World);
    auto* lifted = table->AddChild<Target>("Lifted");  // first in the tree, but nearer the camera
    lifted->color = Color::FromHex("#FF0000");
    lifted->SetSize({1, 1});
    lifted->SetLocalPosition({0, 0, -0.02f});
    auto* resting = table->AddChild<Target>("Resting");
    resting->color = Color::FromHex("#00FF00");
    resting->SetSize({1, 1});
    resting->SetLocalPosition({0.5f, 0, 0});
    auto* ui = world.Root()->AddChild<Canvas>("UI");
    auto* button = ui->AddChild<Target>("Button");
    button->color = Color::FromHex("#0000FF");
    button->SetSize({300, 300});
    button->SetLocalPosition({540, 0, 0});  // reference x 1500: over the resting card's right part

    out.Draw(world, camera);
    Picker picker(world, camera);
    for (Vec2 p : {Vec2{160, 90}, Vec2{185, 90}, Vec2{210, 90}, Vec2{240, 90}, Vec2{300, 90}}) {
        uint32_t seen = out.PixelAt(int(p.x), int(p.y));
        PointerTarget* hit = picker.Pick(p);
        uint32_t want = hit == static_cast<PointerTarget*>(lifted)    ? 0xFF0000u
                        : hit == static_cast<PointerTarget*>(resting) ? 0x00FF00u
                        : hit == static_cast<PointerTarget*>(button)  ? 0x0000FFu
                                                                      : 0u;
        EXPECT_EQ(seen, want) << "at " << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace ember::test
