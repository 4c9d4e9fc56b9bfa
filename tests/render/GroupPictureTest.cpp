// A cached group (a card) is drawn into a kept picture and copied after: the copy
// must look as its parts drawn one by one would, be made again after any change
// seen on it (once the change holds for a frame) and only then, and give way to
// drawing part by part where a picture cannot stand for it (turned, split in the
// draw order, clipped, over budget). Cards that look alike share one picture and
// come out exactly as each drawn from its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Raster.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace ember::test {
namespace {

// A small card: soft shadow, rounded outlined panel, a picture, a name, a badge
// with its number (off), and a progress bar (off).
struct MiniCard {
    Node* root = nullptr;
    Image* panel = nullptr;
    Image* icon = nullptr;
    Text* name = nullptr;
    Image* badge = nullptr;
    Text* number = nullptr;
    Image* bar = nullptr;
};

Image* AddImage(Node* parent, Vec2 size, Vec3 pos, Color c, float corner = 0) {
    auto* img = parent->AddChild<Image>("Part");
    img->SetSize(size);
    img->SetLocalPosition(pos);
    img->color = c;
    img->cornerRadius = corner;
    return img;
}

MiniCard MakeCard(Node* canvas, Vec3 pos) {
    MiniCard c;
    c.root = canvas->AddChild<Node>("Card");
    c.root->SetLocalPosition(pos);
    c.root->SetCachedGroup(true);
    AddImage(c.root, {120, 30}, {3, -70, 0}, Color::FromHex("#00000050"), 14);
    c.panel = AddImage(c.root, {120, 150}, {}, Color::FromHex("#FBF5E9"), 12);
    c.panel->outlineColor = Color::FromHex("#8C7B65");
    c.panel->outlineWidth = 5;
    c.icon = AddImage(c.root, {70, 70}, {0, -5, 0}, Color::White());
    c.icon->sprite = "Card/1000";
    c.icon->placeholder = "S";
    c.name = c.root->AddChild<Text>("Name");
    c.name->SetSize({104, 30});
    c.name->SetLocalPosition({0, 55, 0});
    c.name->fontSize = 17;
    c.name->bold = true;
    c.name->wrap = false;
    c.name->color = Color::Black();
    c.name->text = "Settler";
    c.badge = AddImage(c.root, {32, 32}, {-38, -56, 0}, Color::FromHex("#E9A70E"));
    c.badge->sprite = "UI/Circle";
    c.badge->outlineColor = Color::FromHex("#FFFFFFE6");
    c.badge->outlineWidth = 2;
    c.number = c.badge->AddChild<Text>("Number");
    c.number->SetSize({30, 24});
    c.number->fontSize = 17;
    c.number->text = "3";
    c.number->outlineColor = Color::FromHex("#00000099");
    c.number->outlineWidth = 1.2f;
    c.badge->SetActive(false);
    c.bar = AddImage(c.root, {110, 10}, {0, 84, 0}, Color::FromHex("#7ED957"), 5);
    c.bar->fillMethod = FillMethod::Horizontal;
    c.bar->fillAmount = 0.25f;
    c.bar->SetActive(false);
    return c;
}

struct Table {
    World world;
    Camera camera;
    Canvas* canvas = nullptr;
    MiniCard a, b;
    Table() {
        canvas = world.Root()->AddChild<Canvas>("Cards", CanvasMode::World);
        canvas->SetLocalScale({0.007f, 0.007f, 1});
        a = MakeCard(canvas, {-40, 10, 0});  // b overlaps a
        b = MakeCard(canvas, {35, -30, 0});
        b.name->text = "Wood";
    }
    void SetCached(bool on) {
        a.root->SetCachedGroup(on);
        b.root->SetCachedGroup(on);
    }
};

// The largest difference of any channel of any pixel.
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

// Draws the table with its pictures kept (`kept`, warmed up before) and part by
// part on a fresh renderer, and gives the largest difference.
int DiffFromParts(Table& t, Offscreen& kept) {
    kept.Draw(t.world, t.camera);
    Offscreen parts(kept.Width(), kept.Height(), std::string(EMBER_TEST_DIR) + "/fixture");
    t.SetCached(false);
    parts.Draw(t.world, t.camera);
    t.SetCached(true);
    return MaxDiff(kept.Surface(), parts.Surface());
}

const std::string kFixture = std::string(EMBER_TEST_DIR) + "/fixture";

TEST(GroupPicture, EveryVisibleChangeIsDrawnAgainAndNothingElse) {
    struct Case {
        const char* what;
        std::function<void(MiniCard&)> change;
        bool remade;  // the changed card's picture is made again
    };
    const Case cases[] = {
        {"nothing", [](MiniCard&) {}, false},
        {"name", [](MiniCard& c) { c.name->text = "Iron Ingot"; }, true},
        {"language", [](MiniCard& c) { c.name->langHint = "ja"; }, true},
        {"badge shown", [](MiniCard& c) { c.badge->SetActive(true); }, true},
        {"badge number", [](MiniCard& c) { c.badge->SetActive(true), c.number->text = "12"; },
         true},
        {"outline", [](MiniCard& c) { c.panel->outlineColor = Color::FromHex("#3A7BD5"); }, true},
        {"bar shown", [](MiniCard& c) { c.bar->SetActive(true); }, true},
        {"bar fill", [](MiniCard& c) { c.bar->SetActive(true), c.bar->fillAmount = 0.6f; }, true},
        {"flip",
         [](MiniCard& c) {
             c.root->SetLocalRotation({55, 0, 0});
         },
         true},
        {"fade", [](MiniCard& c) { c.panel->color.a = 0.5f; }, true},
        {"picture", [](MiniCard& c) { c.icon->sprite = "Card/2000", c.icon->placeholder = "W"; },
         true},
        {"part resized",
         [](MiniCard& c) {
             c.icon->SetSize({50, 50});
         },
         true},
        {"part moved",
         [](MiniCard& c) {
             c.icon->SetLocalPosition({4, -5, 0});
         },
         true},
        {"moved a fraction",
         [](MiniCard& c) {
             c.root->SetLocalPosition({-39.3f, 10.4f, 0});
         },
         true},
        {"scaled",
         [](MiniCard& c) {
             c.root->SetLocalScale({1.2f, 1.2f, 1});
         },
         true},
        {"name bold off", [](MiniCard& c) { c.name->bold = false; }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Table t;
        Offscreen kept(400, 300, kFixture);
        kept.Draw(t.world, t.camera);  // new: drawn part by part
        kept.Draw(t.world, t.camera);  // held still: the pictures are made
        kept.Draw(t.world, t.camera);
        const uint64_t made = kept.Renderer().Groups().Made();
        EXPECT_EQ(made, 2u);
        k.change(t.a);
        // The frame of the change draws a by its parts, the next makes its picture.
        EXPECT_LE(DiffFromParts(t, kept), 3);
        EXPECT_EQ(kept.Renderer().Groups().Made(), made);
        EXPECT_LE(DiffFromParts(t, kept), 3);
        EXPECT_EQ(kept.Renderer().Groups().Made(), made + (k.remade ? 1 : 0));
        EXPECT_EQ(kept.Renderer().LastDrawCount(), 2);  // one copy a card
    }
}

// Eight cards alike, far enough apart not to touch, each at its own fraction of
// a pixel.
struct Row {
    World world;
    Camera camera;
    Canvas* canvas = nullptr;
    std::vector<MiniCard> cards;
    Row() {
        canvas = world.Root()->AddChild<Canvas>("Cards", CanvasMode::World);
        canvas->SetLocalScale({0.007f, 0.007f, 1});
        for (int i = 0; i < 8; ++i)
            cards.push_back(MakeCard(canvas, {-325 + 217.3f * float(i % 4) + 0.61f * float(i),
                                              120 - 241.7f * float(i / 4), 0}));
    }
    static constexpr int kAll = -1, kNone = -2;
    void ShowOnly(int only) {
        for (int i = 0; i < int(cards.size()); ++i)
            cards[size_t(i)].root->SetActive(only == kAll || i == only);
    }
    // The frame as it would be with every card drawn from a picture of its own:
    // each card alone on a fresh renderer, laid together (they do not touch).
    SurfacePtr DrawnApart() {
        ShowOnly(kNone);
        Offscreen bare(400, 300, kFixture);
        bare.Draw(world, camera);
        SurfacePtr frame(SDL_ConvertSurface(bare.Surface(), bare.Surface()->format, 0));
        for (int i = 0; i < int(cards.size()); ++i) {
            ShowOnly(i);
            Offscreen alone(400, 300, kFixture);
            alone.Draw(world, camera);
            alone.Draw(world, camera);
            EXPECT_EQ(alone.Renderer().Groups().Made(), 1u);
            for (int y = 0; y < 300; ++y) {
                const uint32_t *a = PixelRow(alone.Surface(), y), *b = PixelRow(bare.Surface(), y);
                uint32_t* f = PixelRow(frame.get(), y);
                for (int x = 0; x < 400; ++x)
                    if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF))
                        f[x] = a[x];
            }
        }
        ShowOnly(kAll);
        return frame;
    }
};

