#pragma once

#include "Scene/BaseScene.h"

// The scene the game opens on until the home screen exists: the home backdrop centred in the
// design area and pictures in five of the corner slots, so that a screenshot shows the layout.
class LaunchScene : public BaseScene {
public:
    bool init() override;
};
