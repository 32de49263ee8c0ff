/*
 * Checks that random play writes a road that can be read back, stops at the right line when
 * something goes wrong, and does not stop without cause. Small scenes built for each case go
 * through a Monkey, which drives a RoadPlayer and writes its road to a string stream. An empty
 * result means that the run had no fault; otherwise the fault is compared with the lines written.
 * One last test launches the whole game and plays on from an open quit question.
 */
#include "Monkey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "RoadPlayer.h"
#include "Scene/BaseScene.h"
#include "ShotFolder.h"
#include "android/PlatformGlue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameLaunchFixture.h"
#include "game/GameSceneFixture.h"
#include "support/TempFolder.h"

namespace {

// A scene layer that stays busy for good, as one whose animation never ends would.
class ForeverBusyScene : public BaseScene {
public:
    // The flag is set after the base init has succeeded, and nothing here ever clears it.
    bool init() override {
        if (!BaseScene::init()) return false;
        _isBusy = true;
        return true;
    }
};

// The monkey on scenes made for the case, with the game's pictures, frames at the fixed step.
class MonkeyTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        scene = runScene();
    }

    // Plays that many events of seed 1; the road it wrote is in `road`.
    std::optional<RoadError> play(int events) {
        // Each call makes a fresh Monkey that starts again from seed 1, while the player, the
        // scene, the game clock and the text in `road` carry over from earlier calls.
        Monkey monkey(player, 1);
        return monkey.play(events, road, "monkey.road");
    }

    // The road's lines, the first one being line 1.
    std::vector<std::string> roadLines() const {
        std::istringstream in(road.str());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    engine::Scene* scene = nullptr;
    android::PlatformGlue glue{android::GlueConfig{}};
    testsupport::TempFolder out;
    ShotFolder shots{out.at("shots")};
    // Members are built in the order of declaration, so glue and shots must stand above the player
    // that is handed them, and the temporary folder above the shots placed in it.
    RoadPlayer player{glue, android::FramePacing::FixedStep, shots};
    std::ostringstream road;
};

TEST_F(MonkeyTest, WritesWhatItPlaysAsARoadThatReadsBack) {
    engine::ImageButton* button = engine::ImageButton::create("btn_next.png");
    button->setPosition(320, 480);
    scene->addChild(button);

    EXPECT_FALSE(play(300));
    const ParsedRoad parsed = parseRoad(road.str(), "monkey.road");
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front().toString();
    EXPECT_GE(parsed.steps.size(), 300u) << "an event is one road line or more";
    EXPECT_EQ(parsed.steps.back().line, static_cast<int>(parsed.steps.size())) << "one step a line, nothing else";
    bool tappedTheButton = false;
    for (const RoadStep& step : parsed.steps) {
        // Anything within 6 units of the button's middle counts, so the tap need not hit the exact
        // point.
        tappedTheButton = tappedTheButton || (step.kind == RoadStep::Kind::Tap && step.from.distance({320, 480}) < 6);
    }
    EXPECT_TRUE(tappedTheButton) << "most touches go where the scene offers something";
}

TEST_F(MonkeyTest, StopsAtAnEngineAssertionOnTheLineThatCausedIt) {
    engine::ImageButton* button = engine::ImageButton::create("btn_next.png");
    // The button is enlarged to make it easy to hit, so that the assertion comes well within the
    // 500 events.
    button->setScale(20.0f);
    button->setPosition(320, 480);
    button->setTouchCallback([this](engine::Widget*, engine::Widget::TouchEventType type) {
        // Adding a null child trips the engine's assertion, and only when a touch ends, so a press
        // alone does not stop the run.
        if (type == engine::Widget::TouchEventType::Ended) scene->addChild(nullptr);
    });
    scene->addChild(button);

    const std::optional<RoadError> fault = play(500);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->file, "monkey.road");
    // rfind with position 0 tests for a prefix; whatever follows the opening bracket is left open.
    EXPECT_EQ(fault->message.rfind("the engine asserted: Assert failed: Child must not be null (", 0), 0u)
        << fault->message;
    const std::vector<std::string> lines = roadLines();
    // Lines count from 1, so the number of lines equals the fault's line only if the offending
    // line was written and nothing came after it.
    ASSERT_EQ(static_cast<int>(lines.size()), fault->line) << "the road ends with the line that asserted";
    const std::string& last = lines.back();
    // The callback fires on the end of a touch, so the last line must be one of the commands that
    // can finish one.
    EXPECT_TRUE(last.rfind("tap ", 0) == 0 || last.rfind("drag ", 0) == 0 || last.rfind("up ", 0) == 0) << last;
}

