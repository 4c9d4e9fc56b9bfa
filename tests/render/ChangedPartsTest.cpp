// A window that draws again only the parts of the frame where something changed:
// over random changing scenes (cards moving by whole and part pixels, turning,
// fading, changing their names, going and coming, drawn in another order, a bar
// filling, the camera moving now and then, kept pictures let go for want of room),
// every frame must come out pixel for pixel as a renderer drawing every frame
// whole draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Raster.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ember::test {
namespace {

const std::string kFixture = std::string(EMBER_TEST_DIR) + "/fixture";

struct Table {
    World world;
    Camera camera;
    Canvas* cards = nullptr;
    Image* bar = nullptr;
    std::vector<Node*> live;
    uint32_t seed;
    explicit Table(uint32_t s) : seed(s) {
        auto* felt = world.Root()->AddChild<Canvas>("Felt", CanvasMode::World);
        felt->SetLocalScale({0.01f, 0.01f, 1});
        felt->sortOrder = -10;
        auto* bg = felt->AddChild<Image>("Felt");
        bg->SetSize({1000, 600});
        bg->color = Color::FromHex("#221A16");
        cards = world.Root()->AddChild<Canvas>("Cards", CanvasMode::World);
        cards->SetLocalScale({0.01f, 0.01f, 1});
        auto* hud = world.Root()->AddChild<Canvas>("Hud");
        bar = hud->AddChild<Image>("YearBar");
        bar->SetSize({400, 24});
        bar->SetLocalPosition({0, 320, 0});
        bar->color = Color::FromHex("#E0A030");
        bar->fillMethod = FillMethod::Horizontal;
        bar->fillAmount = 0;
        for (int i = 0; i < 24; ++i)
            AddCard();
    }
    uint32_t Next() { return (seed = seed * 1664525u + 1013904223u) >> 8; }
    float Between(float lo, float hi) { return lo + (hi - lo) * float(Next() % 10000) / 10000; }
    void AddCard() {
        static const char* kNames[] = {"Settler", "Wood", "Stone", "Goat", "Iron Ingot"};
        auto* card = cards->AddChild<Node>("Card");
        card->SetCachedGroup(true);
        card->SetLocalPosition({Between(-400, 400), Between(-250, 250), 0});
        auto* face = card->AddChild<Image>("Face");
        face->SetSize({80, 110});
        face->cornerRadius = 8;
        face->color = Color::FromHex("#FBF5E9");
        face->outlineColor = Color::FromHex("#6B4A2B");
        face->outlineWidth = 3;
        auto* icon = card->AddChild<Image>("Icon");
        icon->SetSize({50, 50});
        icon->sprite = "Card/1000";
        icon->placeholder = "S";
        auto* name = card->AddChild<Text>("Name");
        name->SetSize({76, 20});
        name->SetLocalPosition({0, 40, 0});
        name->fontSize = 13;
        name->color = Color::Black();
        name->text = kNames[Next() % 5];
        live.push_back(card);
    }
    Node* Any() { return live[Next() % live.size()]; }
    // One frame's worth of what happens on a table.
    void Change(int frame) {
        bar->fillAmount = float(frame % 97) / 96.0f;
        const int changes = int(Next() % 4);
        for (int c = 0; c < changes; ++c) {
            Node* card = Any();
            Vec3 at = card->LocalPosition();
            switch (Next() % 11) {
                case 0:  // dragged a part of a pixel
                case 1:
                    card->SetLocalPosition({at.x + Between(-9, 9), at.y + Between(-9, 9), 0});
                    break;
                case 2:  // by whole pixels
                    card->SetLocalPosition({at.x + float(int(Next() % 7) - 3), at.y, 0});
                    break;
                case 3:
                    card->SetLocalRotation({0, 0, Between(-30, 30)});
                    break;
                case 4:
                    card->SetLocalRotation({0, 0, 0});
                    break;
                case 5:
                    static_cast<Image*>(card->Child(0))->color.a = Between(0.3f, 1);
                    break;
                case 6:
                    static_cast<Text*>(card->Child(2))->text = "Card " + std::to_string(frame);
                    break;
                case 7:  // lifted on top, or laid under the others
                    if (Next() % 2)
                        card->SetAsLastSibling();
                    else
                        card->SetAsFirstSibling();
                    break;
                case 8:
                    card->SetActive(!card->ActiveSelf());
                    break;
                case 9:
                    if (live.size() > 4) {
                        std::erase(live, card);
                        world.Destroy(card);
                    }
                    break;
                case 10:
                    AddCard();
                    break;
            }
        }
        if (frame % 37 == 0)
            camera.position.x += 0.05f;
        world.EndFrame();
    }
};

int64_t Area(const std::vector<SDL_Rect>& rects) {
    int64_t a = 0;
    for (const SDL_Rect& r : rects)
        a += int64_t(r.w) * r.h;
    return a;
}

// Where two frames differ: how many pixels, the box round them and the largest
// difference of a channel.
void ExpectSamePixels(SDL_Surface* a, SDL_Surface* b, int frame, int slack) {
    int count = 0, worst = 0;
    SDL_Rect box{a->w, a->h, 0, 0};
    int x1 = -1, y1 = -1;
    for (int y = 0; y < a->h; ++y) {
        const uint32_t *p = PixelRow(a, y), *q = PixelRow(b, y);
        for (int x = 0; x < a->w; ++x) {
            if (!((p[x] ^ q[x]) & 0xFFFFFF))
                continue;
            ++count;
            box.x = std::min(box.x, x), box.y = std::min(box.y, y);
            x1 = std::max(x1, x), y1 = std::max(y1, y);
            for (int sh = 0; sh < 24; sh += 8)
                worst =
                    std::max(worst, std::abs(int((p[x] >> sh) & 255) - int((q[x] >> sh) & 255)));
        }
    }
    if (worst > slack)
        ADD_FAILURE() << "frame " << frame << ": " << count << " pixels differ in " << box.x << ","
                      << box.y << " to " << x1 << "," << y1 << ", by up to " << worst;
}

TEST(ChangedParts, RandomTablesComeOutAsFramesDrawnWhole) {
    struct Case {
        const char* what;
        size_t pictureBudget;
        int slack;
    };
    // A kept picture let go for room still shows where nothing changed, while a whole
    // frame draws its parts once: they differ by a rounding at its soft edges.
    const Case cases[] = {{"pictures kept", 64u << 20, 0},
                          {"pictures let go for room", 200u << 10, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Table t(7);
        Offscreen changes(640, 400, kFixture), whole(640, 400, kFixture);
        changes.Renderer().SkipUnchangedFrames(true);
        changes.Renderer().Groups().SetBudget(k.pictureBudget);
        whole.Renderer().Groups().SetBudget(k.pictureBudget);
        int partial = 0;
        for (int frame = 0; frame < 240; ++frame) {
            changes.Draw(t.world, t.camera);
            whole.Draw(t.world, t.camera);
            ExpectSamePixels(changes.Surface(), whole.Surface(), frame, k.slack);
            if (Area(changes.Renderer().DrawnRects()) < 640 * 400 / 2)
                ++partial;
            t.Change(frame);
        }
        // Most frames change a card or two and the bar: a small part of the frame.
        EXPECT_GT(partial, 150);
    }
}

TEST(ChangedParts, AStillTableDrawsOnlyItsFillingBar) {
    Table t(11);
    Offscreen out(640, 400, kFixture);
    out.Renderer().SkipUnchangedFrames(true);
    for (int frame = 0; frame < 3; ++frame)
        out.Draw(t.world, t.camera);
    EXPECT_TRUE(out.Renderer().LastFrameUnchanged());
    EXPECT_TRUE(out.Renderer().DrawnRects().empty());
    t.bar->fillAmount = 0.5f;
    out.Draw(t.world, t.camera);
    const std::vector<SDL_Rect>& drawn = out.Renderer().DrawnRects();
    ASSERT_EQ(drawn.size(), 1u);
    // The bar's box on screen and a little slack, nothing more.
    EXPECT_LT(Area(drawn), 640 * 400 / 50);
    EXPECT_LT(drawn[0].h, 20);
}

TEST(FrameDamage, MergesNearChangesAndKeepsFarOnesApart) {
    FrameDamage d;
    int ids[3];
    // One frame of items at their boxes, each look one letter.
    auto frame = [&](std::vector<SDL_Rect> boxes, std::string looks, const char* key = "key") {
        d.Begin(1000, 1000, key);
        for (size_t i = 0; i < boxes.size(); ++i)
            if (d.Note(&ids[i], std::string_view(looks).substr(i, 1)))
                d.Place(boxes[i]);
        return d.Finish();
    };
    const SDL_Rect a{100, 100, 10, 10}, b{800, 800, 10, 10};
    ASSERT_EQ(frame({a, b}, "ab").size(), 1u);  // the first frame: whole
    EXPECT_EQ(frame({a, b}, "ab").size(), 0u);
    // Two far changes stay apart; an old box and its new one next to it become one.
    EXPECT_EQ(frame({a, b}, "cd").size(), 2u);
    std::vector<SDL_Rect> moved = frame({{104, 100, 10, 10}, b}, "ed");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].x, 100);
    EXPECT_EQ(moved[0].w, 14);
    // An item gone, or one come, changes its box; so does one drawn before the other.
    std::vector<SDL_Rect> gone = frame({{104, 100, 10, 10}}, "e");
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].x, 800);
    EXPECT_EQ(frame({{104, 100, 10, 10}, b}, "ed").size(), 1u);
    d.Begin(1000, 1000, "key");
    d.Note(&ids[1], "d");
    d.Note(&ids[0], "e");
    std::vector<SDL_Rect> swapped = d.Finish();
    ASSERT_EQ(swapped.size(), 1u);
    EXPECT_EQ(swapped[0].x, 104);
    // What the whole frame is drawn from changed: all of it.
    std::vector<SDL_Rect> all = frame({b, {104, 100, 10, 10}}, "de", "other");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].w, 1000);
    // Many changes over most of the frame: one pass over all of it.
    std::vector<SDL_Rect> spread = frame({{0, 0, 600, 600}, {400, 400, 600, 600}}, "xy", "other");
    ASSERT_EQ(spread.size(), 1u);
    EXPECT_EQ(spread[0].w, 1000);
}

}  // namespace
}  // namespace ember::test
