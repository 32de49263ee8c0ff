#pragma once

#include "Widget/BaseNode.h"

namespace engine {
class ClippingNode;
class Sprite;
}  // namespace engine

// The ice-pop mould: the chosen mould's back and front pictures with the juice layers between
// them, cut to the mould's cavity by its mask, and the stick. The pouring step fills it layer by
// layer and drops the stick in; the freezing step rebuilds it filled at once. The pictures are
// centred on the mould's position; its content size is its front picture's.
class IcePopMould : public BaseNode {
public:
    // Empties the mould and builds mould `mould` (1-based) for `layers` juice layers: back, empty
    // cavity, front. Call it once after create(), before anything else; a second call starts over,
    // stick and layers gone.
    void setupWithMouldIndex(int mould, int layers);
    // Pours layer `layer` (1 = the bottom) of fruit `flavour`: it starts one band low and rises
    // into its band in 5 s, behind the layers below it. A layer outside 1 to the layer count does
    // nothing.
    void showLayer(int layer, int flavour);
    // Every layer at rest at once, alternating the two fruits from the bottom, flavourA first.
    void showAllLayers(int flavourA, int flavourB);
    // Puts the stick in: animated, it drops from above the mould in 0.3 s and is then pushed in;
    // otherwise it stands in at once. The stick is made by the first call and reused after.
    void showStick(bool animated);

    // The mould's index and layer count as set up.
    int getMouldIndex() const { return _mouldIndex; }
    int getLayerCount() const { return _layerCount; }

protected:
    // Layer `layer` of that fruit in the cavity, behind the layers below it, with its top edge
    // `bandsFromBottom` 60-point bands above the mould's bottom edge (at rest it is `layer`
    // bands). Null when the picture is missing.
    engine::Sprite* addLayer(int layer, int flavour, int bandsFromBottom);

    int _mouldIndex = 0;
    int _layerCount = 0;
    engine::ClippingNode* _clippingNode = nullptr;
    engine::Sprite* _stickSprite = nullptr;
};
