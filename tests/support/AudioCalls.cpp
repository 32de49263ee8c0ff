/*
 * Renders each call the audio player has recorded as one line of text, built anew from the records
 * on every request, so that listing and counting share one format.
 */
#include "support/AudioCalls.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"

namespace testsupport {

namespace {

std::string describe(const engine::AudioPlayer::Record& record) {
    using Call = engine::AudioPlayer::Call;
    const std::string id = " #" + std::to_string(record.id);
    switch (record.call) {
        case Call::PlayEffect: {
            // A looping a.mp3 with id 2 and pitch 0.5 becomes "loop a.mp3 #2 pitch 0.5"; pan and
            // gain at their defaults add nothing.
            std::string line = (record.loop ? "loop " : "effect ") + record.file + id;
            if (record.pitch != 1.0f) line += engine::format(" pitch %g", record.pitch);
            if (record.pan != 0.0f) line += engine::format(" pan %g", record.pan);
            if (record.gain != 1.0f) line += engine::format(" gain %g", record.gain);
            return line;
        }
        case Call::PauseEffect:
            return "pause" + id;
        case Call::ResumeEffect:
            return "resume" + id;
        case Call::StopEffect:
            return "stop" + id;
        case Call::PlayBackgroundMusic:
            return (record.loop ? "music " : "music once ") + record.file;
        case Call::PauseBackgroundMusic:
            return "pause music";
        case Call::ResumeBackgroundMusic:
            return "resume music";
    }
    // Reached only by a value that matches none of the cases.
    return "?";
}

}  // namespace

std::vector<std::string> audioCalls() {
    std::vector<std::string> lines;
    for (const auto& record : engine::AudioPlayer::getInstance()->getRecords()) lines.push_back(describe(record));
    return lines;
}

int countAudioCalls(const std::string& prefix) {
    int calls = 0;
    // A plain prefix test: "stop #1" also counts "stop #12", an empty prefix counts every line,
    // and a line shorter than the prefix doesn't count.
    for (const std::string& line : audioCalls()) calls += line.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    return calls;
}

}  // namespace testsupport
