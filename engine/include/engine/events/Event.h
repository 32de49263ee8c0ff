#pragma once

namespace engine {

// What a listener's callback gets besides its data: the kind of input, and a way to keep the
// event from the listeners served after this one.
class Event {
public:
    enum class Type { Touch, Keyboard, Acceleration };

    explicit Event(Type type) : _type(type) {}

    Type getType() const { return _type; }
    // No later listener gets this event (for a touch: this phase of it).
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

private:
    Type _type;
    bool _stopped = false;
};

}  // namespace engine
