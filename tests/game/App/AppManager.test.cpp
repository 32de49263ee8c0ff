/*
 * Checks the one shared object that keeps the player's choices, holds sprites between uses, passes
 * sound on to the audio player and asks for ads. The first fixture drops that object around each
 * case, so defaults and remembered loops do not leak from one case into the next. Sound is judged
 * by the list of calls that reached the audio player. The ad cases need a running scene and are
 * judged by the log lines the banner flag writes, which also reveal whether and when a request's
 * callback ran.
 */
#include "App/AppManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Services/Ads/AdsManager.h"
#include "Services/Ads/InterstitialAdsJNI.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "game/AdLoadingLookup.h"
#include "game/GameSceneFixture.h"
#include "support/AudioCalls.h"
#include "support/EngineFixture.h"
#include "support/FrameClock.h"

namespace {

using Lines = std::vector<std::string>;

// Every case starts from a fresh object, as a new launch does.
class AppManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AppManager::resetInstance();
        app = AppManager::getInstance();
    }
    // The object is dropped before the base cleans up, so any sprites still in its slots are
    // released first.
    void TearDown() override {
        AppManager::resetInstance();
        EngineFixture::TearDown();
    }

    AppManager* app = nullptr;
};

TEST_F(AppManagerTest, AFreshObjectHoldsTheDefaults) {
    struct Index {
        const char* name;
        // A pointer to the getter lets one loop check all the indices, with the name used to tell
        // a failing row apart.
        int (AppManager::*get)() const;
        int expected;
    };
    const Index indices[] = {
        {"IcePopCup", &AppManager::getIcePopCup, 5},
        {"IcePopFlavor1", &AppManager::getIcePopFlavor1, 11},
        {"IcePopFlavor2", &AppManager::getIcePopFlavor2, 2},
        {"IcePopStickIndex", &AppManager::getIcePopStickIndex, 1},
        {"IcePopWallpaperIndex", &AppManager::getIcePopWallpaperIndex, 1},
        {"IceCreamCookieIndex", &AppManager::getIceCreamCookieIndex, 2},
        {"IceCreamWallpaperIndex", &AppManager::getIceCreamWallpaperIndex, 1},
        {"IceCreamCreamIndex", &AppManager::getIceCreamCreamIndex, 3},
        {"SlushyCupIndex", &AppManager::getSlushyCupIndex, 1},
        {"SlushyCoverIndex", &AppManager::getSlushyCoverIndex, 1},
        {"SlushyWallpaperIndex", &AppManager::getSlushyWallpaperIndex, 1},
        {"SlushyStrawIndex", &AppManager::getSlushyStrawIndex, 1},
    };
    // The parentheses around the member access are required, because a call binds tighter than the
    // ->* operator.
    for (const Index& index : indices) EXPECT_EQ((app->*index.get)(), index.expected) << index.name;

    const std::pair<const char*, engine::Sprite* (AppManager::*)() const> sprites[] = {
        {"IcePopSprite", &AppManager::getIcePopSprite},
        {"IcePopEatSprite", &AppManager::getIcePopEatSprite},
        {"IceCreamEatSprite", &AppManager::getIceCreamEatSprite},
        {"SlushySprite", &AppManager::getSlushySprite},
        {"SlushyEatSprite", &AppManager::getSlushyEatSprite},
        {"SlushyDecorationSprite", &AppManager::getSlushyDecorationSprite},
    };
    // A slot that was never filled must read as null, so that callers can tell "nothing made yet"
    // from a sprite.
    for (const auto& sprite : sprites) EXPECT_EQ((app->*sprite.second)(), nullptr) << sprite.first;

    EXPECT_TRUE(app->getIsOpenSound());
    EXPECT_EQ(AppManager::getInstance(), app) << "one object for the whole process";
}

TEST_F(AppManagerTest, AnIndexIsWhateverWasLastStored) {
    // The setters store what they are given without a range check: 0 replaces 7, and a negative
    // value is kept as it is. Callers have to keep an index within its range.
    app->setSlushyCoverIndex(7);
    app->setSlushyCoverIndex(0);
    app->setIcePopFlavor2(-3);
    EXPECT_EQ(app->getSlushyCoverIndex(), 0);
    EXPECT_EQ(app->getIcePopFlavor2(), -3);
    EXPECT_EQ(AppManager::getInstance()->getIcePopFlavor2(), -3);
}