TEST(GroupPicture, CardsAlikeShareAPictureAndDrawExactlyAsApart) {
    Row t;
    Offscreen kept(400, 300, kFixture);
    kept.Draw(t.world, t.camera);
    kept.Draw(t.world, t.camera);
    GroupPictures& pictures = kept.Renderer().Groups();
    const uint64_t shared = pictures.Made();
    EXPECT_LT(shared, 8u);
    EXPECT_EQ(pictures.Count(), shared);
    EXPECT_EQ(kept.Renderer().LastDrawCount(), 8);  // one copy a card
    EXPECT_EQ(MaxDiff(kept.Surface(), t.DrawnApart().get()), 0);

    // A card whose look changes leaves the picture it shared and has its own;
    // the others keep theirs. Changed back, it finds the shared one again.
    for (const char* name : {"Wood", "Stone", "Settler"}) {
        SCOPED_TRACE(name);
        const uint64_t made = pictures.Made();
        const size_t count = pictures.Count();
        t.cards[5].name->text = name;
        kept.Draw(t.world, t.camera);
        kept.Draw(t.world, t.camera);
        const bool back = std::string(name) == "Settler";
        EXPECT_EQ(pictures.Made(), made + (back ? 0 : 1));
        EXPECT_EQ(pictures.Count(), count + (back ? 0 : 1));
        EXPECT_EQ(MaxDiff(kept.Surface(), t.DrawnApart().get()), 0);
    }
}

