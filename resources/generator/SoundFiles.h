#pragma once

#include <string>

namespace resources {

// One MPEG-1 Layer III frame: 128 kbit/s, 44.1 kHz, mono, no padding, 417 bytes. Its side
// information and main data are all zero, which every decoder plays as 1152 samples of silence,
// and since no frame borrows bits from another, the file loops without a seam.
constexpr int kSilentFrameBytes = 417;
constexpr unsigned char kSilentFrameHeader[4] = {0xFF, 0xFB, 0x90, 0xC0};

// Writes `frameCount` silent frames (about 38 a second).
bool writeSilentMp3(const std::string& path, int frameCount, std::string& error);

}  // namespace resources