TEST_F(MonkeyTest, StopsAtASceneThatTakesNoInputForAMinuteOfGameTime) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the scene is
        // passed in.
        void (*build)(engine::Scene* scene);
        const char* why;
    };
    const Case cases[] = {
        {"nothing a touch reaches",
         [](engine::Scene* scene) { scene->addChild(engine::Sprite::create("btn_next.png")); },
         "a touch reaches nothing that takes it"},
        {"busy for good", [](engine::Scene* scene) { scene->addChild(BaseScene::create<ForeverBusyScene>()); },
         "it stays busy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one running scene, so whatever the previous case added has to go first.
        scene->removeAllChildren();
        c.build(scene);
        // The game clock keeps running from case to case, so the time stuck is measured as a
        // difference.
        const double start = engine::SceneManager::getInstance()->getTotalTimeSeconds();
        // The 2000 events are only an upper limit; the fault has to come first.
        const std::optional<RoadError> fault = play(2000);
        ASSERT_TRUE(fault);
        EXPECT_NE(fault->message.find("has taken no input for 60 s of game time: " + std::string(c.why)),
                  std::string::npos)
            << fault->message;
        const double stuck = engine::SceneManager::getInstance()->getTotalTimeSeconds() - start;
        EXPECT_GE(stuck, Monkey::kStuckSeconds);
        EXPECT_LT(stuck, Monkey::kStuckSeconds + 5) << "found within the event after the minute is up";
        // play() appends to this stream, so the next case needs it empty for its line numbers to
        // match its text.
        road.str("");
    }
}

TEST_F(MonkeyTest, ASceneWithSomethingToTouchIsNeverStuck) {
    engine::ImageButton* button = engine::ImageButton::create("btn_next.png");
    button->setPosition(320, 480);
    scene->addChild(button);
    EXPECT_FALSE(play(600));
    // The clock must pass twice the limit, or a run without a fault would prove nothing about the
    // stuck check.
    EXPECT_GT(engine::SceneManager::getInstance()->getTotalTimeSeconds(), 2 * Monkey::kStuckSeconds);
}

// The whole game, started as on a device.
class MonkeyOnTheGameTest : public testsupport::GameLaunchFixture {};

TEST_F(MonkeyOnTheGameTest, AnswersTheQuitQuestionNo) {
    launch(configFor({360, 640}));
    testsupport::TempFolder out;
    ShotFolder shots(out.at("shots"));
    RoadPlayer player(*glue, android::FramePacing::FixedStep, shots);
    // Opens the quit question with the back key through the same player that the monkey then uses.
    // The trailing wait gives the question time to appear before its button is looked up.
    ASSERT_FALSE(player.play(parseRoad("wait 3.5\nback\nwait 1", "question.road").steps, "question.road"));
    // Looked up before the monkey plays, because the answer closes the question and the button
    // would no longer be there to find.
    const engine::PictureFinder::TouchTarget no = engine::PictureFinder::findTouchTarget("btn_no.png");
    ASSERT_TRUE(no.node) << "the quit question is open";

    std::ostringstream road;
    Monkey monkey(player, 3);
    EXPECT_FALSE(monkey.play(300, road, "monkey.road"));
    EXPECT_FALSE(player.getQuit());
    // The expected text uses rounded coordinates, as the road holds whole numbers: 211.6 would be
    // written as 212.
    const std::string tapOnNo =
        "tap " + std::to_string(std::lround(no.worldPoint.x)) + " " + std::to_string(std::lround(no.worldPoint.y));
    EXPECT_NE(road.str().find(tapOnNo), std::string::npos) << road.str().substr(0, 400);
    // Fatal, because front() on an empty tally would be undefined.
    ASSERT_FALSE(monkey.getTally().empty());
    EXPECT_EQ(monkey.getTally().front().scene, "HomeScene");
}

}  // namespace
