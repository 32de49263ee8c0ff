#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

// A running scene with one running node to act on.
class ActionTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
        node = engine::Node::create();
        scene->addChild(node);
    }

    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};
