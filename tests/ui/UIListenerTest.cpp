// Pointer slots on UI objects: the press feel, the button sounds, long presses,
// the second listener's drags, and values hung on objects.
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/Button.h"
#include "game/kit/DelayDestroySelf.h"
#include "game/kit/DragScrollView.h"
#include "game/kit/SelfRotate.h"
#include "game/kit/TimeSystem.h"
#include "game/kit/UIContext.h"
#include "game/kit/UIListener.h"
#include "game/kit/UIListener2.h"
#include "game/kit/WordTips.h"

namespace emberdeck::test {
namespace {

class UIListenerTest : public UiGame {
protected:
    // Each test gets a fresh game with a plain 200 x 100 image on its own canvas, so only the
    // listeners attached by the test react to the pointer.
    void SetUp() override {
        Start();
        canvas = engine->world.Root()->AddChild<ember::Canvas>("TestCanvas");
        canvas->sortOrder = 90;  // over the start screen
        button = canvas->AddChild<ember::Image>("Button");
        button->SetSize({200, 100});
        button->SetLocalPosition({0, 0, 0});
        // Sounds played while the game started must not count towards a test's totals.
        audio->played.clear();
    }
    int Count(const std::string& clip) const {
        return static_cast<int>(std::count(audio->played.begin(), audio->played.end(), clip));
    }
    // In reference units, the space Press, Release and Tap work in; the router's own PointerMove
    // takes screen pixels and needs a conversion first.
    ember::Vec2 Centre() const { return ReferenceOf(button); }
    ember::Canvas* canvas = nullptr;
    ember::Image* button = nullptr;
};

// The growth to 1.2 is still under way 0.1 s after the press and complete after 0.2 s; the shrink
// after release follows the same timing. Both animated slots fire once from a single release, and
// only when the scale is back at 1.
TEST_F(UIListenerTest, AnimatedSlotsGrowOnPressAndRunOnlyWhenShrunkBack) {
    int normal = 0, main = 0;
    auto* l = UIListener::Get(button);
    EXPECT_EQ(UIListener::Get(button), l);  // one listener per object
    l->onUpNormalAni = [&](ember::Node* obj) {
        EXPECT_EQ(obj, button);
        ++normal;
    };
    l->onUpMainAni = [&](ember::Node*) { ++main; };
    Press(Centre());
    Run(0.1f);
    EXPECT_GT(button->LocalScale().x, 1.05f);
    EXPECT_LT(button->LocalScale().x, 1.2f);
    Run(0.1f);
    EXPECT_NEAR(button->LocalScale().x, 1.2f, 1e-4);
    // Only the picture's plane grows; z keeps its scale.
    EXPECT_NEAR(button->LocalScale().z, 1.0f, 1e-4);
    Release(Centre());
    Run(0.1f);
    EXPECT_EQ(normal, 0) << "the callback waits for the shrink";
    Run(0.1f);
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(main, 1);
    EXPECT_NEAR(button->LocalScale().x, 1.0f, 1e-4);
}

// Two slots write the sound count into their entry at the moment they run, so "normal:1" proves
// the sound was played before the callback, not after it. Down and up come before all click slots.
TEST_F(UIListenerTest, ClickSlotsPlayTheirButtonSoundsInOrder) {
    std::vector<std::string> order;
    auto* l = UIListener::Get(button);
    l->onClickNoSound = [&](ember::Node*) { order.push_back("nosound"); };
    l->onClickNoAni = [&](ember::Node*) {
        order.push_back("normal:" + std::to_string(Count("NormalBtn")));
    };
    l->onClickStoneSound = [&](ember::Node*) {
        order.push_back("stone:" + std::to_string(Count("StoneBtn")));
    };
    l->onClickData = [&](ember::Node*, const ember::PointerEvent&) { order.push_back("data"); };
    l->onDown = [&](ember::Node*) { order.push_back("down"); };
    l->onUp = [&](ember::Node*) { order.push_back("up"); };
    Tap(Centre());
    EXPECT_EQ(order,
              (std::vector<std::string>{"down", "up", "nosound", "normal:1", "stone:1", "data"}));

    // Released elsewhere: no click, no sound.
    order.clear();
    // The up slot still runs for a release outside the button, since the pressed object receives
    // it. The sound count stays at the 1 left by the first tap.
    Press(Centre());
    Release({1800, 1000});
    EXPECT_EQ(order, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(Count("NormalBtn"), 1);
}

// Holding on for another second adds no second long press, while the up slot answers both the long
// hold and the later tap.
TEST_F(UIListenerTest, LongPressFiresOncePerPressAndUpSlotsOnEveryRelease) {
    int longs = 0, longUps = 0;
    ember::Vec2 pressedAt{};
    auto* l = UIListener::Get(button);
    l->onLongPress = [&](ember::Node*) { ++longs; };
    l->onLongPressData = [&](ember::Node*, const ember::PointerEvent& e) {
        pressedAt = e.reference;
    };
    l->onLongPressUp = [&](ember::Node*) { ++longUps; };
    // A quick tap of a few frames is longer than the 0.01 s delay.
    Press(Centre());
    Frames(3);
    EXPECT_EQ(longs, 1);
    EXPECT_NEAR(pressedAt.x, Centre().x, 1);
    Run(1);
    EXPECT_EQ(longs, 1) << "once per press";
    Release(Centre());
    EXPECT_EQ(longUps, 1);
    Tap(Centre());
    EXPECT_EQ(longUps, 2);
}

// Three receivers share one object: the button's own click, the first listener's down and the
// second listener's drags. None of them may swallow the event for the others.
TEST_F(UIListenerTest, BothListenersAndTheObjectsOwnButtonGetTheEvents) {
    auto* b = canvas->AddChild<Button>("Own");
    b->SetSize({200, 100});
    b->SetLocalPosition({0, 300, 0});
    int own = 0, downs = 0, begins = 0, drags = 0, ends = 0;
    b->onClick = [&] { ++own; };
    UIListener::Get(b)->onDown = [&](ember::Node*) { ++downs; };
    auto* l2 = UIListener2::Get(b);
    l2->onBeginDrag = [&](ember::Node*, const ember::PointerEvent&) { ++begins; };
    l2->onDrag = [&](ember::Node*, const ember::PointerEvent&) { ++drags; };
    l2->onEndDrag = [&](ember::Node*, const ember::PointerEvent&) { ++ends; };
    const ember::Vec2 at = ReferenceOf(b);
    Press(at);
    // The first move both begins the drag and counts as a drag, so two moves give one begin and
    // two drags. The pointer ends 20 units from the centre, well inside the half width of 100, so
    // the release still clicks although a drag took place.
    engine->input.PointerMove(engine->camera.ReferenceToScreen({at.x + 10, at.y}));
    engine->input.PointerMove(engine->camera.ReferenceToScreen({at.x + 20, at.y}));
    Frames(1);
    Release({at.x + 20, at.y});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(Count("NormalBtn"), 1) << "a plain button clicks with the normal sound";
}

TEST_F(UIListenerTest, ACallbackMayDestroyItsObject) {
    int after = 0;
    auto* l = UIListener::Get(button);
    // This slot runs before onClickNoAni, so the object is destroyed halfway through the click's
    // slots. The remaining slot must be skipped and the listener must not touch what is gone.
    l->onClickNoSound = [&](ember::Node* obj) { engine->world.Destroy(obj); };
    l->onClickNoAni = [&](ember::Node*) { ++after; };
    Tap(Centre());
    Frames(2);
    EXPECT_EQ(after, 0);
}

TEST_F(UIListenerTest, ContextValuesByTypeAndName) {
    EXPECT_EQ(UIContext::Get<int>(button), 0);
    // Starts as true so that the check below proves the call writes false for a missing value,
    // which the returned 0 alone cannot tell from a stored 0.
    bool attached = true;
    EXPECT_EQ(UIContext::Get<int>(button, attached), 0);
    EXPECT_FALSE(attached);
    UIContext::Attach(button, 3);
    EXPECT_EQ(UIContext::Get<int>(button, attached), 3);
    EXPECT_TRUE(attached);
    // Attaching without a name again replaces the 3, whatever its type, so reading an int
    // afterwards gives 0.
    UIContext::Attach(button, std::string("five"));
    EXPECT_EQ(UIContext::Get<std::string>(button), "five");
    EXPECT_EQ(UIContext::Get<int>(button), 0);  // another type: logged, reads as none
    EXPECT_EQ(UIContext::Get<int>(button, "missing"), 0);
    // Named values live beside the unnamed one, each under its own key.
    UIContext::Attach(button, "lan", 4);
    EXPECT_EQ(UIContext::Get<int>(button, "lan"), 4);
    UIContext::Dettach(button);
    EXPECT_FALSE(UIContext::Get(button).has_value());
}

// Each wait is checked just before and just after its due time: 0.45 s and 0.55 s for the 0.5 s
// call. The further second shows that a call does not repeat.
TEST_F(UIListenerTest, DelayedCallsSelfDestructionAndSpin) {
    ASSERT_NE(TimeSystem::Instance, nullptr);
    int calls = 0;
    TimeSystem::Instance->DelayCall(0.5f, [&] { ++calls; });
    Run(0.45f);
    EXPECT_EQ(calls, 0);
    Run(0.1f);
    EXPECT_EQ(calls, 1);
    Run(1);
    EXPECT_EQ(calls, 1);
    // The same wait as a routine started on the time system by its caller.
    engine->routines.Start(TimeSystem::Instance, TimeSystem::DelayCallCor(0.3f, [&] { ++calls; }));
    Run(0.25f);
    EXPECT_EQ(calls, 1);
    Run(0.1f);
    EXPECT_EQ(calls, 2);

    // The reference turns false once its node is destroyed, so it can be tested after the object
    // is gone; a raw pointer would dangle.
    ember::Ref<ember::Node> puff = canvas->AddChild<ember::Image>("Puff");
    DelayDestroySelf::Attach(puff.Get(), 2);
    Run(1.9f);
    EXPECT_TRUE(puff);
    Run(0.2f);
    EXPECT_FALSE(puff);

    // A speed of 10 turns the object by -10 degrees about z in one second. While inactive it gets
    // no turn, so the angle is the same a second later.
    SelfRotate::Attach(button, 10);
    Run(1);
    EXPECT_NEAR(button->LocalRotation().z, -10, 0.5);
    button->SetActive(false);
    Run(1);
    EXPECT_NEAR(button->LocalRotation().z, -10, 0.5);
}

TEST_F(UIListenerTest, DelayedCallsEndUnrunWithTheirTimeSystem) {
    int calls = 0;
    TimeSystem::Instance->DelayCall(0.2f, [&] { ++calls; });
    // The waits belong to the time system and end with it, so a callback cannot run later on
    // captured state that may have gone.
    engine->world.Destroy(TimeSystem::Instance);
    Run(0.5f);
    EXPECT_EQ(calls, 0);
}

// The content is 1200 high in a view of 300, which leaves room to scroll. The drag handler records
// the content's height at the moment it is called, and comparing that with the height after the
// frame shows which came first.
TEST_F(UIListenerTest, DragScrollViewTellsItsHandlersBeforeItScrolls) {
    auto* view = canvas->AddChild<DragScrollView>();
    view->SetSize({400, 300});
    view->SetLocalPosition({0, -300, 0});
    view->Content()->SetSize({400, 1200});
    std::vector<std::string> seen;
    view->AddBeginDragHandler([&](const ember::PointerEvent&) { seen.push_back("begin"); });
    const int drag = view->AddDragHandler([&](const ember::PointerEvent&) {
        seen.push_back("drag@" +
                       std::to_string(static_cast<int>(view->Content()->LocalPosition().y)));
    });
    view->AddEndDragHandler([&](const ember::PointerEvent&) { seen.push_back("end"); });
    const ember::Vec2 at = ReferenceOf(view);
    Press(at);
    engine->input.PointerMove(engine->camera.ReferenceToScreen({at.x, at.y + 40}));
    Frames(1);
    const float scrolled = view->Content()->LocalPosition().y;
    // Removed by the number AddDragHandler returned. The second move therefore adds no entry,
    // which is why three are expected in total: begin, one drag, end.
    view->RemoveDragHandler(drag);
    engine->input.PointerMove(engine->camera.ReferenceToScreen({at.x, at.y + 80}));
    Frames(1);
    Release({at.x, at.y + 80});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "begin");
    EXPECT_NE(seen[1], "drag@" + std::to_string(static_cast<int>(scrolled)))
        << "handlers run before the scroll";
    EXPECT_EQ(seen[2], "end");
}

// At 0.1 s the notice is still on its way up; by 0.6 s it is higher and fully opaque. A second
// Show during that time replaces the text at once and sets the elapsed time back, rather than
// queueing behind the first.
TEST_F(UIListenerTest, ANoticeComesUpStaysAndGoesAwayAndASecondOneRestarts) {
    auto* tips = WordTips::Instance;
    ASSERT_NE(tips, nullptr);
    tips->Show("First");
    Run(0.1f);
    const float rising = tips->animRoot->LocalPosition().y;
    Run(0.5f);
    EXPECT_GT(tips->animRoot->LocalPosition().y, rising);
    EXPECT_NEAR(tips->contentText->color.a, 1, 1e-3);
    tips->Show("Second");
    EXPECT_EQ(tips->contentText->text, "Second");
    EXPECT_LT(tips->Elapsed(), 0.01f);
    // A full run counted from the second Show, with 0.1 s to spare for the last frame.
    Run(WordTips::kRiseSeconds + WordTips::kHoldSeconds + WordTips::kFadeSeconds + 0.1f);
    EXPECT_FALSE(tips->animRoot->ActiveSelf());
}

}  // namespace
}  // namespace emberdeck::test