// What a sprite slot holds is counted: one reference while stored, none after.
TEST_F(AppManagerTest, EachSpriteSlotKeepsExactlyOneReferenceToWhatItHolds) {
    struct Slot {
        const char* name;
        engine::Sprite* (AppManager::*get)() const;
        void (AppManager::*set)(engine::Sprite*);
    };
    const Slot slots[] = {
        {"IcePopSprite", &AppManager::getIcePopSprite, &AppManager::setIcePopSprite},
        {"IcePopEatSprite", &AppManager::getIcePopEatSprite, &AppManager::setIcePopEatSprite},
        {"IceCreamEatSprite", &AppManager::getIceCreamEatSprite, &AppManager::setIceCreamEatSprite},
        {"SlushySprite", &AppManager::getSlushySprite, &AppManager::setSlushySprite},
        {"SlushyEatSprite", &AppManager::getSlushyEatSprite, &AppManager::setSlushyEatSprite},
        {"SlushyDecorationSprite", &AppManager::getSlushyDecorationSprite, &AppManager::setSlushyDecorationSprite},
    };
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.name);
        // Held by the test alone to begin with.
        engine::RefPtr<engine::Sprite> first(engine::Sprite::create());
        engine::RefPtr<engine::Sprite> second(engine::Sprite::create());
        // A new sprite has one reference owned by the autorelease pool and one by the RefPtr.
        // Draining the pool leaves the RefPtr's alone, so each count below is 1 plus whatever the
        // slot adds.
        testsupport::drainPool();
        ASSERT_EQ(first->getReferenceCount(), 1u);

        (app->*slot.set)(first.get());
        EXPECT_EQ((app->*slot.get)(), first.get());
        EXPECT_EQ(first->getReferenceCount(), 2u);
        (app->*slot.set)(first.get());
        // Storing the same sprite again must not count twice, or one later release would leave it
        // alive for good.
        EXPECT_EQ(first->getReferenceCount(), 2u) << "the same sprite again adds nothing";

        (app->*slot.set)(second.get());
        EXPECT_EQ((app->*slot.get)(), second.get());
        // Replacing has to do both halves: release the first sprite, back to 1, and retain the
        // second, up to 2.
        EXPECT_EQ(first->getReferenceCount(), 1u) << "the old one is let go";
        EXPECT_EQ(second->getReferenceCount(), 2u);

        (app->*slot.set)(nullptr);
        EXPECT_EQ((app->*slot.get)(), nullptr);
        EXPECT_EQ(second->getReferenceCount(), 1u) << "none releases what was stored";

        // A sprite that nobody else keeps lives on in the slot alone.
        engine::Sprite* onlyInTheSlot = engine::Sprite::create();
        (app->*slot.set)(onlyInTheSlot);
        // Before this the sprite has two references, the pool's and the slot's. Afterwards the
        // slot is its sole owner, so clearing the slot at the end destroys it and the pointer must
        // not be used again.
        testsupport::drainPool();
        EXPECT_EQ(onlyInTheSlot->getReferenceCount(), 1u);
        (app->*slot.set)(onlyInTheSlot);
        // This is the delicate case for a setter: with the slot as sole owner, releasing the old
        // value before retaining the new one would destroy the very sprite being stored.
        EXPECT_EQ(onlyInTheSlot->getReferenceCount(), 1u);
        (app->*slot.set)(nullptr);
    }
}

TEST_F(AppManagerTest, DroppingTheObjectReleasesItsSprites) {
    engine::RefPtr<engine::Sprite> pop(engine::Sprite::create());
    engine::RefPtr<engine::Sprite> slush(engine::Sprite::create());
    // Takes the pool's references away, so that a count of 1 at the end means the test's own
    // reference and no other.
    testsupport::drainPool();
    app->setIcePopEatSprite(pop.get());
    app->setSlushyDecorationSprite(slush.get());
    // From here on the fixture's pointer no longer refers to the current object, so the last check
    // asks getInstance, which makes a new one.
    AppManager::resetInstance();
    EXPECT_EQ(pop->getReferenceCount(), 1u);
    EXPECT_EQ(slush->getReferenceCount(), 1u);
    EXPECT_EQ(AppManager::getInstance()->getIcePopEatSprite(), nullptr) << "the next object starts afresh";
}

