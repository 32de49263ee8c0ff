#pragma once

namespace engine {

// A curve that reshapes an action's progress. Every curve gives exactly 0 at t = 0 and exactly 1
// at t = 1; the elastic ones overshoot in between.
class Easing {
public:
    enum class Curve {
        Linear,
        ExponentialIn,
        ExponentialOut,
        ExponentialInOut,
        CubicOut,
        ElasticOut,
        ElasticInOut,
        BounceOut
    };

    // t unchanged: the curve of every move or fade that names none.
    static Easing linear() { return Easing(Curve::Linear, 0.0f); }
    // 2^(10(t - 1)).
    static Easing exponentialIn() { return Easing(Curve::ExponentialIn, 0.0f); }
    // 1 - 2^(-10t).
    static Easing exponentialOut() { return Easing(Curve::ExponentialOut, 0.0f); }
    // The in curve over the first half, the out curve over the second.
    static Easing exponentialInOut() { return Easing(Curve::ExponentialInOut, 0.0f); }
    // 1 - (1 - t)^3: fast at first, settling gently (the slowing scroll of a list).
    static Easing cubicOut() { return Easing(Curve::CubicOut, 0.0f); }
    // 2^(-10t) sin((t - p/4) 2pi/p) + 1, with p the period in units of t (default 0.3).
    static Easing elasticOut(float period = 0.3f) { return Easing(Curve::ElasticOut, period); }
    // A springy start and end around the middle, period p in units of t (default 0.3).
    static Easing elasticInOut(float period = 0.3f) { return Easing(Curve::ElasticInOut, period); }
    // Bounces to rest at the end.
    static Easing bounceOut() { return Easing(Curve::BounceOut, 0.0f); }

    // The eased progress for t in [0, 1].
    float apply(float t) const;

    Curve getCurve() const { return _curve; }
    float getPeriod() const { return _period; }

private:
    Easing(Curve curve, float period) : _curve(curve), _period(period) {}

    Curve _curve;
    float _period;
};

}  // namespace engine
