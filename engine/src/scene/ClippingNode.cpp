/*
 * Draws a node's children through a stencil made by visiting a separate node. The stencil is not
 * in the child list, so enter, entry-finished, exit and cleanup are passed on to it by hand, and
 * visit hands it this node's world transform as its parent transform.
 */
#include "engine/scene/ClippingNode.h"

#include <new>

#include "engine/render/Renderer.h"
#include "engine/render/StencilClip.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    return createAutoreleased(new (std::nothrow) ClippingNode(),
                              [stencil](ClippingNode* node) { return node->initWithStencil(stencil); });
}

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
}

bool ClippingNode::initWithStencil(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (_stencil == stencil) return;
    // Holds the outgoing stencil past the reset, so that its onExit can still be called.
    RefPtr<Node> old = _stencil;
    _stencil.reset(stencil);
    if (old && old->isRunning()) old->onExit();
    if (_stencil && isRunning()) {
        _stencil->onEnter();
        if (_entryFinished) _stencil->onEntryTransitionFinished();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // A child's enter hook may already have set and entered a stencil through setStencil; the
    // check stops a second onEnter.
    if (_stencil && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onEntryTransitionFinished() {
    Node::onEntryTransitionFinished();
    // Set after the children's hooks, so a stencil they swap in is told once, by the next line,
    // and not by setStencil too.
    _entryFinished = true;
    if (_stencil) _stencil->onEntryTransitionFinished();
}

void ClippingNode::onExit() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    _entryFinished = false;
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (_stencil) _stencil->cleanup();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) {
    if (!isVisible()) return;
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    if (!_stencil || !renderer || !renderer->isDrawingActive()) {
        visitChildrenAndDraw(renderer, world, parentFlags);
        return;
    }
    StencilClip::beginMark(_alphaThreshold);
    _stencil->visit(renderer, world, parentFlags);
    StencilClip::beginContent(_inverted);
    visitChildrenAndDraw(renderer, world, parentFlags);
    StencilClip::end();
}

}  // namespace engine