// Of a card under another only what the one above leaves showing is copied; the
// frame is what drawing every part gives.
TEST(GroupPicture, AStackedCardIsCopiedOnlyWhereItShows) {
    struct Case {
        const char* what;
        std::function<void(std::vector<MiniCard>&, Canvas*)> change;
        double least, most;  // of the pixels of five whole cards, what is copied
    };
    const Case cases[] = {
        {"a stack", [](std::vector<MiniCard>&, Canvas*) {}, 0.2, 0.6},
        {"every other card pushed aside",
         [](std::vector<MiniCard>& cards, Canvas*) {
             for (size_t i = 1; i < cards.size(); i += 2)
                 cards[i].root->SetLocalPosition(cards[i].root->LocalPosition() +
                                                 Vec3{37.4f, 0, 0});
         },
         0.3, 0.9},
        // Seen through: nothing under a faded card may be left out.
        {"faded cards",
         [](std::vector<MiniCard>& cards, Canvas*) {
             for (MiniCard& c : cards)
                 c.panel->color.a = 0.6f;
         },
         0.97, 1.03},
        // Something drawn between two cards: the lower one is copied whole.
        {"a mark between the cards",
         [](std::vector<MiniCard>& cards, Canvas* canvas) {
             for (size_t i = 0; i + 1 < cards.size(); ++i)
                 AddImage(canvas, {60, 20}, cards[i].root->LocalPosition() + Vec3{0, 0, -1.5f},
                          Color::FromHex("#C0392B80"));
         },
         0.97, 1.03},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        World world;
        Camera camera;
        auto* canvas = world.Root()->AddChild<Canvas>("Cards", CanvasMode::World);
        canvas->SetLocalScale({0.007f, 0.007f, 1});
        std::vector<MiniCard> cards;
        for (int i = 0; i < 5; ++i)  // each lower on the table and nearer the eye
            cards.push_back(MakeCard(canvas, {-20.3f, 140 - 45.2f * float(i), -3 * float(i)}));
        k.change(cards, canvas);
        Offscreen kept(400, 300, kFixture);
        kept.Draw(world, camera);
        kept.Draw(world, camera);
        GroupPictures& pictures = kept.Renderer().Groups();
        uint64_t from = pictures.Laid();
        kept.Draw(world, camera);
        const double laid = double(pictures.Laid() - from);
        Offscreen parts(400, 300, kFixture);
        for (MiniCard& c : cards)
            c.root->SetCachedGroup(false);
        parts.Draw(world, camera);
        EXPECT_LE(MaxDiff(kept.Surface(), parts.Surface()), 3);
        // The top card alone: one whole picture.
        for (size_t i = 0; i + 1 < cards.size(); ++i)
            cards[i].root->SetActive(false);
        cards.back().root->SetCachedGroup(true);
        from = pictures.Laid();
        kept.Draw(world, camera);
        const double whole = 5.0 * double(pictures.Laid() - from);
        EXPECT_GE(laid, k.least * whole);
        EXPECT_LE(laid, k.most * whole);
    }
}

