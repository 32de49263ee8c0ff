/*
 * Keeps a record of audio calls and the state each sound is in, without producing any sound here.
 * Play, pause, resume and stop calls append a record stamped with the scene manager's frame count
 * and total time, and update the state of the effect or of the single music track.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/scene/SceneManager.h"

namespace engine {

AudioPlayer* AudioPlayer::getInstance() {
    // Created on first use and never deleted, so it can still be reached while other static
    // objects are destroyed at exit.
    static AudioPlayer* instance = new AudioPlayer();
    return instance;
}

void AudioPlayer::record(Call call, const std::string& file, bool loop, float pitch, float pan, float gain,
                         unsigned id) {
    const SceneManager* clock = SceneManager::getInstance();
    _records.push_back({clock->getFrameCount(), clock->getTotalTimeSeconds(), call, file, loop, pitch, pan, gain, id});
}

unsigned AudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // Ids start at 1, which leaves 0 for the music calls in the records.
    unsigned id = ++_lastEffectId;
    _effects[id] = State::Playing;
    record(Call::PlayEffect, file, loop, pitch, pan, gain, id);
    return id;
}

// A call with an unknown id is recorded too, but creates no effect entry.
void AudioPlayer::setEffectState(Call call, unsigned id, State state) {
    record(call, "", false, 1.0f, 0.0f, 1.0f, id);
    auto found = _effects.find(id);
    // A stopped effect stays stopped.
    if (found != _effects.end() && found->second != State::Stopped) found->second = state;
}

void AudioPlayer::pauseEffect(unsigned id) { setEffectState(Call::PauseEffect, id, State::Paused); }

void AudioPlayer::resumeEffect(unsigned id) { setEffectState(Call::ResumeEffect, id, State::Playing); }

void AudioPlayer::stopEffect(unsigned id) { setEffectState(Call::StopEffect, id, State::Stopped); }

// Stopped effects keep their entry, so None means that the id was not handed out since the last
// reset.
AudioPlayer::State AudioPlayer::getEffectState(unsigned id) const {
    auto found = _effects.find(id);
    return found == _effects.end() ? State::None : found->second;
}

void AudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    record(Call::PlayBackgroundMusic, file, loop, 1.0f, 0.0f, 1.0f, 0);
    _musicFile = file;
    _musicState = State::Playing;
}

void AudioPlayer::pauseBackgroundMusic() {
    record(Call::PauseBackgroundMusic, "", false, 1.0f, 0.0f, 1.0f, 0);
    // Pause acts only on playing music and resume only on paused music, so neither can start a
    // track that was not played.
    if (_musicState == State::Playing) _musicState = State::Paused;
}

void AudioPlayer::resumeBackgroundMusic() {
    record(Call::ResumeBackgroundMusic, "", false, 1.0f, 0.0f, 1.0f, 0);
    if (_musicState == State::Paused) _musicState = State::Playing;
}

void AudioPlayer::reset() {
    _records.clear();
    _effects.clear();
    // Numbering starts again, so an id kept from before the reset may come to name a new effect.
    _lastEffectId = 0;
    _musicState = State::None;
    _musicFile.clear();
}

}  // namespace engine
