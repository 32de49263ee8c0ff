/*
 * Turns the frame size into a world measured in design units and keeps two static results: the
 * size of that world and the margin around the centred design area. setupVisibleRect() needs the
 * GL view to be set already, and the position methods then work from the stored margin alone.
 */
#include "App/ZoVisibleRect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace namespaceZo {

engine::Size ZoVisibleRect::s_realDesignSize;
engine::Vec2 ZoVisibleRect::s_designOffset;

void ZoVisibleRect::setupVisibleRect(const engine::Size& frameSize, const engine::Size& designSize) {
    ENGINE_ASSERT(designSize.width > 0.0f && designSize.height > 0.0f, "Design size must not be empty!");
    // Keeps the divisions below from a zero divisor; the results of an earlier set-up stay as they
    // were.
    if (designSize.width <= 0.0f || designSize.height <= 0.0f) return;

    const float scaleX = frameSize.width / designSize.width;
    const float scaleY = frameSize.height / designSize.height;
    // The smaller scale lets the whole design area fit, and the other axis gets the spare room. A
    // 1080 x 1920 frame with a 640 x 960 design gives min(1.6875, 2) = 1.6875, so the world is 640
    // x 1138 and the offset (0, 89).
    const float scale = std::min(scaleX, scaleY);
    // Whole design units, so that pixel rows of the design area stay aligned on every screen.
    s_realDesignSize = engine::Size(std::round(frameSize.width / scale), std::round(frameSize.height / scale));
    s_designOffset = engine::Vec2((s_realDesignSize.width - designSize.width) / 2.0f,
                                  (s_realDesignSize.height - designSize.height) / 2.0f);

    engine::GLView* view = engine::SceneManager::getInstance()->getGLView();
    ENGINE_ASSERT(view != nullptr, "GL view must be set before the visible rect!");
    if (view) {
        view->setDesignResolutionSize(s_realDesignSize.width, s_realDesignSize.height,
                                      engine::ResolutionPolicy::ShowAll);
    }
}

engine::Size ZoVisibleRect::getRealDesignSize() { return s_realDesignSize; }

engine::Vec2 ZoVisibleRect::getDesignOffset() { return s_designOffset; }

engine::Vec2 ZoVisibleRect::getRealPositionForDesignPosition(const engine::Vec2& designPoint, bool top, bool bottom,
                                                             bool left, bool right) {
    const engine::Vec2 offset = s_designOffset;
    float x = designPoint.x + offset.x;
    float y = designPoint.y + offset.y;
    // The point is already centred, so a second offset takes it the whole margin up, and
    // subtracting one cancels the centring. With offset (0, 89), design y 900 becomes 989, or 1078
    // with top: 60 below 1138, as 900 is below 960. With bottom it stays 900.
    if (top) {
        y += offset.y;
    } else if (bottom) {
        y -= offset.y;
    }
    if (left) {
        x -= offset.x;
    } else if (right) {
        x += offset.x;
    }
    return {x, y};
}

void ZoVisibleRect::setPosition(engine::Node* node, float x, float y, bool top, bool bottom, bool left, bool right) {
    ENGINE_ASSERT(node != nullptr, "Node must not be null!");
    if (node) node->setPosition(getRealPositionForDesignPosition(engine::Vec2(x, y), top, bottom, left, right));
}

void ZoVisibleRect::reset() {
    s_realDesignSize = engine::Size();
    s_designOffset = engine::Vec2();
}

}  // namespace namespaceZo
