// Bodies: overlap order, contact stay and end, enable, triggers, destruction, rays.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"

using namespace ember;

namespace {

// Drives a real World and Physics together: tests place card-sized bodies on nodes, run frames and
// compare what queries return or callbacks report. The world tells the physics about destroyed
// nodes, so a body goes with its owner, and the body counts in the tests rest on that link. Each
// frame steps the physics first and then ends the world's frame. Contact callbacks come out of the
// step, and their order is part of what is checked.
struct Bodies : ::testing::Test {
    World world;
    Physics physics;
    Bodies() {
        world.OnNodeDestroyed([this](Node* n) { physics.DestroyBodiesOf(n); });
    }
    Body* Card(Vec3 at, const std::string& layer = "Card") {
        Node* n = world.Root()->AddChild<Node>("card");
        n->SetLocalPosition(at);
        Body* b = physics.CreateBody(n, layer);
        // The box is given by its full size: 0.85 wide reaches 0.425 to either side of the node,
        // so two unscaled cards side by side touch while their centres are less than 0.85 apart.
        b->SetBox({}, {0.85f, 1.07f, 0.1f});
        return b;
    }
    void Frame() {
        physics.Step(1 / 60.0f);
        world.EndFrame();
    }
};

struct Recorder {
    std::vector<std::string> log;
    void Watch(Body* b, const std::string& name, const std::map<Body*, std::string>& names) {
        b->SetContactStay(
            [this, name, &names](Body& o) { log.push_back(name + " stay " + names.at(&o)); });
        b->SetContactEnd(
            [this, name, &names](Body& o) { log.push_back(name + " end " + names.at(&o)); });
    }
};

}  // namespace

TEST_F(Bodies, QueriesReturnBodiesInCreationOrderAndHonourLayersAndSwitches) {
    Body* c = Card({0.5f, 0, 0});
    Body* a = Card({0, 0, 0});
    Body* plane = Card({0.2f, 0.1f, 0}, "ConstPlane");
    Body* off = Card({0.1f, 0, 0});
    off->SetEnabled(false);
    Body* trig = Card({0.3f, 0, 0});
    trig->SetTrigger(true);
    Body* hidden = Card({0.1f, 0.1f, 0});
    hidden->Owner()->SetActive(false);
    Body* far = Card({3, 0, 0});
    (void)far;
    (void)hidden;

    auto hits =
        physics.OverlapBox({0.2f, 0}, {0.3f, 0.3f}, LayerBit("Card") | LayerBit("ConstPlane"));
    EXPECT_EQ(hits, (std::vector<Body*>{c, a, plane, trig}));
    EXPECT_EQ(physics.OverlapBox({0.2f, 0}, {0.3f, 0.3f}, LayerBit("ConstPlane")),
              std::vector<Body*>{plane});
    EXPECT_EQ(physics.PointQuery({-0.4f, 0}, LayerBit("Card")), std::vector<Body*>{a});
    EXPECT_NE(LayerBit("Card"), LayerBit("CardFactory"));
    EXPECT_EQ(LayerBit("Card"), LayerBit("Card"));

    // Scale of the owner scales the box.
    a->Owner()->SetLocalScale({4, 1, 1});
    EXPECT_EQ(physics.PointQuery({-1.5f, 0}, LayerBit("Card")), std::vector<Body*>{a});
}

