// A window that skips frames like the last one: a still scene is drawn once, and
// any change seen in it (a place, a size, a colour, a picture, a text, an item
// shown or hidden, the camera) is drawn in the very next frame, exactly as a
// renderer that draws every frame would draw it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Raster.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ember::test {
namespace {

const std::string kFixture = std::string(EMBER_TEST_DIR) + "/fixture";

struct Scene {
    World world;
    Camera camera;
    Canvas* cards = nullptr;
    Image* panel = nullptr;
    Image* icon = nullptr;
    Text* label = nullptr;
    Image* button = nullptr;
    Scene() {
        cards = world.Root()->AddChild<Canvas>("Cards", CanvasMode::World);
        cards->SetLocalScale({0.007f, 0.007f, 1});
        panel = cards->AddChild<Image>("Panel");
        panel->SetSize({120, 150});
        panel->color = Color::FromHex("#FBF5E9");
        panel->cornerRadius = 12;
        icon = panel->AddChild<Image>("Icon");
        icon->SetSize({70, 70});
        icon->sprite = "Card/1000";
        icon->placeholder = "S";
        label = panel->AddChild<Text>("Name");
        label->SetSize({104, 30});
        label->SetLocalPosition({0, 55, 0});
        label->fontSize = 17;
        label->color = Color::Black();
        label->text = "Settler";
        auto* ui = world.Root()->AddChild<Canvas>("UI");
        button = ui->AddChild<Image>("Button");
        button->SetSize({300, 120});
        button->SetLocalPosition({-600, 350, 0});
        button->color = Color::FromHex("#3A7BD5");
    }
};

int MaxDiff(SDL_Surface* x, SDL_Surface* y) {
    int worst = 0;
    for (int r = 0; r < x->h; ++r) {
        const uint32_t *p = PixelRow(x, r), *q = PixelRow(y, r);
        for (int i = 0; i < x->w; ++i)
            for (int sh = 0; sh < 24; sh += 8)
                worst =
                    std::max(worst, std::abs(int((p[i] >> sh) & 255) - int((q[i] >> sh) & 255)));
    }
    return worst;
}

TEST(IdleFrame, AStillSceneIsDrawnOnceAndEveryChangeAtOnce) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"moved",
         [](Scene& s) {
             s.panel->SetLocalPosition({30, -20, 0});
         }},
        {"its canvas moved",
         [](Scene& s) {
             s.cards->SetLocalPosition({0.5f, 0, 0});
         }},
        {"resized",
         [](Scene& s) {
             s.icon->SetSize({40, 90});
         }},
        {"turned",
         [](Scene& s) {
             s.panel->SetLocalRotation({0, 0, 20});
         }},
        {"faded", [](Scene& s) { s.panel->color.a = 0.4f; }},
        {"another picture", [](Scene& s) { s.icon->sprite = "Card/2000"; }},
        {"another text", [](Scene& s) { s.label->text = "Wood"; }},
        {"bolder text", [](Scene& s) { s.label->bold = true; }},
        {"hidden", [](Scene& s) { s.label->SetActive(false); }},
        {"a screen item", [](Scene& s) { s.button->color = Color::FromHex("#D53A3A"); }},
        {"drawn in another order", [](Scene& s) { s.label->SetAsFirstSibling(); }},
        {"the camera moved", [](Scene& s) { s.camera.position.x += 0.3f; }},
        {"the camera zoomed", [](Scene& s) { s.camera.orthographicSize *= 1.25f; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scene s;
        Offscreen idle(400, 300, kFixture);
        idle.Renderer().SkipUnchangedFrames(true);
        idle.Draw(s.world, s.camera);
        EXPECT_FALSE(idle.Renderer().LastFrameUnchanged());
        idle.Draw(s.world, s.camera);
        EXPECT_TRUE(idle.Renderer().LastFrameUnchanged());
        k.change(s);
        idle.Draw(s.world, s.camera);
        EXPECT_FALSE(idle.Renderer().LastFrameUnchanged());
        Offscreen every(400, 300, kFixture);
        every.Draw(s.world, s.camera);
        EXPECT_EQ(MaxDiff(idle.Surface(), every.Surface()), 0);
        idle.Draw(s.world, s.camera);
        EXPECT_TRUE(idle.Renderer().LastFrameUnchanged());
        EXPECT_EQ(MaxDiff(idle.Surface(), every.Surface()), 0);
    }
}

}  // namespace
}  // namespace ember::test
