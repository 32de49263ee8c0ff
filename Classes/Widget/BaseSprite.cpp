#include "Widget/BaseSprite.h"

#include "engine/base/Log.h"

BaseSprite::~BaseSprite() = default;

bool BaseSprite::initWithFile(const std::string& file) {
    ENGINE_ASSERT(!file.empty(), "Invalid filename for sprite");
    return Sprite::initWithFile(file);
}
