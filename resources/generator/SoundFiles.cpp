/*
 * Fills one frame with zeros behind its header and writes that same buffer frameCount times, so a
 * count of zero leaves an empty file.
 */
#include "SoundFiles.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace resources {

bool writeSilentMp3(const std::string& path, int frameCount, std::string& error) {
    std::vector<char> frame(kSilentFrameBytes, 0);
    std::copy(std::begin(kSilentFrameHeader), std::end(kSilentFrameHeader), frame.begin());
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < frameCount && out; ++i) out.write(frame.data(), static_cast<std::streamsize>(frame.size()));
    // A failed open ends up here too, because the loop then writes nothing.
    if (!out) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace resources
