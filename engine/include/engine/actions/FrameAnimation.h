#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The frames of a flip-book animation: whole picture files shown one after another, each for
// the same time, played through a number of loops. Played on a sprite by PlayAnimation.
//
// The pictures are loaded when the animation is made and kept while it lives, so that playing
// it never decodes a picture or looks a file up, and the texture cache's clean-up between scenes
// does not drop the frames that happen not to be on screen.
class FrameAnimation : public Ref {
public:
    // Frames found through the search paths, each shown `delayPerFrameSeconds`, played `loops`
    // times (1 by default). Null, with a log line, for an empty list, a file that is missing,
    // a delay that is not above 0 or no loops.
    static FrameAnimation* createWithFiles(const std::vector<std::string>& files, float delayPerFrameSeconds,
                                           unsigned loops = 1);

    const std::vector<std::string>& getFrames() const { return _files; }
    // The picture of frame `index` (0-based), or null when its file could not be decoded.
    Texture2D* getFrameTexture(std::size_t index) const { return _textures[index].get(); }
    float getDelayPerFrameSeconds() const { return _delayPerFrameSeconds; }
    unsigned getLoops() const { return _loops; }
    // frames x delay x loops.
    float getDurationSeconds() const;

private:
    FrameAnimation(const std::vector<std::string>& files, float delayPerFrameSeconds, unsigned loops);

    std::vector<std::string> _files;
    std::vector<RefPtr<Texture2D>> _textures;
    float _delayPerFrameSeconds;
    unsigned _loops;
};

}  // namespace engine
