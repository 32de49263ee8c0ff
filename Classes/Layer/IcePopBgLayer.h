#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class FrameAnimation;
class PlayAnimation;
class Sprite;
}  // namespace engine

// The backdrop of most scenes. By default an animated outdoor scene: the background picture,
// three pulsing flashes, a cloud drifting along the top and a tree that plays a short animation
// every 5 s. setCustomBg swaps all of that for one picture (a fixed backdrop or the player's
// wallpaper), and later pictures cross-fade in. Each scene adds the layer below its own content.
class IcePopBgLayer : public engine::Layer {
public:
    // The tag of the one custom picture on show.
    static constexpr int kCustomBgTag = 123;

    // A layer of the whole visible area showing the animated default scene, handed out for
    // deferred release; null when the layer's own set-up fails.
    static IcePopBgLayer* create();

    // Lets go of the tree animation.
    ~IcePopBgLayer() override;

    // The layer's set-up, then setupDefaultBg(). False when the layer's own set-up fails.
    bool init() override;

    // Clears the layer and builds the animated default scene; the tree animates every 5.0 s,
    // first 5.0 s after the layer starts running. The tree's frames are loaded here, so that its
    // first run decodes no picture while the scene plays.
    void setupDefaultBg();
    // Shows the picture of `file` centred in place of what is shown, and stops the tree. The
    // first call replaces the default scene at once; later ones cross-fade over 0.3 s.
    void setCustomBg(const std::string& file);
    // Plays the tree's four frames once (1.2 s), restarting them if they are playing; nothing
    // when the default scene is gone.
    void runTreeAnimate();
    // The 5 s schedule's step: runTreeAnimate().
    void treeAnimateUpdate(float secondsSinceLastCall);

    // Forgets the tree when it goes, however it is taken out of the layer.
    void removeChild(engine::Node* child, bool cleanup = true) override;

protected:
    IcePopBgLayer() = default;

    // The tree's four frames, loaded with the default scene and kept for the layer's life.
    engine::RefPtr<engine::FrameAnimation> _treeFrames;
    // Built on the first runTreeAnimate and kept for the layer's life.
    engine::RefPtr<engine::PlayAnimation> _treeAnimate;
    // The tree of the default scene; null once the default scene is gone.
    engine::Sprite* _treeSprite = nullptr;
};
