#pragma once

#include <string>
#include <vector>

#include "Widget/IcePopMould.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/widgets/PictureFinder.h"
#include "game/NodeLookup.h"

namespace testsupport {

// The juice layers of a mould in drawing order, one line each: "fruit at (x, y) z", the fruit
// read from the layer's picture (0 for a picture of no fruit).
inline std::vector<std::string> juiceLayersOf(const IcePopMould* mould) {
    std::vector<std::string> layers;
    for (const engine::Node* child : mould->getChildren()) {
        auto* cavity = dynamic_cast<const engine::ClippingNode*>(child);
        if (!cavity) continue;
        for (const engine::Node* layer : cavity->getChildren()) {
            int fruit = 0;
            for (int f = 1; f <= 20 && !fruit; ++f) {
                if (engine::PictureFinder::shows(layer, "pour_juice_" + std::to_string(f) + ".png")) fruit = f;
            }
            layers.push_back(engine::format("%d at (%.0f, %.0f) z %d", fruit, layer->getPositionX(),
                                            layer->getPositionY(), layer->getLocalZOrder()));
        }
    }
    return layers;
}

}  // namespace testsupport
