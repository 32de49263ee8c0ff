/*
 * Drives the audio player and reads back what it noted, since each call leaves a record with its
 * kind, file, id, frame and time. Effects are addressed by the id that playEffect() returned and
 * have a state each, while background music has a single state and file. The player is one shared
 * instance, and reset() takes its records, states and ids back to the beginning.
 */
#include "engine/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/FrameClock.h"

namespace {

using engine::AudioPlayer;
using State = AudioPlayer::State;
using Call = AudioPlayer::Call;

class AudioPlayerTest : public testsupport::EngineFixture {
protected:
    AudioPlayer* audio = AudioPlayer::getInstance();
};

TEST_F(AudioPlayerTest, RecordsEveryCallInOrderWithItsFrame) {
    // Three frames pass before the first call, so its record carries frame 3; one more step puts
    // the next calls in frame 4, at 4/60 s.
    testsupport::step(3);
    unsigned click = audio->playEffect("next page.mp3");
    testsupport::step();
    unsigned loop = audio->playEffect("11_add water.mp3", true, 1.0f, 0.0f, 1.0f);
    audio->stopEffect(loop);
    audio->playBackgroundMusic("bg.mp3");

    EXPECT_EQ(click, 1u);
    EXPECT_EQ(loop, 2u);
    const auto& records = audio->getRecords();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].call, Call::PlayEffect);
    EXPECT_EQ(records[0].file, "next page.mp3");
    EXPECT_FALSE(records[0].loop);
    EXPECT_EQ(records[0].frame, 3u);
    EXPECT_EQ(records[1].frame, 4u);
    EXPECT_NEAR(records[1].timeSeconds, 4 / 60.0, 1e-6);
    EXPECT_TRUE(records[1].loop);
    EXPECT_EQ(records[1].id, 2u);
    EXPECT_EQ(records[2].call, Call::StopEffect);
    EXPECT_EQ(records[2].id, 2u);
    EXPECT_EQ(records[3].call, Call::PlayBackgroundMusic);
    // Music started without a loop argument is recorded as looping, whereas the first effect, also
    // started without one, is not.
    EXPECT_TRUE(records[3].loop);
}

TEST_F(AudioPlayerTest, EachEffectKeepsItsOwnState) {
    using Control = void (*)(AudioPlayer*, unsigned);
    // Lambdas without captures convert to plain function pointers, which lets the three controls
    // share one type in the table.
    Control pause = [](AudioPlayer* a, unsigned id) { a->pauseEffect(id); };
    Control resume = [](AudioPlayer* a, unsigned id) { a->resumeEffect(id); };
    Control stop = [](AudioPlayer* a, unsigned id) { a->stopEffect(id); };
    struct Case {
        const char* what;
        Control call;
        State before, after;
    } cases[] = {
        {"pause a playing effect", pause, State::Playing, State::Paused},
        {"resume a paused effect", resume, State::Paused, State::Playing},
        {"resume a playing effect", resume, State::Playing, State::Playing},
        {"stop a paused effect", stop, State::Paused, State::Stopped},
        {"resume a stopped effect", resume, State::Stopped, State::Stopped},
    };
    for (const Case& c : cases) {
        unsigned id = audio->playEffect("pour.mp3", true);
        // A fresh effect plays at once, so only the other two starting states need a call to reach
        // them.
        if (c.before == State::Paused) audio->pauseEffect(id);
        if (c.before == State::Stopped) audio->stopEffect(id);
        ASSERT_EQ(audio->getEffectState(id), c.before) << c.what;
        // The count is taken after the set-up calls, so only the control under test is measured.
        // It must add one record even where the state stays the same, as when a stopped effect is
        // resumed.
        std::size_t recorded = audio->getRecords().size();
        c.call(audio, id);
        EXPECT_EQ(audio->getEffectState(id), c.after) << c.what;
        EXPECT_EQ(audio->getRecords().size(), recorded + 1) << c.what;
    }
    // An id that was not handed out gives None, which is distinct from Stopped.
    EXPECT_EQ(audio->getEffectState(999), State::None);
}

TEST_F(AudioPlayerTest, NewMusicReplacesTheOldEvenWhenItIsTheSameFile) {
    audio->playBackgroundMusic("home.mp3");
    audio->pauseBackgroundMusic();
    EXPECT_EQ(audio->getBackgroundMusicState(), State::Paused);
    audio->resumeBackgroundMusic();
    EXPECT_EQ(audio->getBackgroundMusicState(), State::Playing);
    audio->playBackgroundMusic("home.mp3");
    EXPECT_EQ(audio->getBackgroundMusicFile(), "home.mp3");
    // Play, pause, resume and play make four records; the second start of the same file is not
    // skipped.
    EXPECT_EQ(audio->getRecords().size(), 4u);
    EXPECT_EQ(audio->getRecords().back().call, Call::PlayBackgroundMusic);
}

TEST_F(AudioPlayerTest, ResetForgetsRecordsStatesAndIds) {
    audio->playEffect("a.mp3");
    audio->playBackgroundMusic("b.mp3");
    audio->reset();
    EXPECT_TRUE(audio->getRecords().empty());
    EXPECT_EQ(audio->getBackgroundMusicState(), State::None);
    // Id 1 belonged to the effect played before the reset, so None shows that its state is gone.
    EXPECT_EQ(audio->getEffectState(1), State::None);
    EXPECT_EQ(audio->playEffect("a.mp3"), 1u);
}

}  // namespace