// Drawing only what changed, a card at rest may go undrawn for a long while; it
// is still on the table, and its picture is still kept when a change reaches it.
TEST(GroupPicture, ACardLeftUndrawnAtRestKeepsItsPicture) {
    Table t;
    Image* bar = AddImage(t.canvas, {40, 8}, {0, -300, 0}, Color::White());  // away from them
    Offscreen kept(400, 300, kFixture);
    kept.Renderer().SkipUnchangedFrames(true);
    for (int i = 0; i < 3; ++i)
        kept.Draw(t.world, t.camera);
    GroupPictures& pictures = kept.Renderer().Groups();
    const uint64_t made = pictures.Made();
    ASSERT_EQ(made, 2u);
    for (uint64_t f = 0; f < 2 * GroupPictures::kForgetFrames; ++f) {
        bar->SetSize({40 + float(f % 50), 8});  // the year bar filling: only it is drawn
        kept.Draw(t.world, t.camera);
    }
    EXPECT_EQ(pictures.Count(), 2u);
    // A veil laid over both cards: they are drawn again, from their pictures.
    AddImage(t.canvas, {500, 500}, {0, 0, -10}, Color::FromHex("#00000040"));
    kept.Draw(t.world, t.camera);
    kept.Draw(t.world, t.camera);
    EXPECT_EQ(pictures.Made(), made);
    EXPECT_LE(DiffFromParts(t, kept), 3);
}

TEST(GroupPicture, DrawnPartByPartWhereAPictureCannotStandForIt) {
    struct Case {
        const char* what;
        std::function<void(Table&)> change;
    };
    const Case cases[] = {
        {"turned",
         [](Table& t) {
             t.a.root->SetLocalRotation({0, 0, 20});
         }},
        {"a part with no size turned",
         [](Table& t) {
             t.a.name->SetSize({0, 0});
             t.a.name->SetLocalRotation({0, 0, 30});
         }},
        // A part lifted over the other card: a's parts are no longer one run.
        {"split by depth",
         [](Table& t) {
             t.a.name->SetLocalPosition({0, 55, -5});
         }},
        {"over budget", [](Table& t) { (void)t; }},
        // Off the frame nothing shows, and no picture is made for it either.
        {"off the frame",
         [](Table& t) {
             t.a.root->SetLocalPosition({-900, 10, 0});
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Table t;
        Offscreen kept(400, 300, kFixture);
        if (std::string(k.what) == "over budget")
            kept.Renderer().Groups().SetBudget(1000);
        k.change(t);
        kept.Draw(t.world, t.camera);
        kept.Draw(t.world, t.camera);
        EXPECT_LE(DiffFromParts(t, kept), 3);
        const int expected = std::string(k.what) == "over budget" ? 0 : 1;
        EXPECT_EQ(kept.Renderer().Groups().Made(), uint64_t(expected));
    }
}

TEST(GroupPicture, ClippedByAScrollViewIsDrawnPartByPart) {
    World world;
    Camera camera;
    auto* ui = world.Root()->AddChild<Canvas>("UI");
    auto* view = ui->AddChild<ScrollView>("View");
    view->SetSize({300, 120});
    view->color = Color::Clear();
    MiniCard c = MakeCard(view->Content(), {0, 0, 0});
    Offscreen kept(400, 300, kFixture);
    kept.Draw(world, camera);
    kept.Draw(world, camera);
    EXPECT_EQ(kept.Renderer().Groups().Made(), 0u);
    Offscreen parts(400, 300, kFixture);
    c.root->SetCachedGroup(false);
    parts.Draw(world, camera);
    EXPECT_EQ(MaxDiff(kept.Surface(), parts.Surface()), 0);
}

TEST(GroupPicture, TheLeastRecentlyDrawnGoFirstOverTheBudget) {
    Table t;
    Offscreen kept(400, 300, kFixture);
    kept.Draw(t.world, t.camera);
    kept.Draw(t.world, t.camera);
    ASSERT_EQ(kept.Renderer().Groups().Count(), 2u);
    const size_t both = kept.Renderer().Groups().Bytes();
    t.b.root->SetActive(false);  // b misses a frame
    kept.Draw(t.world, t.camera);
    kept.Renderer().Groups().SetBudget(both - 1);
    t.b.root->SetActive(true);
    t.a.root->SetActive(false);
    kept.Draw(t.world, t.camera);  // over budget now: a, drawn a frame before b, goes
    EXPECT_EQ(kept.Renderer().Groups().Count(), 1u);
    t.a.root->SetActive(true);
    kept.Renderer().Groups().SetBudget(64u << 20);
    const uint64_t made = kept.Renderer().Groups().Made();
    kept.Draw(t.world, t.camera);
    kept.Draw(t.world, t.camera);
    EXPECT_EQ(kept.Renderer().Groups().Made(), made + 1);  // only a is made again
    EXPECT_LE(DiffFromParts(t, kept), 3);
}

}  // namespace
}  // namespace ember::test
