#pragma once

#include "Widget/BaseNode.h"

namespace engine {
class Sprite;
}

// The finished ice pop as it comes out of the freezer: the pop's outline over its juice layers,
// each layer a 420 x 520 picture of one fruit's ice cut to the layer's mask, and the stick below.
// It captures itself as one 420 x 520 picture for the decoration step. Everything is centred on
// the pop's position; its content size is the outline's.
class IcePop : public BaseNode {
public:
    ~IcePop() override;

    // Empties the pop and builds pop `mould` (1-based) for `layers` juice layers: the outline
    // in front and the stick behind, no layer yet.
    void setupWithMouldIndex(int mould, int layers);
    // Freezes the juice layers: layer i shows mask i of the mould in fruit flavourA or flavourB,
    // alternating from layer 1 with flavourA, layer 1 in front. As mask i covers the lowest i
    // bands, the pop reads A, B, A, B from the bottom. Call it once, after the set-up.
    void showAllLayers(int flavourA, int flavourB);
    // A picture of the 420 x 520 area centred on the pop as it stands in its parent (at its
    // scale), without the stick. The sprite belongs to nothing: it lives until the end of the
    // frame unless the caller retains it. Null when the picture cannot be made.
    engine::Sprite* getIcePopSprite();

    int getMouldIndex() const { return _mouldIndex; }
    int getLayerCount() const { return _layerCount; }

protected:
    int _mouldIndex = 0;
    int _layerCount = 0;
    engine::Sprite* _stickSprite = nullptr;
};
