/*
 * Plays short roads through RoadPlayer and compares what the game's listeners heard with the
 * expected journal. The fixture runs a plain scene with touch, key and accelerometer listeners,
 * and its play helper parses a road and hands the steps to one player that lives for the whole
 * test. Touch entries carry the frame count, so the tests pin down when an input arrives as well
 * as where. The frame count runs on from one play to the next within a test. Shots, a game that
 * quits and the check for unknown pictures are tested through the same player.
 */
#include "RoadPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "App/ProcessExit.h"
#include "ShotFolder.h"
#include "android/PlatformGlue.h"
#include "engine/base/Log.h"
#include "engine/events/AccelerationListener.h"
#include "engine/events/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyboardListener.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "support/DrawingFixture.h"
#include "support/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

// A plain scene whose listeners write every input with the frame it came before.
class RoadPlayerTest : public testsupport::DrawingFixture {
protected:
    // The base set-up comes first because the scene and the dispatcher are used right after it.
    // The listeners are tied to the scene, and the journal is cleared last so that a test starts
    // from an empty one.
    void SetUp() override {
        DrawingFixture::SetUp();
        scene = runScene();
        engine::EventDispatcher* dispatcher = engine::SceneManager::getInstance()->getEventDispatcher();

        engine::TouchListener* touches = engine::TouchListener::create();
        touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            note("began", touch->getLocation());
            // Takes the touch, so that its moves and its end are reported to this listener as
            // well.
            return true;
        };
        touches->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { note("moved", touch->getLocation()); };
        touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { note("ended", touch->getLocation()); };
        dispatcher->addSceneGraphListener(touches, scene);

        engine::KeyboardListener* keys = engine::KeyboardListener::create();
        keys->onKeyPressed = [this](engine::KeyCode key, engine::Event*) {
            if (key == engine::KeyCode::Back) journal.add("back pressed");
        };
        keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
            if (key == engine::KeyCode::Back) journal.add("back released");
        };
        dispatcher->addSceneGraphListener(keys, scene);

        dispatcher->addSceneGraphListener(engine::AccelerationListener::create([this](const engine::Acceleration& a,
                                                                                     engine::Event*) {
            journal.add(engine::format("tilt %.2f %.2f %.2f", a.x, a.y, a.z));
        }), scene);
        journal.clear();
    }

    void note(const char* phase, const engine::Vec2& point) {
        // The frame count is read at the moment the input arrives. It is cast because %llu needs
        // exactly an unsigned long long.
        journal.add(engine::format("%s %.0f %.0f after frame %llu", phase, point.x, point.y,
                                   static_cast<unsigned long long>(engine::SceneManager::getInstance()->getFrameCount())));
    }

    // A sprite of a 10 x 10 picture in one colour, made under that name and shown at (x, y).
    engine::Sprite* showPicture(const std::string& file, engine::Rgba colour, float x, float y) {
        // The picture has to be registered before the sprite is created from its name.
        addPicture(file, 10, 10, [colour](int, int) { return colour; });
        engine::Sprite* sprite = engine::Sprite::create(file);
        sprite->setPosition(x, y);
        scene->addChild(sprite);
        return sprite;
    }

    // Gives back the error that stopped the road, or nothing when it ran through, so
    // EXPECT_FALSE(play(...)) means success. The parse is checked with EXPECT because the ASSERT
    // macros return without a value and cannot be used in a function that returns one.
    std::optional<RoadError> play(const std::string& road) {
        ParsedRoad parsed = parseRoad(road, "test.road");
        EXPECT_TRUE(parsed.ok());
        return player.play(parsed.steps, "test.road");
    }

    engine::Scene* scene = nullptr;
    // Members are built in the order they are declared: the shot folder needs the path from out,
    // and the player needs glue and shots, so the player has to stay last.
    android::PlatformGlue glue{android::GlueConfig{}};
    testsupport::TempFolder out;
    ShotFolder shots{out.at("shots")};
    RoadPlayer player{glue, android::FramePacing::FixedStep, shots};
};

TEST_F(RoadPlayerTest, ATapIsAFingerDownForOneFrame) {
    EXPECT_FALSE(play("tap 30 40"));
    // The finger goes down when the count is 1 and lifts when it is 2, so the game sees exactly
    // one frame with the finger down. One more frame follows the lift, which makes 3.
    EXPECT_EQ(journal.entries(), (Lines{"began 30 40 after frame 1", "ended 30 40 after frame 2"}));
    EXPECT_EQ(engine::SceneManager::getInstance()->getFrameCount(), 3u);
}

