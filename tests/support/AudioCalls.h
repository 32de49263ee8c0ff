#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The audio recorder's calls so far, one short line each, for tests that compare what was
// played with a list: "effect a.mp3 #1", "loop a.mp3 #2" (an effect that loops), "pause #2",
// "resume #2", "stop #2", "music bg.mp3" (looping) or "music once bg.mp3", "pause music",
// "resume music". An effect's pitch, pan or gain other than 1, 0, 1 is added as " pitch 0.5" and so on.
std::vector<std::string> audioCalls();

// How many of those lines begin with `prefix` ("effect add.mp3", "stop").
int countAudioCalls(const std::string& prefix);

}  // namespace testsupport
