#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "support/Pixels.h"

namespace testsupport {

// True when the sprite shows the picture of `file` (loaded through the texture cache).
inline bool shows(const engine::Sprite* sprite, const std::string& file) {
    const engine::Texture2D* texture = engine::TextureCache::getInstance()->find(file);
    return sprite && texture && sprite->getTexture() == texture;
}

// True when the node is a sprite showing `file`.
inline bool showsPicture(const engine::Node* node, const std::string& file) {
    return shows(dynamic_cast<const engine::Sprite*>(node), file);
}

// True when the button shows the picture of `file` now.
inline bool buttonShows(const engine::ImageButton* button, const std::string& file) {
    return button && shows(button->getShownImage(), file);
}

// The colour in the middle of the picture of `file`, premultiplied as drawn: the colour of a
// flat picture. Transparent black when the picture cannot be read.
inline engine::Rgba colourAtCentreOf(const std::string& file) {
    engine::Image image;
    if (!image.initWithFile(file)) return {};
    return pixelAt(image, image.getWidth() / 2, image.getHeight() / 2);
}

}  // namespace testsupport
