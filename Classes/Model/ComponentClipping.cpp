/*
 * Manages one clipping node under the owner: setStencil creates it on demand, and the methods that
 * work on it check that it is still the owner's child and otherwise do nothing.
 */
#include "Model/ComponentClipping.h"

#include "engine/base/Log.h"

namespace {

// Only the solid part of a stencil picture counts, not its soft edge.
constexpr float kStencilAlphaThreshold = 0.1f;

}  // namespace

ComponentClipping::~ComponentClipping() = default;

void ComponentClipping::setStencil(engine::Node* stencil) {
    engine::Node* owner = getOwner();
    ENGINE_ASSERT(owner, "Owner must not be nil!");
    if (!owner) return;
    // A clipping node that was taken off the owner is replaced by an empty one, so its clipped
    // children have to be added again.
    if (!hasClippingNode()) {
        _clippingNode.reset(engine::ClippingNode::create());
        owner->addChild(_clippingNode.get());
    }
    _clippingNode->setStencil(stencil);
}

void ComponentClipping::setClippingNodeZorder(int z) {
    if (hasClippingNode()) _clippingNode->setLocalZOrder(z);
}

void ComponentClipping::addClippedNode(engine::Node* node, int tag, int zOrder) {
    if (!hasClippingNode()) return;
    _clippingNode->addChild(node, zOrder, tag);
    _clippingNode->setAlphaThreshold(kStencilAlphaThreshold);
}

engine::Node* ComponentClipping::getClippedNode(int tag) const {
    return hasClippingNode() ? _clippingNode->getChildByTag(tag) : nullptr;
}

void ComponentClipping::setClippedNodeRotation(float degrees) {
    if (!hasClippingNode()) return;
    // The angle is set, not added: calling twice with 30 leaves the children at 30 degrees.
    for (engine::Node* child : _clippingNode->getChildren()) child->setRotation(degrees);
}

void ComponentClipping::setClippingNodeRotation(float degrees) {
    if (hasClippingNode()) _clippingNode->setRotation(degrees);
}

void ComponentClipping::removeClippedNode(engine::Node* node) {
    if (node) node->removeFromParent();
}