TEST_F(RoadPlayerTest, ADragMovesTheFingerOnceAFrameAndLiftsItAtTheEnd) {
    EXPECT_FALSE(play("drag 0 0 60 30 0.1"));
    // At the fixed step 0.1 seconds are six frames, so each move covers a sixth of the way: 60 / 6
    // = 10 and 30 / 6 = 5. The finger first rests on the start through frame 2, and it lifts after
    // the same frame as the last move.
    EXPECT_EQ(journal.entries(), (Lines{"began 0 0 after frame 1", "moved 10 5 after frame 3", "moved 20 10 after frame 4",
                                        "moved 30 15 after frame 5", "moved 40 20 after frame 6",
                                        "moved 50 25 after frame 7", "moved 60 30 after frame 8",
                                        "ended 60 30 after frame 8"}));
}

TEST_F(RoadPlayerTest, AnInstantDragJumpsToItsEnd) {
    // With no time to spread the way over, a single move still comes before the lift, so a
    // listener that follows moves sees the end point.
    EXPECT_FALSE(play("drag 0 0 60 30 0"));
    EXPECT_EQ(journal.entries(),
              (Lines{"began 0 0 after frame 1", "moved 60 30 after frame 2", "ended 60 30 after frame 2"}));
}

TEST_F(RoadPlayerTest, AnotherFingerStaysDownWhileTheTapFingerComesAndGoes) {
    // Finger 1 stays down across the tap, which uses a finger of its own. Finger 1 lifts at (70,
    // 80) without a move to that point first. Fingers 2 and 3 never went down, so their steps
    // leave no entry and are not errors.
    EXPECT_FALSE(play("down 1 10 20\ntap 30 40\nmove 1 50 60\nup 1 70 80\nup 2 0 0\nmove 3 0 0"));
    EXPECT_EQ(journal.entries(), (Lines{"began 10 20 after frame 1", "began 30 40 after frame 2",
                                        "ended 30 40 after frame 3", "moved 50 60 after frame 4",
                                        "ended 70 80 after frame 5"}))
        << "a finger that is not down neither moves nor lifts";
    EXPECT_EQ(engine::PlatformInput::getActiveTouchCount(), 0u);
}

TEST_F(RoadPlayerTest, BackPressesAndReleasesTheBackKey) {
    EXPECT_FALSE(play("back"));
    EXPECT_EQ(journal.entries(), (Lines{"back pressed", "back released"}));
}

TEST_F(RoadPlayerTest, TheStepDuringWhichTheGameQuitsIsTheLastOne) {
    engine::KeyboardListener* quitter = engine::KeyboardListener::create();
    // In this test the exit request does not end the process; the player records it, and getQuit
    // tells at which line and with what status.
    quitter->onKeyReleased = [](engine::KeyCode, engine::Event*) { ProcessExit::exit(0); };
    engine::SceneManager::getInstance()->getEventDispatcher()->addSceneGraphListener(quitter, scene);
    EXPECT_FALSE(player.getQuit());

    EXPECT_FALSE(play("tap 1 1\n\nback\ntap 2 2\nback"));
    ASSERT_TRUE(player.getQuit()) << "the process lives on";
    EXPECT_EQ(player.getQuit()->line, 3);
    EXPECT_EQ(player.getQuit()->status, 0);
    EXPECT_EQ(journal.startingWith("began"), Lines{"began 1 1 after frame 1"});
    EXPECT_EQ(journal.startingWith("back"), (Lines{"back pressed", "back released"}));
}

TEST_F(RoadPlayerTest, ATiltIsHeldWhileTheAccelerometerIsOn) {
    engine::Device::setAccelerometerEnabled(true);
    EXPECT_FALSE(play("tilt 0.5 -0.25 -1\nwait 0.05\ntilt 0 0 -1\nwait 0.02"));
    // The last tilt is reported again on each frame: 0.05 seconds are three frames, and 0.02
    // seconds, or 1.2 frames, round up to two.
    EXPECT_EQ(journal.entries(), (Lines{"tilt 0.50 -0.25 -1.00", "tilt 0.50 -0.25 -1.00", "tilt 0.50 -0.25 -1.00",
                                        "tilt 0.00 0.00 -1.00", "tilt 0.00 0.00 -1.00"}));
}

TEST_F(RoadPlayerTest, ShotsWaitInTheStagingFolderUntilCommitted) {
    std::string error;
    // The folder is opened before a shot is played, as the shot is first written to the staging
    // folder.
    ASSERT_TRUE(shots.open(error)) << error;
    EXPECT_FALSE(play("wait 0.1\nshot first"));
    EXPECT_TRUE(std::filesystem::exists(shots.stagingPathFor("first")));
    // Until commit the final folder does not even exist, so a road that breaks off leaves no
    // half-filled result there. Commit returns the final paths and leaves error empty when it
    // succeeds.
    EXPECT_FALSE(std::filesystem::exists(out.at("shots")));

    EXPECT_EQ(shots.commit(error), Lines{out.at("shots") + "/first.png"});
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_TRUE(std::filesystem::exists(out.at("shots/first.png")));
}

