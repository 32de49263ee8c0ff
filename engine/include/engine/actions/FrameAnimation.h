#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// The frames of a flip-book animation: whole picture files shown one after another, each for
// the same time, played through a number of loops. Played on a sprite by PlayAnimation.
class FrameAnimation : public Ref {
public:
    // Frames found through the search paths, each shown `delayPerFrameSeconds`, played `loops`
    // times (1 by default). Null, with a log line, for an empty list, a file that is missing,
    // a delay that is not above 0 or no loops.
    static FrameAnimation* createWithFiles(const std::vector<std::string>& files, float delayPerFrameSeconds,
                                           unsigned loops = 1);

    const std::vector<std::string>& getFrames() const { return _files; }
    float getDelayPerFrameSeconds() const { return _delayPerFrameSeconds; }
    unsigned getLoops() const { return _loops; }
    // frames x delay x loops.
    float getDurationSeconds() const;

private:
    FrameAnimation(const std::vector<std::string>& files, float delayPerFrameSeconds, unsigned loops)
        : _files(files), _delayPerFrameSeconds(delayPerFrameSeconds), _loops(loops) {}

    std::vector<std::string> _files;
    float _delayPerFrameSeconds;
    unsigned _loops;
};

}  // namespace engine
