#pragma once

#include "App/AppManager.h"
#include "App/SearchPaths.h"
#include "engine/files/FileUtils.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/Pixels.h"

namespace testsupport {

// A sprite of one colour, the picture of a treat or a drink. Opaque by default.
inline engine::Sprite* solidSprite(int width, int height, engine::Rgba color = engine::Rgba(230, 120, 160, 255)) {
    auto image = makeImage(width, height, [color](int, int) { return color; });
    return engine::Sprite::createWithTexture(engine::Texture2D::createWithImage(image.get()));
}

// The base of the component tests: a fresh engine with a running 640 x 960 scene and the game's
// own search paths over the generated resources, so components find their bite, crumbs and sounds,
// and a fresh AppManager, so no loop is remembered from an earlier case.
class ComponentFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AppManager::resetInstance();
        engine::FileUtils::getInstance()->setResourceRoot(ICETREATS_RESOURCE_DIR);
        setupSearchPaths();
        scene = runScene();
    }
    void TearDown() override {
        // Components that go with the scene may still stop their sounds.
        EngineFixture::TearDown();
        AppManager::resetInstance();
    }

    // A plain node in the scene at `position` with that content size, for a component to sit on.
    engine::Node* addOwner(const engine::Vec2& position, const engine::Size& contentSize = {}) {
        engine::Node* owner = engine::Node::create();
        owner->setPosition(position);
        owner->setContentSize(contentSize);
        scene->addChild(owner);
        return owner;
    }

    engine::Scene* scene = nullptr;
};

}  // namespace testsupport