TEST_F(RoadPlayerTest, StopsAtAPictureThatIsNotShownNow) {
    engine::Sprite* cup = showPicture("cup.png", engine::Rgba(0, 0, 255, 255), 20, 30);
    cup->setVisible(false);

    std::optional<RoadError> failure = play("wait 0.1\ntap-image cup.png\ntap 1 1");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->toString(), "test.road:2: no visible, enabled widget or sprite shows 'cup.png' now");
    EXPECT_TRUE(journal.entries().empty()) << "the steps after it do not run";

    cup->setVisible(true);
    EXPECT_FALSE(play("tap-image cup.png"));
    // The count was 1 at the start and the wait of 0.1 seconds in the first play added six frames,
    // so this tap begins at 7. It lands on the centre of the sprite.
    EXPECT_EQ(journal.startingWith("began"), Lines{"began 20 30 after frame 7"});
}

TEST_F(RoadPlayerTest, ADragBetweenTwoPicturesRunsFromTheCentreOfOneToTheOther) {
    showPicture("cup.png", engine::Rgba(0, 0, 255, 255), 20, 30);
    engine::Sprite* lid = showPicture("lid.png", engine::Rgba(255, 0, 0, 255), 80, 60);

    EXPECT_FALSE(play("drag-image cup.png lid.png 0.05"));
    // The way from (20, 30) to (80, 60) is split over three frames, 0.05 seconds, which gives
    // steps of 20 and 10.
    EXPECT_EQ(journal.entries(), (Lines{"began 20 30 after frame 1", "moved 40 40 after frame 3",
                                        "moved 60 50 after frame 4", "moved 80 60 after frame 5",
                                        "ended 80 60 after frame 5"}));

    lid->setVisible(false);
    std::optional<RoadError> failure = play("drag-image cup.png lid.png 0");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->toString(), "test.road:1: no visible, enabled widget or sprite shows 'lid.png' now");
}

// The finger must be able to go down on the first picture; over the second it only has to lift.
TEST_F(RoadPlayerTest, ADragBetweenPicturesStartsWhereATouchReachesAndEndsOnTheScreen) {
    showPicture("cup.png", engine::Rgba(0, 0, 255, 255), 20, 30);
    engine::Sprite* lid = showPicture("lid.png", engine::Rgba(255, 0, 0, 255), 60, 60);
    engine::Widget* cover = engine::Widget::create();
    cover->setTouchEnabled(true);
    cover->setContentSize({20, 20});
    // Added last at the same z, the cover lies above both pictures. Being touchable is what makes
    // it take the touch away from them.
    scene->addChild(cover);

    cover->setPosition(60, 60);
    EXPECT_FALSE(play("drag-image cup.png lid.png 0")) << "what covers the end does not matter";

    // The cover is 20 x 20 around its position, so at (20, 30) it spans (10, 20) to (30, 40), the
    // box named in the message.
    cover->setPosition(20, 30);
    std::optional<RoadError> failure = play("drag-image cup.png lid.png 0");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->toString(), "test.road:1: 'cup.png' is shown but a drag cannot start on it: its centre (20, 30) "
                                   "is covered by a touchable widget whose box spans (10, 20) to (30, 40)");

    // The cover has to go first, or the blocked start would be reported again instead of the end
    // being off the screen.
    cover->setVisible(false);
    lid->setPosition(100, 60);
    failure = play("drag-image cup.png lid.png 0");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->toString(),
              "test.road:1: 'lid.png' is shown but a drag cannot end on it: its centre (100, 60) is off the screen");
}

TEST_F(RoadPlayerTest, CheckFindsEveryPictureTheGameDoesNotHave) {
    addPicture("cup.png", 10, 10, [](int, int) { return engine::Rgba(0, 0, 255, 255); });
    ParsedRoad road = parseRoad(
        "tap-image cup.png\ntap-image lid.png\nwait 1\ntap-image straw.png\ndrag-image cup.png bowl.png 1", "test.road");
    // check plays nothing and goes through all the steps, where play stops at the first failure.
    // The wait has no picture to look up, and the last step names one known and one unknown
    // picture, so it adds a single error, for bowl.png.
    std::vector<RoadError> errors = player.check(road.steps, "test.road");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_NE(errors[0].message.find("unknown picture 'lid.png'"), std::string::npos) << errors[0].message;
    EXPECT_EQ(errors[1].line, 4);
    EXPECT_EQ(errors[2].line, 5);
    EXPECT_NE(errors[2].message.find("unknown picture 'bowl.png'"), std::string::npos) << errors[2].message;
}

}  // namespace