TEST_F(AppManagerTest, EffectsAndMusicGoToTheAudioPlayerAsPlainCalls) {
    // The number after # is the id of the started effect. The same file gets #1 and then #2, while
    // music lines carry no id.
    app->playEffect("add.mp3");
    app->playBgm("1_music_start.mp3");
    app->playEffect("add.mp3");
    app->playBgm("1_music_start.mp3");
    // Effects are not remembered: each is a new one, and the music restarts.
    EXPECT_EQ(testsupport::audioCalls(),
              (Lines{"effect add.mp3 #1", "music 1_music_start.mp3", "effect add.mp3 #2", "music 1_music_start.mp3"}));
}

// Each script runs on a fresh object and audio player; the loop keeps one effect per file name.
TEST_F(AppManagerTest, LoopEffectsMoveBetweenNonePlayingAndPausedByFileName) {
    struct Case {
        const char* what;
        Lines script;  // "play NAME", "pause NAME", "stop NAME"
        // Pause, resume and stop reach the player by id alone, so these lines also check that a
        // file name is matched to the right effect. In the first case the second play finds loop
        // #1 and resumes it, the stop forgets it, and the next play therefore starts #2.
        Lines calls;
    };
    const Case cases[] = {
        {"play, play, stop, play: two starts, one resume, one stop",
         {"play a.mp3", "play a.mp3", "stop a.mp3", "play a.mp3"},
         {"loop a.mp3 #1", "resume #1", "stop #1", "loop a.mp3 #2"}},
        {"the newest id is kept: the next stop reaches the second effect",
         {"play a.mp3", "stop a.mp3", "play a.mp3", "stop a.mp3"},
         {"loop a.mp3 #1", "stop #1", "loop a.mp3 #2", "stop #2"}},
        {"pause keeps the loop, and play resumes it",
         {"play a.mp3", "pause a.mp3", "play a.mp3", "pause a.mp3", "stop a.mp3"},
         {"loop a.mp3 #1", "pause #1", "resume #1", "pause #1", "stop #1"}},
        {"names that were never played, or were stopped, do nothing",
         {"stop a.mp3", "pause a.mp3", "play a.mp3", "stop a.mp3", "stop a.mp3", "pause a.mp3"},
         {"loop a.mp3 #1", "stop #1"}},
        {"two files loop side by side",
         {"play a.mp3", "play b.mp3", "stop a.mp3", "play b.mp3", "stop b.mp3"},
         {"loop a.mp3 #1", "loop b.mp3 #2", "stop #1", "resume #2", "stop #2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sides start over: the object forgets its loops, and the player clears its calls and
        // counts ids from 1 again. Resetting just one would make the ids in the next case's
        // expected lines wrong.
        AppManager::resetInstance();
        engine::AudioPlayer::getInstance()->reset();
        // The fixture's pointer went stale with the reset, so the script runs on the object
        // fetched here.
        AppManager* fresh = AppManager::getInstance();
        for (const std::string& line : c.script) {
            // Everything after the first space is the file name.
            const std::string file = line.substr(line.find(' ') + 1);
            // Searching backwards from position 0 can match just at the start of the line, which
            // makes this a test for a prefix. A file name that contained one of the verbs would
            // not match.
            if (line.rfind("play ", 0) == 0) fresh->playLoopEffect(file);
            if (line.rfind("pause ", 0) == 0) fresh->pauseLoopEffect(file);
            if (line.rfind("stop ", 0) == 0) fresh->stopLoopEffect(file);
        }
        EXPECT_EQ(testsupport::audioCalls(), c.calls);
    }
}

TEST_F(AppManagerTest, WithTheSoundOffNothingStartsButRememberedLoopsStillPauseAndStop) {
    app->playLoopEffect("drink.mp3");
    app->playLoopEffect("pour.mp3");
    // The switch itself sends no call: loops already started are neither paused nor stopped by it.
    // They stay remembered as #1 and #2.
    app->setIsOpenSound(false);
    app->playEffect("add.mp3");
    app->playBgm("1_music_start.mp3");
    app->playLoopEffect("drink.mp3");
    app->playLoopEffect("new.mp3");
    // Pausing and stopping work with the sound off, because a loop that is already running must
    // still be possible to silence.
    app->pauseLoopEffect("drink.mp3");
    app->stopLoopEffect("pour.mp3");
    app->setIsOpenSound(true);
    // This loop was only paused, so it resumes as #1. The other was stopped and forgotten, so it
    // starts again, and as #3: the loop asked for while the sound was off never took an id.
    app->playLoopEffect("drink.mp3");
    app->playLoopEffect("pour.mp3");
    EXPECT_EQ(testsupport::audioCalls(),
              (Lines{"loop drink.mp3 #1", "loop pour.mp3 #2", "pause #1", "stop #2", "resume #1", "loop pour.mp3 #3"}));
}

// The ad requests over a running scene, without a Java side: no full-screen ad ever comes, and the
// loading layer goes once the ad fails or its time is up.
class AppManagerAdTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The loading layer is put over the running scene, so a scene has to run before any
        // request is made.
        runScene();
        app = AppManager::getInstance();
    }
    // The banner flag's lines logged so far.
    Lines bannerLines() const {
        Lines lines;
        for (const engine::LogRecord& record : log.records()) {
            // Keeps the lines that begin with the flag's prefix, so that other log output during
            // an ad request does not disturb the comparison.
            if (record.text.rfind("KQ: ", 0) == 0) lines.push_back(record.text);
        }
        return lines;
    }

    AppManager* app = nullptr;
};

