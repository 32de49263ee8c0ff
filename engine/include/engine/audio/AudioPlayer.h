#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The audio player. There is no sound device: it records every call, in order, with the frame
// it came in, and keeps the state a real player would report. Files are never opened, so a
// missing or unreadable file is silent and reports nothing.
class AudioPlayer {
public:
    enum class Call {
        PlayEffect,
        PauseEffect,
        ResumeEffect,
        StopEffect,
        PlayBackgroundMusic,
        PauseBackgroundMusic,
        ResumeBackgroundMusic,
    };
    enum class State { None, Playing, Paused, Stopped };

    // One call as the game made it.
    struct Record {
        std::uint64_t frame;  // the scene manager's frame count at the call
        double timeSeconds;   // the scene manager's total time at the call
        Call call;
        std::string file;     // as given; empty for calls that take none
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        unsigned id = 0;      // the effect id; 0 for music
    };

    static AudioPlayer* getInstance();

    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Starts an effect and returns its id, counting from 1.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    // Each keeps the effect's state; resuming a playing effect is allowed and recorded.
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    // None for an id never handed out.
    State getEffectState(unsigned id) const;

    // Replaces the music, even with the same file (which restarts it). Loops by default.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    // Pauses or resumes the music; each call is recorded.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    State getBackgroundMusicState() const { return _musicState; }
    // The file of the current music; empty before any.
    const std::string& getBackgroundMusicFile() const { return _musicFile; }

    const std::vector<Record>& getRecords() const { return _records; }
    // Forgets the records but keeps the states.
    void clearRecords() { _records.clear(); }
    // Forgets everything: records, states, ids restart at 1.
    void reset();

private:
    AudioPlayer() = default;
    void record(Call call, const std::string& file, bool loop, float pitch, float pan, float gain, unsigned id);
    void setEffectState(Call call, unsigned id, State state);

    std::vector<Record> _records;
    std::map<unsigned, State> _effects;
    unsigned _lastEffectId = 0;
    State _musicState = State::None;
    std::string _musicFile;
};

}  // namespace engine