TEST_F(Bodies, ContactsStayEveryFrameAndEndOnceForEitherSide) {
    Body* a = Card({0, 0, 0});
    Body* b = Card({0.5f, 0, 0});
    Body* t = Card({0.2f, 0, 0});
    t->SetTrigger(true);  // triggers never take part in contacts
    std::map<Body*, std::string> names{{a, "a"}, {b, "b"}, {t, "t"}};
    Recorder r;
    r.Watch(a, "a", names);
    r.Watch(b, "b", names);
    r.Watch(t, "t", names);
    Frame();
    Frame();
    EXPECT_EQ(r.log, (std::vector<std::string>{"a stay b", "b stay a", "a stay b", "b stay a"}));

    r.log.clear();
    b->Owner()->SetLocalPosition({2, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(r.log, (std::vector<std::string>{"a end b", "b end a"}));

    // Switching a body off ends its touch, switching it on starts it again.
    r.log.clear();
    b->Owner()->SetLocalPosition({0.5f, 0, 0});
    Frame();
    b->SetEnabled(false);
    Frame();
    b->SetEnabled(true);
    Frame();
    EXPECT_EQ(r.log, (std::vector<std::string>{"a stay b", "b stay a", "a end b", "b end a",
                                               "a stay b", "b stay a"}));

    // A destroyed body: its partner hears the end, it hears nothing more.
    r.log.clear();
    world.Destroy(b->Owner());
    Frame();
    Frame();
    EXPECT_EQ(r.log, (std::vector<std::string>{"a end b"}));
    EXPECT_EQ(physics.BodyCount(), 2);
}

TEST_F(Bodies, CallbacksMayDestroyBodiesMidPass) {
    Body* a = Card({0, 0, 0});
    Body* b = Card({0.3f, 0, 0});
    Body* c = Card({0.9f, 0, 0});
    int stays = 0;
    a->SetContactStay([&](Body& other) {
        ++stays;
        world.Destroy(other.Owner());
    });
    b->SetContactStay([&](Body&) { ++stays; });
    c->SetContactStay([&](Body&) { ++stays; });
    Frame();
    Frame();
    // a met b and destroyed it before b heard; b and c never met afterwards.
    EXPECT_EQ(stays, 1);
    EXPECT_EQ(physics.BodyCount(), 2);
}

TEST_F(Bodies, VelocityMovesOwnersAndRaysMeetTheDragPlane) {
    Body* a = Card({0, 0, 0});
    a->SetVelocity({1, -2, 0});
    for (int i = 0; i < 60; ++i)
        physics.Step(1 / 60.0f);
    EXPECT_NEAR(a->Owner()->Position().x, 1, 1e-3f);
    EXPECT_NEAR(a->Owner()->Position().y, -2, 1e-3f);
    a->MoveBy({-1, 2, 0.5f});
    EXPECT_NEAR(a->Owner()->Position().x, 0, 1e-3f);
    EXPECT_NEAR(a->Owner()->Position().z, 0.5f, 1e-6f);
    Vec3 hit = Physics::RayToPlane({{1, 2, -10}, {0, 0, 1}}, -0.5f);
    EXPECT_EQ(hit, (Vec3{1, 2, -0.5f}));
}

TEST_F(Bodies, GridFindsTheSamePairsAsCheckingEveryPair) {
    // Scattered cards and one long border: every touching pair, each once.
    Random rng(7);
    std::vector<Body*> bodies;
    std::map<Body*, int> index;
    for (int i = 0; i < 300; ++i) {
        Body* b = Card({rng.Range(-4.02f, 4.04f), rng.Range(-2.06f, 1.60f), 0});
        index[b] = i;
        bodies.push_back(b);
    }
    Body* border = Card({0, -2.2f, 0}, "Border");
    border->SetBox({}, {20, 0.4f, 1});
    index[border] = 300;
    bodies.push_back(border);
    std::set<std::pair<int, int>> seen;
    int duplicates = 0;
    for (Body* b : bodies) {
        b->SetContactStay([&, b](Body& o) {
            if (!seen.insert({index[b], index[&o]}).second)
                ++duplicates;
        });
    }
    physics.Step(0);
    std::set<std::pair<int, int>> expected;
    for (size_t i = 0; i < bodies.size(); ++i) {
        for (size_t j = 0; j < bodies.size(); ++j) {
            if (i == j)
                continue;
            Vec2 a0, a1, b0, b1;
            bodies[i]->WorldBounds(a0, a1);
            bodies[j]->WorldBounds(b0, b1);
            if (a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y)
                expected.insert({int(i), int(j)});
        }
    }
    EXPECT_EQ(duplicates, 0);
    EXPECT_EQ(seen, expected);
    EXPECT_GT(expected.size(), 100u);

    // Far-flung and broken positions neither blow up the grid nor touch anything.
    Body* far = Card({1e9f, 3, 0});
    Body* lost = Card({std::nanf(""), 0, 0});
    Body* pair = Card({1e9f + 100, 3, 0});
    (void)lost;
    int farTouches = 0;
    far->SetContactStay([&](Body&) { ++farTouches; });
    pair->SetContactStay([&](Body&) { ++farTouches; });
    physics.Step(0);
    EXPECT_EQ(farTouches, 0);
}

// A pass over bodies that did not move keeps the pairs it found: every change
// that can start or end a touch must still be seen, one step later.
TEST_F(Bodies, ATableAtRestStillSeesEveryChangeThatMakesOrEndsATouch) {
    struct Case {
        const char* what;
        bool touchingBefore;
        std::function<void(Body& a, Body& b, Node& holder)> change;
    };
    const std::vector<Case> cases = {
        {"the card moves away", true,
         [](Body&, Body& b, Node&) {
             b.MoveBy({3, 0, 0});
         }},
        {"the card moves close", false,
         [](Body&, Body& b, Node&) {
             b.MoveBy({-3, 0, 0});
         }},
        {"its parent moves away", true,
         [](Body&, Body&, Node& holder) {
             holder.SetLocalPosition({3, 0, 0});
         }},
        {"its box grows", false,
         [](Body&, Body& b, Node&) {
             b.SetBox({}, {8, 1.07f, 0.1f});
         }},
        {"its box shrinks", true,
         [](Body&, Body& b, Node&) {
             b.SetBox({}, {0.01f, 0.01f, 1});
         }},
        {"it is switched off", true, [](Body&, Body& b, Node&) { b.SetEnabled(false); }},
        {"it becomes a trigger", true, [](Body&, Body& b, Node&) { b.SetTrigger(true); }},
        {"its parent is switched off", true,
         [](Body&, Body&, Node& holder) { holder.SetActive(false); }},
        {"it gains speed", false,
         [](Body&, Body& b, Node&) {
             b.SetVelocity({-180, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        Physics p;
        Node* holder = w.Root()->AddChild<Node>("holder");
        auto make = [&](Node* parent, float x) {
            Node* n = parent->AddChild<Node>("card");
            n->SetLocalPosition({x, 0, 0});
            Body* body = p.CreateBody(n, "Card");
            body->SetBox({}, {0.85f, 1.07f, 0.1f});
            return body;
        };
        Body* a = make(w.Root(), 0);
        Body* b = make(holder, c.touchingBefore ? 0.5f : 3.5f);
        int stays = 0, ends = 0;
        a->SetContactStay([&](Body&) { ++stays; });
        a->SetContactEnd([&](Body&) { ++ends; });
        for (int i = 0; i < 3; ++i)
            p.Step(1 / 60.0f);
        EXPECT_EQ(stays, c.touchingBefore ? 3 : 0);
        stays = 0;
        c.change(*a, *b, *holder);
        p.Step(1 / 60.0f);
        p.Step(1 / 60.0f);
        if (c.touchingBefore) {
            EXPECT_EQ(ends, 1);
            EXPECT_EQ(stays, 0);
        } else {
            EXPECT_GE(stays, 1);
        }
    }
    // A body made beside a resting one touches it at once.
    Body* a = Card({0, 0, 0});
    int stays = 0;
    a->SetContactStay([&](Body&) { ++stays; });
    Frame();
    Frame();
    Card({0.3f, 0, 0});
    Frame();
    EXPECT_EQ(stays, 1);
}

// A step after which a few bodies changed pairs only those again; after many it
// pairs the whole table. Either way every step must see exactly the touching
// pairs, each once, and hear each touch that ended once: checked against every
// pair of boxes while bodies move, switch, reshape, come and go at random.
TEST_F(Bodies, PairsFoundAgainForTheChangedFewMatchEveryPairOfBoxes) {
    Random rng(5);
    Node* holder = world.Root()->AddChild<Node>("holder");
    std::vector<Body*> bodies;
    std::set<std::pair<Body*, Body*>> stays, ends;
    auto watch = [&](Body* b) {
        b->SetContactStay([&, b](Body& o) { EXPECT_TRUE(stays.insert({b, &o}).second); });
        b->SetContactEnd([&, b](Body& o) { EXPECT_TRUE(ends.insert({b, &o}).second); });
    };
    auto spot = [&] { return Vec3{rng.Range(-4.0f, 4.0f), rng.Range(-2.0f, 2.0f), 0}; };
    auto make = [&] {
        Node* n = (rng.Range(0, 4) == 0 ? holder : world.Root())->AddChild<Node>("card");
        n->SetLocalPosition(spot());
        Body* b = physics.CreateBody(n, "Card");
        b->SetBox({}, {0.85f, 1.07f, 0.1f});
        watch(b);
        bodies.push_back(b);
    };
    for (int i = 0; i < 240; ++i)
        make();
    auto touching = [&] {
        std::set<std::pair<Body*, Body*>> out;
        for (Body* a : bodies)
            for (Body* b : bodies) {
                if (a == b || !a->Enabled() || !b->Enabled() || a->IsTrigger() || b->IsTrigger() ||
                    !a->Owner()->ActiveInHierarchy() || !b->Owner()->ActiveInHierarchy())
                    continue;
                Vec2 a0, a1, b0, b1;
                a->WorldBounds(a0, a1);
                b->WorldBounds(b0, b1);
                if (a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y)
                    out.insert({a, b});
            }
        return out;
    };
    std::set<std::pair<Body*, Body*>> before;
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        // Most steps change one to three bodies; some change a great many.
        const int changes = step % 25 == 24 ? 60 : rng.Range(0, 4);
        for (int c = 0; c < changes; ++c) {
            Body* b = bodies[size_t(rng.Range(0, int(bodies.size())))];
            switch (rng.Range(0, 9)) {
                case 0:
                    b->SetEnabled(!b->Enabled());
                    break;
                case 1:
                    b->SetTrigger(!b->IsTrigger());
                    break;
                case 2:
                    b->SetBox({}, {rng.Range(0.2f, 2.0f), rng.Range(0.2f, 2.0f), 0.1f});
                    break;
                case 3:
                    b->SetVelocity({rng.Range(-30.0f, 30.0f), 0, 0});
                    break;
                case 4:
                    b->SetVelocity({});
                    break;
                case 5:
                    holder->SetLocalPosition(spot() * 0.2f);
                    break;
                case 6:
                    holder->SetActive(!holder->ActiveSelf());
                    break;
                default:
                    b->Owner()->SetLocalPosition(spot());
                    break;
            }
        }
        Body* destroyed = nullptr;  // hears nothing more; its partners hear the end
        if (step % 7 == 3) {        // one goes, one comes
            const size_t at = size_t(rng.Range(0, int(bodies.size())));
            destroyed = bodies[at];
            bodies.erase(bodies.begin() + long(at));
            world.Destroy(destroyed->Owner());
            make();
        }
        stays.clear();
        ends.clear();
        Frame();
        // Velocities moved bodies during the step, before the pairs were found.
        const auto now = touching();
        EXPECT_EQ(stays, now);
        std::set<std::pair<Body*, Body*>> gone;
        for (const auto& p : before)
            if (!now.count(p) && p.first != destroyed)
                gone.insert(p);
        EXPECT_EQ(ends, gone);
        before = now;
    }
    EXPECT_EQ(physics.BodyCount(), 240);
}

// A body made on a node not yet in any world cannot be listened to at first; once
// the node is put on the table its moves and switches are heard like any other.
TEST_F(Bodies, ABodyMadeOffTheTableIsHeardOnceItsNodeIsPutOnIt) {
    Body* a = Card({0, 0, 0});
    auto loose = std::make_unique<Node>("loose");
    loose->SetLocalPosition({0.5f, 0, 0});
    Body* b = physics.CreateBody(loose.get(), "Card");
    b->SetBox({}, {0.85f, 1.07f, 0.1f});
    Node* node = loose.get();
    int stays = 0, ends = 0;
    a->SetContactStay([&](Body&) { ++stays; });
    a->SetContactEnd([&](Body&) { ++ends; });
    Frame();
    node->SetActive(false);  // no world hears this: the step looks at every body
    Frame();
    EXPECT_EQ(stays, 1);
    EXPECT_EQ(ends, 1);
    node->SetActive(true);
    world.Root()->AdoptChild(std::move(loose));
    Frame();
    Frame();
    EXPECT_EQ(stays, 3);
    node->SetActive(false);
    Frame();
    EXPECT_EQ(ends, 2);
    node->SetActive(true);
    Frame();
    node->SetLocalPosition({3, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(stays, 4);
    EXPECT_EQ(ends, 3);
}