TEST_F(AppManagerAdTest, TheBannerFlagIsOnlyStoredAndLogged) {
    // Each call logs its own line with the new value as 1 or 0, and these are the lines the ad
    // cases below look for.
    app->setBannerAdVisible(true);
    app->setBannerAdVisible(false);
    EXPECT_EQ(bannerLines(), (Lines{"KQ: set shown banner ads?1", "KQ: set shown banner ads?0"}));
}

TEST_F(AppManagerAdTest, OnceTheLoadingLayerIsDoneTheBannerFlagTakesBackItsValueFromTheRequest) {
    for (const ADS_TYPE type : {ADS_TYPE_INTERSTITIAL, ADS_TYPE_CROSSPROMO}) {
        SCOPED_TRACE(type);
        // The value at the time of the request is the one that has to come back later.
        app->setBannerAdVisible(true);
        if (type == ADS_TYPE_INTERSTITIAL) {
            app->requestFullScreenAd();
        } else {
            app->requestCrossPromoAd();
        }
        // Changed while the request waits. A callback that read the flag only when it ran would
        // find 0 here instead of the 1 from the request.
        app->setBannerAdVisible(false);
        // Drops the lines of the two settings above, so that what remains was written by the
        // callback.
        engine::LogSink::clear();
        testsupport::refuseAd(type);
        // The first line is the callback reporting the value it kept, the second is the ordinary
        // setter putting that value back.
        EXPECT_EQ(bannerLines(), (Lines{"KQ: is show banner ads?1", "KQ: set shown banner ads?1"}));
    }
}

TEST_F(AppManagerAdTest, ANewerRequestReplacesTheCallbackOfOneThatWaits) {
    app->setBannerAdVisible(true);
    app->requestCrossPromoAd();
    app->setBannerAdVisible(false);
    // The flag was 1 at the first request and is 0 at this one, so the value that is restored
    // tells which of the two callbacks was kept.
    app->requestFullScreenAd();
    engine::LogSink::clear();
    // The first request's layer waits for its cross-promotion ad; the second made none.
    testsupport::refuseAd(ADS_TYPE_CROSSPROMO);
    // A single pair of lines, with 0, shows that the newer callback ran and that the older one did
    // not run as well.
    EXPECT_EQ(bannerLines(), (Lines{"KQ: is show banner ads?0", "KQ: set shown banner ads?0"}));
}

TEST_F(AppManagerAdTest, WhileAFullScreenAdShowsARequestShowsNothingAndTheFlagStays) {
    // Fetched for its side effect: the manager exists before the ad reports that it has opened.
    AdsManager::getInstance();
    InterstitialAdsJNI::getInstance()->onInterstitialExpanded();
    app->setBannerAdVisible(true);
    app->requestCrossPromoAd();
    // Six seconds go far beyond the few frames a loading layer needs to appear, so a layer or
    // callback that was merely late would have shown up by now.
    testsupport::advance(6.0);
    EXPECT_EQ(testsupport::loadingLayer(), nullptr);
    EXPECT_EQ(bannerLines(), (Lines{"KQ: set shown banner ads?1"})) << "no callback ran";
    // The ad closes: later cases of this process start with none on screen.
    InterstitialAdsJNI::getInstance()->onInterstitialCollapsed();
    EXPECT_FALSE(AdsManager::getInstance()->isFullScreenShowing());
}

}  // namespace
