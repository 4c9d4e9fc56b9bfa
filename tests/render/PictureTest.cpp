// Pictures: the manifest's format and its errors, how a drawn picture is made,
// what a missing picture shows, and that the drawn order is the order the
// pointer's hit test uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/SvgArt.h"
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
        R"({"_comment": "x", "Card": {"1000": {"icon": "farmer", "frame": "person", "ink": "#7A4A24"},
                               "7": {"icon": "magic-portal", "frame": "creature"}},
                               "CardBag": {"1": {"icon": "knapsack", "frame": "bag"}}})",
        error))
        << error;
    ASSERT_NE(m.Find("Card/1000"), nullptr);
    EXPECT_EQ(m.Find("Card/1000")->icon, "farmer");
    EXPECT_EQ(m.Find("Card/1000")->frame, "person");
    EXPECT_FLOAT_EQ(m.Find("Card/1000")->ink.r, 0x7A / 255.0f);
    EXPECT_FLOAT_EQ(m.Find("Card/7")->ink.r, 0);  // black unless told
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
        {"{\"Card\": {\"5\": {\"icon\": \"rune-stone\"}}}", "frame"},
        {"{\"Card\": {\"5\": {\"icon\": 4, \"frame\": \"idea\"}}}", "icon"},
        // A name is a plain file name: nothing can reach outside the art folder.
        {"{\"Card\": {\"5\": {\"icon\": \"../../etc/passwd\", \"frame\": \"idea\"}}}", "Card/5"},
        {"{\"Card\": {\"5\": {\"icon\": \"rune\", \"frame\": \"Idea/x\"}}}", "frame"},
        {"{\"Card\": {\"5\": {\"icon\": \"rune\", \"frame\": \"idea\", \"ink\": \"red\"}}}", "ink"},
        {"{\"Card\": {", "not a JSON object"},
    };
    for (const Case& c : cases) {
        PictureManifest m;
        std::string error;
        EXPECT_FALSE(m.LoadText(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " -> " << error;
    }
}

// A picture is its frame with the icon laid in, in its ink: the frame's colours
// at the edge, the ink where the icon is drawn.
TEST(DrawnPictures, TheIconIsLaidIntoItsFrameInItsInk) {
    const std::string dir = (std::filesystem::temp_directory_path() / "ember_svg_art").string();
    std::filesystem::create_directories(dir + "/Icons");
    std::filesystem::create_directories(dir + "/Frames");
    auto write = [&](const std::string& rel, const std::string& text) {
        std::ofstream(dir + "/" + rel) << text;
    };
    write("Icons/block.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">)"
                             R"(<path fill="currentColor" d="M128 128h256v256H128z"/></svg>)");
    write("Frames/plate.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">)"
          R"(<rect width="512" height="512" fill="#00FF00"/><g id="icon"></g></svg>)");
    write("Frames/closed.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="icon"/></svg>)");
    write("Icons/broken.svg", "<path d='M0 0'/>");
    SvgArt art(dir);
    std::string error;
    SurfacePtr s = art.Render({"block", "plate", Color::FromHex("#FF0000")}, 64, 64, error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->w, 64);
    EXPECT_EQ(PixelRow(s.get(), 32)[32], 0xFFFF0000u);  // the icon, in its ink
    EXPECT_EQ(PixelRow(s.get(), 4)[4], 0xFF00FF00u);    // the frame around it

    struct Bad {
        Picture pic;
        const char* mentions;
    } bad[] = {
        {{"missing", "plate"}, "Icons/missing.svg"},
        {{"block", "missing"}, "Frames/missing.svg"},
        {{"block", "closed"}, "<g id=\"icon\"></g>"},
        {{"broken", "plate"}, "not an SVG document"},
    };
    for (const Bad& b : bad) {
        error.clear();
        EXPECT_FALSE(art.Render(b.pic, 32, 32, error)) << b.mentions;
        EXPECT_NE(error.find(b.mentions), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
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
