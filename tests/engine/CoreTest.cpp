// Node hierarchy, transforms, destruction and the clock.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/time/Clock.h"

using namespace ember;

namespace {

// Logs its updates and its destruction, and sets freed_ from the destructor, so a test can tell a
// destroyed node from one whose memory is gone. Both pointers may be null and neither is owned.
struct Probe : Node {
    explicit Probe(std::string n, std::vector<std::string>* log = nullptr, bool* freed = nullptr)
        : Node(std::move(n)), log_(log), freed_(freed) {
        WantsUpdate();
    }
    ~Probe() override {
        if (freed_)
            *freed_ = true;
    }
    void Update() override {
        if (log_)
            log_->push_back("update " + Name());
    }
    void OnDestroy() override {
        if (log_)
            log_->push_back("destroy " + Name());
    }
    std::vector<std::string>* log_;
    bool* freed_;
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(World, DestroyedNodeReadsAsNoneAtOnceAndIsFreedAtFrameEnd) {
    World world;
    std::vector<std::string> log;
    bool parentFreed = false, childFreed = false;
    auto* parent = world.Root()->AddChild<Probe>("parent", &log, &parentFreed);
    auto* child = parent->AddChild<Probe>("child", &log, &childFreed);
    // The refs turn null on Destroy, while the raw pointers above stay readable until EndFrame.
    Ref<Node> rp = parent, rc = child;
    std::vector<Node*> heard;
    world.OnNodeDestroyed([&](Node* n) { heard.push_back(n); });

    world.Destroy(parent);
    EXPECT_FALSE(rp);
    EXPECT_FALSE(rc);
    EXPECT_TRUE(rp == nullptr);
    EXPECT_EQ(world.Root()->ChildCount(), 0);
    EXPECT_FALSE(parentFreed);  // memory lives until the frame ends
    EXPECT_EQ(parent->Name(), "parent");
    // OnDestroy runs inside Destroy, parent before child, and the world's listener hears the nodes
    // in the same order.
    EXPECT_EQ(log, (std::vector<std::string>{"destroy parent", "destroy child"}));
    EXPECT_EQ(heard, (std::vector<Node*>{parent, child}));

    world.Destroy(parent);  // twice is harmless
    EXPECT_EQ(heard.size(), 2u);
    world.EndFrame();
    EXPECT_TRUE(parentFreed);
    EXPECT_TRUE(childFreed);
}

TEST(World, UpdatesActiveNodesInTreeOrderAndNewNodesNextFrame) {
    World world;
    std::vector<std::string> log;
    auto* a = world.Root()->AddChild<Probe>("a", &log);
    a->AddChild<Probe>("a1", &log);
    auto* b = world.Root()->AddChild<Probe>("b", &log);
    auto* off = world.Root()->AddChild<Probe>("off", &log);
    off->AddChild<Probe>("under-off", &log);
    off->SetActive(false);
    world.UpdateAll();
    EXPECT_EQ(log, (std::vector<std::string>{"update a", "update a1", "update b"}));

    // A node made during the pass waits a frame; one destroyed during it is skipped.
    struct Spawner : Node {
        Spawner() { WantsUpdate(); }
        // These have no defaults and Update uses them unchecked, so the test must set them before
        // the next pass.
        World* w;
        Node* victim;
        std::vector<std::string>* log;
        void Update() override {
            GetWorld()->Root()->AddChild<Probe>("new", log);
            w->Destroy(victim);
        }
    };
    log.clear();
    auto* s = world.Root()->AddChild<Spawner>();
    // It has to run before b: placed last, it would destroy b only after b had logged its update.
    s->SetAsFirstSibling();
    s->w = &world;
    s->victim = b;
    s->log = &log;
    world.UpdateAll();
    // The spawner runs first and logs nothing itself; b goes before its turn, off is inactive, and
    // the node called new sits out this pass.
    EXPECT_EQ(log, (std::vector<std::string>{"destroy b", "update a", "update a1"}));
    world.EndFrame();

    // Only nodes that asked are called; one that stops asking is called no more,
    // and a moved node is called in its new place in the tree.
    log.clear();
    // The spawner must rest now: EndFrame has freed b, so another Update would pass a dangling
    // victim to Destroy.
    s->SetActive(false);
    auto* quiet = world.Root()->AddChild<Probe>("quiet", &log);
    quiet->WantsUpdate(false);
    a->SetAsLastSibling();
    world.UpdateAll();
    EXPECT_EQ(log, (std::vector<std::string>{"update new", "update a", "update a1"}));
    EXPECT_EQ(world.UpdaterCount(), 6u);  // a, a1, off, under-off, the spawner and new
}

TEST(World, ANodeSwitchedOffOrMovedUnderAnInactiveParentDuringThePassIsNotUpdated) {
    World world;
    std::vector<std::string> log;
    struct Switcher : Node {
        Switcher() { WantsUpdate(); }
        std::function<void()> act;
        void Update() override { act(); }
    };
    auto* s = world.Root()->AddChild<Switcher>();
    auto* group = world.Root()->AddChild<Probe>("group", &log);
    auto* member = group->AddChild<Probe>("member", &log);
    auto* parked = world.Root()->AddChild<Node>("parked");
    parked->SetActive(false);
    auto* mover = world.Root()->AddChild<Probe>("mover", &log);
    // Covers both ways to become inactive: group is switched off itself, taking member with it,
    // while mover stays active itself but lands under an inactive parent.
    s->act = [&] {
        group->SetActive(false);
        mover->SetParent(parked);
    };
    world.UpdateAll();
    // The message is evaluated only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    (void)member;
}

TEST(Node, SiblingOrderAndReparentingKeepWorldPlacement) {
    World world;
    Node* table = world.Root()->AddChild<Node>("table");
    table->SetLocalPosition({1, 2, 0});
    table->SetLocalScale({2, 2, 1});
    table->SetLocalRotation({0, 0, 90});
    Node* card = table->AddChild<Node>("card");
    card->SetLocalPosition({1, 0, -0.5f});
    // Scale, then rotate, then move: (1, 0) doubles to (2, 0), turns 90 degrees to (0, 2), and the
    // table's (1, 2) makes (1, 4); z is scaled by 1.
    ExpectNear(card->Position(), {1, 4, -0.5f});
    ExpectNear(table->InverseTransformPoint(card->Position()), card->LocalPosition());

    Node* other = world.Root()->AddChild<Node>("other");
    other->SetLocalPosition({-3, 0, 0});
    // By default the world placement is kept and the local values are recomputed: under other at x
    // = -3 the local x becomes 4.
    card->SetParent(other);
    EXPECT_EQ(card->Parent(), other);
    EXPECT_EQ(table->ChildCount(), 0);
    ExpectNear(card->Position(), {1, 4, -0.5f});
    ExpectNear(card->Rotation(), {0, 0, 90});
    ExpectNear(card->LossyScale(), {2, 2, 1});

    card->SetParent(nullptr, false);  // back to the scene roots, local values kept
    EXPECT_EQ(card->Parent(), world.Root());

    Node* x = world.Root()->AddChild<Node>("x");
    Node* y = world.Root()->AddChild<Node>("y");
    y->SetAsFirstSibling();
    EXPECT_EQ(world.Root()->Child(0), y);
    EXPECT_EQ(x->SiblingIndex(), world.Root()->ChildCount() - 1);
    x->SetSiblingIndex(1);
    EXPECT_EQ(world.Root()->Child(1), x);
    EXPECT_EQ(world.Root()->FindChild("table"), table);

    // A node never goes below itself.
    table->SetParent(other);
    // This would close a cycle, so the call leaves both parents as they were.
    other->SetParent(table);
    EXPECT_EQ(table->Parent(), other);
    EXPECT_EQ(other->Parent(), world.Root());
}

TEST(Node, FlipSquashesVerticallyAndActivationFollowsParents) {
    World world;
    Node* card = world.Root()->AddChild<Node>("card");
    Node* face = card->AddChild<Node>("face");
    face->SetLocalPosition({0, 1, 0});
    card->SetLocalRotation({60, 0, 0});
    // cos 60 = 0.5 halves the height, and z stays 0: a turn about x flattens the node without
    // tilting it in depth.
    ExpectNear(face->Position(), {0, 0.5f, 0});
    card->SetActive(false);
    EXPECT_TRUE(face->ActiveSelf());
    EXPECT_FALSE(face->ActiveInHierarchy());
}

TEST(Clock, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    Clock c;
    c.Advance(0.5f);
    c.SetTimeScale(2);
    c.Advance(0.25f);
    EXPECT_FLOAT_EQ(c.DeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(c.UnscaledDeltaTime(), 0.25f);
    // 0.5 s at x1 plus 0.25 s at x2 gives 1.0 of game time, against 0.5 + 0.25 = 0.75 of real
    // time.
    EXPECT_DOUBLE_EQ(c.Time(), 1.0);
    EXPECT_DOUBLE_EQ(c.RealTime(), 0.75);
    c.Advance(-1);  // a confused host clock never runs time backwards
    EXPECT_DOUBLE_EQ(c.Time(), 1.0);
    EXPECT_EQ(c.FrameCount(), 3);
}

TEST(Color, ParsesHexAndFallsBackToWhite) {
    // The optional last pair is alpha: hex 80 is 128 of 255. Without it alpha is 1.
    EXPECT_EQ(Color::FromHex("#FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(Color::FromHex("#00ff00"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(Color::FromHex("red"), Color::White());
    // Five digits fit neither form, so the whole string is rejected rather than read in part.
    EXPECT_EQ(Color::FromHex("#12345"), Color::White());
}
