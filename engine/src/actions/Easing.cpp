/*
 * Maps linear progress to eased progress through one of several curves; the elastic ones also use
 * a period and can leave the range 0 to 1.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

float exponentialInCurve(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }

float exponentialOutCurve(float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }

// Four parabolas that meet at the value 1, where the ball lands. The second has its low point,
// 0.75, at t = 1.5 / 2.75.
float bounceOutCurve(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

}  // namespace

float Easing::apply(float t) const {
    // The exponential formulas miss the ends slightly: exponentialInCurve(0) is 2^-10, about
    // 0.001. Returning t itself makes both ends exact, which matters to actions that compare t
    // with 1.0f.
    if (t == 0.0f || t == 1.0f) return t;
    switch (_curve) {
        case Curve::Linear:
            return t;
        case Curve::ExponentialIn:
            return exponentialInCurve(t);
        case Curve::ExponentialOut:
            return exponentialOutCurve(t);
        case Curve::ExponentialInOut:
            // Each half takes half the time and half the height; both give 0.5 at the middle.
            return t < 0.5f ? 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f))
                            : 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case Curve::CubicOut: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Curve::ElasticOut:
            return std::pow(2.0f, -10.0f * t) * std::sin((t - _period / 4.0f) * kTwoPi / _period) + 1.0f;
        case Curve::ElasticInOut: {
            // u runs from -1 to 1. At u = 0 the wave is -1, so both branches give 0.5 and the
            // halves meet.
            float u = 2.0f * t - 1.0f;
            float wave = std::sin((u - _period / 4.0f) * kTwoPi / _period);
            return u < 0.0f ? -0.5f * std::pow(2.0f, 10.0f * u) * wave
                            : 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
        }
        case Curve::BounceOut:
            return bounceOutCurve(t);
    }
    return t;
}

}  // namespace engine
