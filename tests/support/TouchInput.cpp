/*
 * Feeds synthetic touches straight into PlatformInput, with frames stepped only between the events
 * of a drag.
 */
#include "support/TouchInput.h"

#include "engine/events/PlatformInput.h"
#include "engine/scene/Node.h"
#include "support/FrameClock.h"

namespace testsupport {

using engine::PlatformInput;

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void tap(const engine::Vec2& point, int id) {
    PlatformInput::touchBegan(id, point);
    PlatformInput::touchEnded(id, point);
}

void drag(const engine::Vec2& from, const engine::Vec2& to, int moves, int framesBetween, int id) {
    PlatformInput::touchBegan(id, from);
    step(framesBetween);
    for (int i = 1; i <= moves; ++i) {
        // Dragging x from 0 to 100 in 5 moves gives 20, 40, 60, 80, then `to` itself, free of
        // rounding; the cast prevents integer division.
        PlatformInput::touchMoved(id, i == moves ? to : from + (to - from) * (static_cast<float>(i) / moves));
        step(framesBetween);
    }
    PlatformInput::touchEnded(id, to);
}

}  // namespace testsupport
