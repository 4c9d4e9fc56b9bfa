// Eases at known points, tween kinds, sequences, loops, kill and lost targets.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using namespace ember;

namespace {

// Drives a TweenManager by hand over a real World and checks values at chosen times. Tests start
// tweens on nodes or plain floats, advance them with Run and read the results back. The
// constructor ties the two members together: the world's destroy listener kills the tweens of a
// lost node. Each step advances the tweens before it ends the world's frame.
struct Tweens : ::testing::Test {
    World world;
    TweenManager tweens;
    Tweens() {
        world.OnNodeDestroyed([this](Node* n) { tweens.KillAll(n); });
    }
    // Rounds up to whole steps: 1.05 seconds at 0.1 takes eleven, so 1.1 seconds pass. The small
    // margin keeps a float sum landing just under the limit from adding one step too many.
    void Run(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) {
            tweens.StepAll(step, step);
            world.EndFrame();
        }
    }
};

}  // namespace

TEST(Ease, KnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. InOutCirc at 0.25 is (1 - sqrt(0.75)) / 2 =
    // 0.0669873, and its 0.75 row is the mirror, 1 - 0.0669873.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InOutCirc, 0.75f, 0.9330127f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBack, 0.1f, -0.0375185f},  // pulls back before going
        {Ease::InOutBack, 0.9f, 1.0375185f},   // overshoots before settling
        {Ease::Flash, 0.1f, 1},
        {Ease::Flash, 0.3f, 0},
        {Ease::Flash, 0.5f, 1},
        {Ease::Flash, 0.7f, 0},
        {Ease::Flash, 0.9f, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << int(c.ease) << " at " << c.t;
    // The ends are compared exactly, so a finished tween lands on its target and not merely near
    // it. Flash gives 1 at 0.1 yet must still be 0 at 0.
    for (Ease e : {Ease::Linear, Ease::InOutCirc, Ease::InOutBack, Ease::OutQuad, Ease::Flash}) {
        EXPECT_EQ(Evaluate(e, 0), 0);
        EXPECT_EQ(Evaluate(e, 1), 1);
    }
}

TEST_F(Tweens, MovesRotatesScalesAndFadesToTheirTargetsThenCompletes) {
    Node* parent = world.Root()->AddChild<Node>("parent");
    // The offset tells world space from local: Move must take the card to world x 1, not to 1
    // beside its parent.
    parent->SetLocalPosition({10, 0, 0});
    Node* card = parent->AddChild<Node>("card");
    auto* img = card->AddChild<Image>("img");
    int done = 0;
    tweens.Move(card, {1, 2, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    tweens.LocalRotate(card, {0, 0, 90}, 1).SetEase(Ease::Linear);
    tweens.Scale(card, {2, 2, 2}, 1);
    tweens.Fade(img, 0, 1);
    Run(0.5f);
    EXPECT_NEAR(card->Position().x, 5.5f, 1e-4f);  // from 10 to 1, half way
    EXPECT_NEAR(card->LocalRotation().z, 45, 1e-3f);
    // OutQuad at half time is 0.75, so the scale is 1 + 0.75 and the alpha below is 1 - 0.75.
    EXPECT_NEAR(card->LocalScale().x, 1.75f, 1e-4f);  // OutQuad by default
    EXPECT_NEAR(img->color.a, 0.25f, 1e-4f);
    EXPECT_EQ(done, 0);
    // Goes to 1.1 seconds, past the end, so rounding in the summed steps can't leave a tween
    // unfinished; the values must not overshoot.
    Run(0.6f);
    EXPECT_NEAR(card->Position().x, 1, 1e-4f);
    EXPECT_NEAR(card->Position().y, 2, 1e-4f);
    EXPECT_EQ(img->color.a, 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(Tweens, FollowsTheTimeScaleUnlessRealTime) {
    float scaled = 0, real = 0;
    tweens.Value(nullptr, 0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    tweens.Value(nullptr, 0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetRealTime();
    // The first argument is scaled time and the second real time, so one step moves the two tweens
    // by different amounts.
    tweens.StepAll(0.4f, 0.2f);  // time scale 2
    EXPECT_NEAR(scaled, 0.4f, 1e-5f);
    EXPECT_NEAR(real, 0.2f, 1e-5f);
}

TEST_F(Tweens, SequenceAppendsJoinsIntervalsAndCallbacksInOrder) {
    Node* a = world.Root()->AddChild<Node>("a");
    std::vector<std::string> log;
    Tween seq = tweens.Sequence();
    // Timeline: move and scale both start at 0, the move ends at 1 and the callback follows, the
    // interval lasts until 2 and the last move until 3.
    seq.Append(tweens.LocalMove(a, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
           log.push_back("moved");
       }))
        .Join(tweens.Scale(a, {3, 3, 3}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("callback"); })
        .AppendInterval(1)
        .Append(tweens.LocalMove(a, {1, 5, 0}, 1).SetEase(Ease::Linear))
        .OnComplete([&] { log.push_back("done"); });
    EXPECT_EQ(tweens.Count(), 1);  // the parts belong to the sequence
    Run(0.5f);
    EXPECT_NEAR(a->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(a->LocalScale().x, 3, 1e-4f);
    Run(1.0f);  // t = 1.5: move done, callback fired, inside the interval
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "callback"}));
    EXPECT_NEAR(a->LocalPosition().y, 0, 1e-4f);
    Run(1.0f);  // t = 2.5: half of the last move
    EXPECT_NEAR(a->LocalPosition().y, 2.5f, 1e-4f);
    Run(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "callback", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Tweens, LoopsRestartYoyoAndRunEndlessly) {
    // Starts outside the 0 to 1 range, so a setter that never ran would show.
    float restart = -1, yoyo = -1, endless = -1;
    int restartDone = 0;
    tweens.Value(nullptr, 0, 1, 1, [&](float v) { restart = v; })
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnComplete([&] { ++restartDone; });
    tweens.Value(nullptr, 0, 1, 1, [&](float v) { yoyo = v; })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    Tween forever = tweens.Value(nullptr, 0, 1, 1, [&](float v) { endless = v; })
                        .SetEase(Ease::Linear)
                        .SetLoops(-1);
    Run(1.5f);
    EXPECT_NEAR(restart, 0.5f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4f);
    // At 1.5 both kinds read 0.5 and can't be told apart; at 1.7 the restarting one is at 0.7 and
    // the yoyo, on its way back, at 1 - 0.7 = 0.3.
    Run(0.2f);  // 1.7
    EXPECT_NEAR(restart, 0.7f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.3f, 1e-4f);
    // Three loops end at 3 on the end value, with one completion for the whole run and not one per
    // loop. The yoyo ended at 2, back on its start value.
    Run(1.4f);  // 3.1
    EXPECT_EQ(restart, 1);
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(yoyo, 0);
    Run(50);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_GE(endless, 0);

    // A sequence loops as a whole; its callbacks fire once per loop.
    int calls = 0, seqDone = 0;
    tweens.Sequence()
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++calls; })
        .SetLoops(3)
        .OnComplete([&] { ++seqDone; });
    // Reaches 1.1 seconds: the callback is due at 0.5, 1.0 and 1.5, so two have fired.
    Run(1.05f);
    EXPECT_EQ(calls, 2);
    Run(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(seqDone, 1);
}

TEST_F(Tweens, KillStopsWhereItIsOrCompletesAtTheEnd) {
    Node* a = world.Root()->AddChild<Node>("a");
    Node* b = world.Root()->AddChild<Node>("b");
    int doneA = 0, doneB = 0;
    Tween ta =
        tweens.LocalMove(a, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++doneA; });
    Tween tb =
        tweens.LocalMove(b, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++doneB; });
    Run(0.5f);
    // A plain kill freezes the node at 5 and skips OnComplete; Kill(true) jumps to 10 and fires
    // it.
    ta.Kill();
    tb.Kill(true);
    EXPECT_NEAR(a->LocalPosition().x, 5, 1e-4f);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(b->LocalPosition().x, 10);
    EXPECT_EQ(doneB, 1);
    EXPECT_FALSE(ta.IsActive());
    // Time goes on to show that neither tween moves its node or completes again after the kill.
    Run(1);
    EXPECT_NEAR(a->LocalPosition().x, 5, 1e-4f);
    EXPECT_EQ(doneB, 1);
    ta.SetEase(Ease::Linear).Kill(true);  // calls on a dead tween do nothing
    EXPECT_EQ(doneA, 0);

    // Killing a sequence with complete runs its pending callbacks and parts to the end.
    std::vector<std::string> log;
    Tween s = tweens.Sequence();
    s.Append(tweens.LocalMove(a, {0, 0, 0}, 1))
        .AppendCallback([&] { log.push_back("cb"); })
        .OnComplete([&] { log.push_back("done"); });
    Run(0.2f);
    // At 0.2 the move is unfinished and the callback not yet reached, so the kill must finish the
    // move, then run the callback, then OnComplete.
    s.Kill(true);
    EXPECT_EQ(a->LocalPosition().x, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"cb", "done"}));
}

