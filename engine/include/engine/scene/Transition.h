#pragma once

namespace engine {

// How one scene gives way to the next: at once, or through a fade to black and back.
struct Transition {
    enum class Kind { None, Fade };

    Kind kind = Kind::None;
    float durationSeconds = 0.0f;

    // The switch happens at once.
    static Transition none() { return {}; }
    // Over the first half the outgoing scene darkens to black, over the second the incoming one
    // comes out of it. A length of 0 or less switches at once.
    static Transition fade(float durationSeconds) {
        return durationSeconds > 0.0f ? Transition{Kind::Fade, durationSeconds} : Transition{};
    }

    // True for a switch at once.
    bool isNone() const { return kind == Kind::None; }
};

}  // namespace engine
