#pragma once

#include "Model/ComponentBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ClippingNode.h"

// Gives the owner one clipping node: a stencil shape and any number of clipped children addressed
// by tag, which can be turned as a group while the stencil stays put (juice that stays level in a
// tilting cup). The caller names it "clipping" before attaching it.
class ComponentClipping : public ComponentBase {
public:
    ~ComponentClipping() override;

    // Makes `stencil` the clipping node's stencil, replacing the earlier one. The first call makes
    // the clipping node and adds it to the owner (default z, no tag), and so does the next call
    // once the scene has taken that clipping node off the owner. Without an owner it asserts and
    // builds nothing.
    void setStencil(engine::Node* stencil);
    // The clipping node's z among the owner's children; nothing before the first setStencil.
    void setClippingNodeZorder(int z);
    // Adds a node to be clipped, with that z and tag, and makes stencil pixels count only above
    // alpha 0.1. Nothing before the first setStencil.
    void addClippedNode(engine::Node* node, int tag, int zOrder);
    // The clipped child with that tag; null before the first setStencil or when there is none.
    engine::Node* getClippedNode(int tag) const;
    // Gives every clipped child exactly this rotation; the stencil keeps its own. Nothing before
    // the first setStencil.
    void setClippedNodeRotation(float degrees);
    // Turns the clipping node itself, stencil and children together. Nothing before the first
    // setStencil.
    void setClippingNodeRotation(float degrees);
    // Takes a node out of its parent; null does nothing.
    void removeClippedNode(engine::Node* node);

private:
    friend class ComponentBase;
    ComponentClipping() = default;

    // True when there is an owner and a clipping node on it to work on.
    bool hasClippingNode() const { return isOwnersChild(_clippingNode.get()); }

    engine::RefPtr<engine::ClippingNode> _clippingNode;
};
