#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// A node whose children show only where its stencil draws (or, inverted, only where it does
// not). The stencil is any node, drawn with its subtree in the clipping node's space; it is not
// a child (getChildren and getChildByTag never see it), but it enters and exits with the
// clipping node, so its actions play. Clipping works in the main target and in render textures
// with a depth-stencil buffer; clipping nodes may stand side by side, not inside each other.
class ClippingNode : public Node {
public:
    // A clipping node without a stencil: its children draw unclipped until one is set.
    static ClippingNode* create();
    // A clipping node with that stencil (null allowed).
    static ClippingNode* create(Node* stencil);

    ClippingNode();
    ~ClippingNode() override;

    // Set-up with a stencil (null allowed).
    virtual bool initWithStencil(Node* stencil);

    // Replaces the stencil at any time; the new one is retained and, when this node runs, enters
    // at once, while the old one exits.
    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil.get(); }

    // At 1 (the default) every fragment the stencil draws counts, so a picture marks its whole
    // rectangle. Below 1 only stencil pixels whose alpha is above the threshold count.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    // Shows the children only where the stencil is not marked. Off by default.
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    void onEnter() override;
    void onEntryTransitionFinished() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

private:
    RefPtr<Node> _stencil;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
    bool _entryFinished = false;
};

}  // namespace engine
