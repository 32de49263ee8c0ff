#pragma once

#include "engine/math/Color.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/GameSceneFixture.h"
#include "support/Pixels.h"

namespace testsupport {

// A sprite of one colour, the picture of a treat or a drink. Opaque by default.
inline engine::Sprite* solidSprite(int width, int height, engine::Rgba color = engine::Rgba(230, 120, 160, 255)) {
    return pictureSprite(width, height, [color](int, int) { return color; });
}

// The base of the component tests: the game's own set-up (a fresh AppManager, so no loop is
// remembered from an earlier case, and the generated resources, so components find their bite,
// crumbs and sounds) with a 640 x 960 scene already running.
class ComponentFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        scene = runScene();
    }

    // A plain node in the scene at `position` with that content size, for a component to sit on.
    engine::Node* addOwner(const engine::Vec2& position, const engine::Size& contentSize = {}) {
        engine::Node* owner = engine::Node::create();
        owner->setPosition(position);
        owner->setContentSize(contentSize);
        scene->addChild(owner);
        return owner;
    }

    // The side x side points around the owner as the screen shows them, at full size.
    static engine::RefPtr<engine::Image> captureAround(engine::Node* owner, int side) {
        return captureAround(owner, side, side);
    }
    // The width x height points around the owner, the same way.
    static engine::RefPtr<engine::Image> captureAround(engine::Node* owner, int width, int height) {
        engine::RefPtr<engine::RenderTexture> texture(engine::RenderTexture::captureAround(
            owner, owner->getPosition(), engine::Size(static_cast<float>(width), static_cast<float>(height))));
        return adopt(texture->newImage());
    }

    engine::Scene* scene = nullptr;
};

}  // namespace testsupport
