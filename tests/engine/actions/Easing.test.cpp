/*
 * Tests easing curves first as plain functions of time from 0 to 1, then wrapped around actions.
 * The curve tests need no engine and use TEST; those with Ease run on a node in a scene. An eased
 * action keeps its length, and the curve only changes how far along the inner action is at a given
 * moment, which may be beyond its end.
 */
#include "engine/actions/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/CallStep.h"
#include "support/FrameClock.h"
#include "ActionTest.h"

namespace {

using engine::Easing;
using testsupport::step;

TEST(Easing, EveryCurveIsExactAtBothEnds) {
    const Easing curves[] = {Easing::linear(),         Easing::exponentialIn(),    Easing::exponentialOut(),
                             Easing::exponentialInOut(), Easing::cubicOut(),       Easing::elasticOut(0.7f),
                             Easing::elasticOut(1.0f),   Easing::elasticInOut(0.7f), Easing::elasticInOut(0.5f),
                             Easing::bounceOut()};
    // Both ends are compared exactly because the bare formulas miss them: exponential in is
    // 2^(10(t - 1)), which at 0 gives 2^-10, about 0.001, so a move would start with a small jump.
    for (const Easing& curve : curves) {
        EXPECT_EQ(curve.apply(0.0f), 0.0f) << static_cast<int>(curve.getCurve());
        EXPECT_EQ(curve.apply(1.0f), 1.0f) << static_cast<int>(curve.getCurve());
    }
}

TEST(Easing, CurvesFollowTheirFormulas) {
    const float pi = 3.14159265f;
    // The expected values are written out from the formulas. In the elastic ones the shift is a
    // quarter of the period, 0.175 for 0.7, and in-out first maps t to 2t - 1, so 0.3 becomes -0.4
    // and the factor 2^-4. The times for bounce out are chosen to fall in its first and last arcs.
    struct Case {
        const char* what;
        Easing curve;
        float t;
        float expected;
    } cases[] = {
        {"exponential in", Easing::exponentialIn(), 0.5f, std::pow(2.0f, -5.0f)},
        {"exponential out", Easing::exponentialOut(), 0.3f, 1 - std::pow(2.0f, -3.0f)},
        {"exponential in-out, first half", Easing::exponentialInOut(), 0.25f, 0.5f * std::pow(2.0f, -5.0f)},
        {"exponential in-out, second half", Easing::exponentialInOut(), 0.75f, 0.5f * (2 - std::pow(2.0f, -5.0f))},
        {"elastic out 0.7", Easing::elasticOut(0.7f), 0.5f,
         std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.175f) * 2 * pi / 0.7f) + 1},
        {"elastic in-out 0.5, first half", Easing::elasticInOut(0.5f), 0.3f,
         -0.5f * std::pow(2.0f, -4.0f) * std::sin((-0.4f - 0.125f) * 2 * pi / 0.5f)},
        {"elastic in-out 0.5, second half", Easing::elasticInOut(0.5f), 0.7f,
         0.5f * std::pow(2.0f, -4.0f) * std::sin((0.4f - 0.125f) * 2 * pi / 0.5f) + 1},
        {"bounce out, first arc", Easing::bounceOut(), 0.2f, 7.5625f * 0.04f},
        {"bounce out, last arc", Easing::bounceOut(), 0.95f, 7.5625f * std::pow(0.95f - 2.625f / 2.75f, 2.0f) + 0.984375f},
        {"cubic out", Easing::cubicOut(), 0.4f, 1 - 0.6f * 0.6f * 0.6f},
        {"linear", Easing::linear(), 0.37f, 0.37f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.apply(c.t), c.expected, 1e-5) << c.what;
}

using EaseTest = ActionTest;

TEST_F(EaseTest, AnEasedMoveLastsAsLongAndEndsOnItsTarget) {
    engine::Action* move = node->runAction(engine::Ease::create(engine::MoveTo::create(0.5f, {200, 100}),
                                                                Easing::elasticOut(0.3f)));
    EXPECT_FLOAT_EQ(move->getDuration(), 0.5f);
    float highest = 0;
    // 0.5 s is 30 frames plus the first at 0. The peak has to be collected frame by frame, since
    // the final position shows nothing of the overshoot.
    for (int i = 0; i < 31; ++i) {
        step();
        highest = std::max(highest, node->getPositionX());
    }
    EXPECT_GT(highest, 200.0f) << "the elastic curve overshoots and the move extrapolates";
    EXPECT_EQ(node->getPosition(), engine::Vec2(200, 100));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(EaseTest, AnEasedSequenceRunsItsStepsInOrder) {
    std::vector<std::string> seen;
    node->runAction(engine::Ease::create(
        engine::Sequence::create({engine::MoveTo::create(0.2f, {10, 0}), engine::CallStep::create([&] {
                                      // The cast cuts off decimals, so "10" means that the move
                                      // before this step had fully arrived when the call was made.
                                      // Near the middle the curve covers about a fifth of the
                                      // sequence in one frame, from 0.28 to 0.5.
                                      seen.push_back("middle at " + std::to_string(int(node->getPositionX())));
                                  }),
                                  engine::MoveTo::create(0.2f, {10, 50}), engine::CallStep::create([&] {
                                      seen.push_back("end at " + std::to_string(int(node->getPositionY())));
                                  })}),
        Easing::exponentialInOut()));
    // Two moves of 0.2 s make 0.4 s, which is 24 frames plus the first at 0; the last call must
    // come in that final frame.
    step(25);
    EXPECT_EQ(seen, (std::vector<std::string>{"middle at 10", "end at 50"}));
}

}  // namespace
