#include "App/Utils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ImageView.h"

namespace {

constexpr mode_t kEveryoneMayUse = 0777;

}  // namespace

engine::ColorLayer* Utils::createMaskLayer(float alpha) {
    const auto opacity = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 255.0f));
    engine::ColorLayer* mask = engine::ColorLayer::create(engine::Rgba(0, 0, 0, opacity));
    if (!mask) return nullptr;

    engine::TouchListener* blocker = engine::TouchListener::create();
    blocker->setSwallowTouches(true);
    blocker->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    mask->getEventDispatcher()->addSceneGraphListener(blocker, mask);
    return mask;
}

engine::ImageButton* Utils::createDecoration(const std::string& icon) {
    engine::ImageView* tile = engine::ImageView::create("decoration_bg.png");
    engine::ImageButton* button = engine::ImageButton::create(icon, icon, "");
    if (!tile || !button) return nullptr;
    const engine::Size& tileSize = tile->getContentSize();
    button->setPosition(tileSize.width / 2, tileSize.height / 2);
    tile->addChild(button, 1);
    return button;
}

bool Utils::hitTest(const engine::Node* node, const engine::Vec2& point) {
    return engine::Rect(engine::Vec2::ZERO, node->getContentSize()).containsPoint(point);
}

bool Utils::createDirectory(const std::string& path) {
    if (mkdir(path.c_str(), kEveryoneMayUse) == 0) {
        // mkdir leaves out what the mask forbids; the mode is set outright instead of clearing
        // the mask, which would race with other threads creating files meanwhile.
        return chmod(path.c_str(), kEveryoneMayUse) == 0;
    }
    if (errno != EEXIST) return false;
    // EEXIST also comes for a file of that name: only a directory counts as there.
    struct stat existing {};
    return stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode);
}
