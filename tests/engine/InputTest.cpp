// Pointer routing through the picker: topmost drawn wins, UI before the table,
// press-drag-release go to the pressed target, clicks, hover, destroyed targets.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

using namespace ember;

namespace {

// Both drawn and a pointer target: the Image part gives the rectangle to hit, the other part
// receives the events. Buttons share one log, so it shows the order of events across them.
struct Button : Image, PointerTarget {
    Button(std::string name, std::vector<std::string>* log) : Image(std::move(name)), log(log) {}
    void Note(const char* what) { log->push_back(Name() + " " + what); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    std::vector<std::string>* log;
};

struct Pointer : ::testing::Test {
    Engine engine{EngineConfig{}};
    std::vector<std::string> log;
    Canvas* ui;
    Canvas* table;
    Pointer() {
        engine.camera.pixelWidth = 1920;
        engine.camera.pixelHeight = 1080;
        table = engine.world.Root()->AddChild<Canvas>("table", CanvasMode::World);
        // Brings canvas units to table size: a 172 x 215 card becomes about 0.81 x 1.01 world
        // units.
        table->SetLocalScale({0.0047f, 0.0047f, 1});
        ui = engine.world.Root()->AddChild<Canvas>("ui", CanvasMode::Screen);
    }
    // A button in reference pixels (screen canvas) or canvas units (world canvas).
    Button* Add(Node* parent, const std::string& name, Vec3 at, Vec2 size = {200, 200}) {
        auto* b = parent->AddChild<Button>(name, &log);
        b->SetSize(size);
        // The canvas scales the size but not this position: on the table it is in world units.
        b->SetPosition(at);
        return b;
    }
    // Reference pixels and screen pixels coincide at 1920x1080 except for y.
    static Vec2 Screen(float rx, float ry) { return {rx, 1080 - ry}; }
    PointerTarget* Pick(Vec2 s) { return engine.picker.Pick(s); }
    void Tap(Vec2 s) {
        engine.input.PointerDown(s);
        engine.input.PointerUp(s);
        engine.input.Dispatch();
    }
};

}  // namespace

TEST_F(Pointer, TopmostDrawnWinsAndTheUiCoversTheTable) {
    Button* low = Add(ui, "low", {500, 500, 0});
    Button* high = Add(ui, "high", {550, 500, 0});
    // low spans x 400 to 600 and high 450 to 650: 520 lies in both, 420 only in low. Added later,
    // high is drawn on top.
    EXPECT_EQ(Pick(Screen(520, 500)), high);
    EXPECT_EQ(Pick(Screen(420, 500)), low);
    high->raycastTarget = false;
    EXPECT_EQ(Pick(Screen(520, 500)), low);
    high->raycastTarget = true;
    high->SetActive(false);
    EXPECT_EQ(Pick(Screen(520, 500)), low);
    high->SetActive(true);

    // A card turned edge-on in its flip, or scaled to nothing, catches nothing.
    high->SetLocalRotation({90, 0, 0});
    EXPECT_EQ(Pick(Screen(520, 500)), low);
    high->SetLocalRotation({60, 0, 0});  // squashed to half its height, still there
    EXPECT_EQ(Pick(Screen(520, 500)), high);
    // cos 60 leaves high 100 tall, y 450 to 550, so 570 misses it, and x 620 is right of low's
    // edge.
    EXPECT_EQ(Pick(Screen(620, 570)), nullptr);
    high->SetLocalRotation({});
    high->SetLocalScale({0, 1, 1});
    EXPECT_EQ(Pick(Screen(520, 500)), low);
    high->SetLocalScale({1, 1, 1});

    // A later canvas with a lower sort order lies below.
    auto* popup = engine.world.Root()->AddChild<Canvas>("popup", CanvasMode::Screen);
    popup->sortOrder = 5;
    ui->sortOrder = 10;
    Button* dialog = Add(popup, "dialog", {520, 500, 0});
    EXPECT_EQ(Pick(Screen(520, 500)), high);
    popup->sortOrder = 20;
    EXPECT_EQ(Pick(Screen(520, 500)), dialog);

    // Cards: the one nearer the camera (more negative z) wins over tree order; the UI wins over
    // both.
    Button* first = Add(table, "first", {0, 0, -0.1f}, {172, 215});
    Button* second = Add(table, "second", {0.2f, 0, 0}, {172, 215});
    // Under both cards: first covers about -0.40 to 0.40 in x, second about -0.20 to 0.60.
    Vec2 onBoth = engine.camera.WorldToScreen({0.1f, 0, 0});
    EXPECT_EQ(Pick(onBoth), first);
    // With equal z the tree order decides, and second comes later.
    first->SetPosition({0, 0, 0});
    EXPECT_EQ(Pick(onBoth), second);
    Button* cover = Add(
        ui, "cover",
        {engine.camera.ScreenToReference(onBoth).x, engine.camera.ScreenToReference(onBoth).y, 0});
    EXPECT_EQ(Pick(onBoth), cover);

    // Picking and drawing agree: the picked target is the last drawn one under the point.
    std::vector<DrawItem> order = DrawOrder(engine.world);
    ASSERT_FALSE(order.empty());
    // The list runs from back to front: the table's cards come before the UI, and first lies under
    // second now that z is equal.
    EXPECT_EQ(order.front().graphic->Name(), "first");
    EXPECT_EQ(order.back().graphic, dialog);
}

TEST_F(Pointer, PressDragAndReleaseGoToThePressedTargetAndClickNeedsTheSameTarget) {
    Add(ui, "a", {300, 300, 0});
    Add(ui, "b", {900, 300, 0});
    Tap(Screen(300, 300));
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a down", "a up", "a click"}));

    log.clear();
    engine.input.PointerDown(Screen(300, 300));
    engine.input.PointerMove(Screen(600, 300));
    engine.input.PointerMove(Screen(900, 300));
    engine.input.PointerUp(Screen(900, 300));
    engine.input.Dispatch();
    // a hears no second enter because the pointer never left it. From 600 on it is outside a,
    // which spans 200 to 400, yet the drags and the release still go to a; b gets only its enter,
    // and no click follows as the release is over b.
    EXPECT_EQ(
        log, (std::vector<std::string>{"a down", "a exit", "a drag", "b enter", "a drag", "a up"}));
    EXPECT_FALSE(engine.input.IsPressed());
}

TEST_F(Pointer, ATargetDestroyedMidGestureHearsNothingMore) {
    Button* a = Add(ui, "a", {300, 300, 0});
    engine.input.PointerDown(Screen(300, 300));
    engine.input.Dispatch();
    EXPECT_EQ(Pick(Screen(300, 300)), a);
    engine.world.Destroy(a);
    engine.input.PointerMove(Screen(310, 300));
    engine.input.PointerUp(Screen(310, 300));
    engine.input.Dispatch();
    // No exit, drag or up reaches a, though its memory lives until EndFrame.
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a down"}));

    // Destroyed by its own up handler: no click follows.
    struct SelfDestroying : Button {
        using Button::Button;
        void OnPointerUp(const PointerEvent&) override {
            Note("up");
            // Destroy frees nothing yet, EndFrame below does, so the handler can return into an
            // object that still exists.
            GetWorld()->Destroy(this);
        }
    };
    log.clear();
    auto* s = ui->AddChild<SelfDestroying>("s", &log);
    s->SetPosition({800, 800, 0});
    Tap(Screen(800, 800));
    EXPECT_EQ(log, (std::vector<std::string>{"s enter", "s down", "s up"}));
    engine.world.EndFrame();
}

TEST_F(Pointer, EventsBubbleToTheNearestTargetAndScrollViewsDragTheirContent) {
    Button* panel = Add(ui, "panel", {960, 540, 0}, {600, 600});
    auto* icon = panel->AddChild<Image>("icon");
    icon->SetSize({50, 50});
    // icon is on top but is no PointerTarget, so the pick climbs to its parent.
    EXPECT_EQ(Pick(Screen(960, 540)), panel);

    auto* sv = ui->AddChild<ScrollView>("list");
    sv->SetSize({400, 300});
    sv->SetPosition({300, 800, 0});
    sv->Content()->SetSize({400, 1000});
    sv->ClampContent();
    Vec3 start = sv->Content()->LocalPosition();
    // The viewport's top left corner, seen from its centre: half of 400 to the left, half of 300
    // up.
    EXPECT_EQ(start, (Vec3{-200, 150, 0}));
    auto* row = sv->Content()->AddChild<Image>("row");  // a row far below the viewport is clipped
    row->SetSize({400, 100});
    row->SetLocalPosition({200, -900, 0});
    EXPECT_EQ(Pick(Screen(300, 800)), sv);
    // The point is the row's position at y = 800 + 150 - 900 = 50, below the viewport's bottom
    // edge at 650, so neither the row nor the list catches it.
    EXPECT_EQ(Pick(engine.camera.ReferenceToScreen({300, sv->Position().y + 150 - 900})), nullptr);

    engine.input.PointerDown(Screen(300, 800));
    engine.input.PointerMove(Screen(300, 900));   // up by 100
    engine.input.PointerMove(Screen(300, 5000));  // far beyond the end
    engine.input.Dispatch();
    // The first move takes y from 150 to 250; the second would add 4100 but stops where the
    // content ends, 1000 - 300 = 700 past the start.
    EXPECT_EQ(sv->Content()->LocalPosition().y, 150 + 700);
    EXPECT_NEAR(sv->normalizedPosition.y, 0, 1e-5f);
}

// The wheel goes to the list under the pointer, through the rows and buttons that
// lie in it; a list whose rows all fit passes it on to the list around it.
TEST_F(Pointer, TheWheelScrollsTheListUnderThePointerThroughItsRows) {
    auto* outer = ui->AddChild<ScrollView>("outer");
    outer->SetSize({600, 600});
    outer->SetPosition({960, 540, 0});
    outer->Content()->SetSize({600, 2000});
    outer->ClampContent();
    auto* inner = outer->Content()->AddChild<ScrollView>("inner");
    inner->SetSize({400, 300});
    inner->SetLocalPosition({300, -200, 0});
    inner->Content()->SetSize({400, 1000});
    inner->ClampContent();
    Button* row = Add(inner->Content(), "row", {0, 0, 0}, {400, 100});
    row->SetLocalPosition({200, -50, 0});
    const Vec2 overRow = engine.camera.ReferenceToScreen({row->Position().x, row->Position().y});
    ASSERT_EQ(Pick(overRow), row);
    const float innerTop = inner->Content()->LocalPosition().y;
    const float outerTop = outer->Content()->LocalPosition().y;

    engine.input.Wheel(overRow, -2);  // towards the player: further down the list
    engine.input.Dispatch();
    EXPECT_EQ(inner->Content()->LocalPosition().y, innerTop + 2 * inner->wheelStep);
    EXPECT_EQ(outer->Content()->LocalPosition().y, outerTop);
    EXPECT_LT(inner->normalizedPosition.y, 1);
    EXPECT_TRUE(log.empty()) << "the wheel is no press: " << log.front();

    engine.input.Wheel(overRow, 50);  // far past the top: it stops there
    engine.input.Dispatch();
    EXPECT_EQ(inner->Content()->LocalPosition().y, innerTop);

    inner->Content()->SetSize({400, 300});  // all of it fits: the outer list moves
    inner->ClampContent();
    engine.input.Wheel(overRow, -1);
    engine.input.Dispatch();
    EXPECT_EQ(outer->Content()->LocalPosition().y, outerTop + outer->wheelStep);

    engine.input.Wheel(Screen(10, 10), -1);  // over nothing: nothing moves
    engine.input.Dispatch();
    EXPECT_EQ(outer->Content()->LocalPosition().y, outerTop + outer->wheelStep);
}

TEST(Camera, MapsBetweenScreenTableAndReference) {
    Camera cam;
    cam.pixelWidth = 1280;
    cam.pixelHeight = 720;
    Vec3 top = cam.ScreenToWorld({640, 0});
    // Screen y runs down and table y runs up, so screen y 0 is the highest point in view.
    EXPECT_NEAR(top.y, 2.53f, 1e-5f);
    Vec3 w = cam.ScreenToWorld({100, 650});
    Vec2 back = cam.WorldToScreen(w);
    EXPECT_NEAR(back.x, 100, 1e-3f);
    EXPECT_NEAR(back.y, 650, 1e-3f);
    EXPECT_NEAR(cam.ReferenceScale(), 1280 / 1920.0f, 1e-6f);
    Vec2 r = cam.ScreenToReference({0, 720});
    EXPECT_NEAR(r.x, 0, 1e-3f);
    EXPECT_NEAR(r.y, 0, 1e-3f);
    // The reference origin is the bottom left corner, so its top right corner lands on screen y 0.
    Vec2 s = cam.ReferenceToScreen({1920, 1080});
    EXPECT_NEAR(s.x, 1280, 1e-3f);
    EXPECT_NEAR(s.y, 0, 1e-3f);
}