TEST_F(Tweens, ATweenOfADestroyedNodeEndsSilently) {
    Node* a = world.Root()->AddChild<Node>("a");
    Node* b = world.Root()->AddChild<Node>("b");
    int done = 0;
    Tween t = tweens.LocalMove(a, {1, 0, 0}, 1).OnComplete([&] { ++done; });
    // A sequence outliving one of its targets carries on with the rest.
    Tween s = tweens.Sequence();
    s.Append(tweens.LocalMove(a, {1, 0, 0}, 0.5f))
        .Append(tweens.LocalMove(b, {2, 0, 0}, 0.5f).SetEase(Ease::Linear));
    Run(0.2f);
    world.Destroy(a);
    // The listener has already killed the tween inside Destroy, with no further step needed.
    EXPECT_FALSE(t.IsActive());
    // The sequence still plays its second half, from 0.5 to 1, and brings b to 2.
    Run(2);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(b->LocalPosition().x, 2);

    // The destroy listener may fire from inside a tween's own callback.
    Node* c = world.Root()->AddChild<Node>("c");
    // Destroy runs KillAll while StepAll is still working through the tweens, so the manager must
    // cope with losing c's other tween in mid-step. That one would complete at 1 second, but it
    // dies near 0.1 and done stays 0.
    tweens.LocalMove(c, {1, 0, 0}, 0.1f).OnComplete([&] { world.Destroy(c); });
    tweens.LocalMove(c, {0, 1, 0}, 1).OnComplete([&] { ++done; });
    Run(1.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tweens.Count(), 0);
}
