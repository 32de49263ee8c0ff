/*
 * Holds a simulated finger on the straw of a cup and follows what ComponentDrink does tick by
 * tick: how far the liquid sinks, which audio calls are made and when the done callback runs.
 * Set-up puts liquid and mask in one clipping node under the cup. After that a touch in the strip
 * starts the drinking, a timer sinks the liquid, and lifting the finger, emptying the cup or
 * leaving the screen ends the slurp. The numbers rest on the sprite sizes, and on eleven ticks
 * that pass at the start of each hold before the liquid moves.
 */
#include "Model/ComponentDrink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/SceneManager.h"
#include "game/Model/ComponentFixture.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"

namespace {

using engine::Node;
using engine::PlatformInput;
using engine::Vec2;
using testsupport::audioCalls;
using testsupport::step;

const Vec2 kCupAt(320, 400);
// The liquid is 200 x 300, so the straw's strip runs from 150 to 280 above the cup's origin,
// 100 to each side; the mask is 300 high, so the cup is empty once the liquid is below -297.
const Vec2 kStraw = kCupAt + Vec2(0, 200);

class ComponentDrinkTest : public testsupport::ComponentFixture {
protected:
    // The component joins the cup before the set-up, which refuses to work without an owner. The
    // liquid member then points at the latest cup's sprite, so after a second pour the checks read
    // the new one.
    ComponentDrink* pour(Node* cup) {
        auto* drink = ComponentBase::create<ComponentDrink>();
        cup->addComponent(drink);
        liquid = testsupport::solidSprite(200, 300);
        drink->setupWithDrinkSprite(liquid, engine::Sprite::create("slushy_cup_mask.png"), [this] { ++doneCalls; });
        return drink;
    }

    // A finger on the straw for that many ticks, then lifted.
    static void sip(int ticks, const Vec2& at = kStraw) {
        PlatformInput::touchBegan(0, at);
        step(ticks);
        PlatformInput::touchEnded(0, at);
    }

    // Empties the list of calls and starts the effect numbers over, so the next slurp is #1 again.
    static void restartAudio() { engine::AudioPlayer::getInstance()->reset(); }

    engine::Sprite* liquid = nullptr;
    int doneCalls = 0;
};

TEST_F(ComponentDrinkTest, TheDrinkShowsOnlyInsideTheCupsMaskRaisedBy42Points) {
    Node* cup = addOwner(kCupAt);
    auto* drink = ComponentBase::create<ComponentDrink>();
    cup->addComponent(drink);
    // Larger than the 260 x 300 mask every way, so the mask alone decides what shows.
    drink->setupWithDrinkSprite(testsupport::solidSprite(400, 400), engine::Sprite::create("slushy_cup_mask.png"),
                                nullptr);
    ASSERT_EQ(cup->getChildrenCount(), 1u);
    EXPECT_EQ(cup->getChildren().front()->getLocalZOrder(), 2) << "between the backs and the fronts of the cup";

    struct Row {
        Vec2 point;  // from the cup's origin
        bool shows;
    };
    // The mask is centred 42 above the origin and so covers -108 to 192 upwards and 130 to each
    // side. The points lie about 10 inside or outside those edges, or 5 beyond the top one.
    const std::vector<Row> rows = {
        {{0, 182}, true},  {{0, 197}, false}, {{0, -98}, true},
        {{0, -118}, false}, {{120, 42}, true}, {{-140, 42}, false},
    };
    auto shot = captureAround(cup, 400);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "at " << row.point.x << ", " << row.point.y);
        // Adding 200 moves a point from the cup's origin to the middle of the 400-wide picture:
        // {0, 182} is read at pixel 200, 382.
        const int alpha = testsupport::pixelAtFromBottom(*shot, int(row.point.x) + 200, int(row.point.y) + 200).a;
        EXPECT_EQ(alpha, row.shows ? 255 : 0);
    }
}

TEST_F(ComponentDrinkTest, HoldingTheStrawDrinksAPointATickFromTheTwelfthTickOnAndLiftingStopsTheSlurp) {
    struct Row {
        int ticks;
        float liquidY;
        std::vector<std::string> whileHeld;
    };
    // The first eleven ticks move nothing and each later one moves a point: 12 ticks give 1, and
    // 60 give 60 - 11 = 49. The slurp begins with the first point.
    const std::vector<Row> rows = {
        {11, 0, {}},
        {12, -1, {"loop drink.mp3 #1"}},
        {60, -49, {"loop drink.mp3 #1", "resume #1"}},
    };
    ComponentDrink* drink = pour(addOwner(kCupAt));
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.ticks << " ticks");
        // Puts the liquid back at the top, so each row can expect a position counted from zero on
        // the same cup.
        drink->reset();
        restartAudio();
        PlatformInput::touchBegan(0, kStraw);
        step(row.ticks);
        EXPECT_TRUE(drink->isDrinking());
        EXPECT_FLOAT_EQ(liquid->getPositionY(), row.liquidY);
        std::vector<std::string> calls = audioCalls();
        // Drops only neighbouring repeats, so a run of resume calls reads as one entry and the
        // order of the calls still counts.
        calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
        EXPECT_EQ(calls, row.whileHeld);

        PlatformInput::touchEnded(0, kStraw);
        EXPECT_FALSE(drink->isDrinking());
        step(5);
        EXPECT_FLOAT_EQ(liquid->getPositionY(), row.liquidY) << "the liquid stays where it was left";
        // The 11-tick row never starts a sound, so its list is empty and back() on it would be
        // undefined.
        if (row.ticks >= 12) {
            EXPECT_EQ(audioCalls().back(), "stop #1");
            EXPECT_EQ(engine::AudioPlayer::getInstance()->getEffectState(1), engine::AudioPlayer::State::Stopped);
        }
    }
    EXPECT_EQ(liquid->getPositionX(), 0);
}

TEST_F(ComponentDrinkTest, OnlyTheStripAboveTheFullLiquidTakesTheFinger) {
    struct Row {
        Vec2 offset;
        bool drinks;
    };
    const std::vector<Row> rows = {
        {{0, 149}, false}, {{0, 150}, true},   {{0, 280}, true},    {{0, 281}, false},
        {{100, 200}, true}, {{-100, 200}, true}, {{101, 200}, false}, {{0, 0}, false},
    };
    ComponentDrink* drink = pour(addOwner(kCupAt));
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "at " << row.offset.x << ", " << row.offset.y);
        drink->reset();
        sip(12, kCupAt + row.offset);
        EXPECT_FLOAT_EQ(liquid->getPositionY(), row.drinks ? -1 : 0);
    }
    // The strip does not sink with the liquid.
    sip(60);
    // The hold of 60 ticks left the liquid at -49. A new hold waits its eleven ticks again, so
    // these 12 add a single point and make -50.
    sip(12, kCupAt + Vec2(0, 150));
    EXPECT_FLOAT_EQ(liquid->getPositionY(), -50);
}

TEST_F(ComponentDrinkTest, AnEmptyCupStopsTheSlurpRunsTheDoneCallbackOnceAndTakesNoMoreTouchesUntilReset) {
    ComponentDrink* drink = pour(addOwner(kCupAt));
    PlatformInput::touchBegan(0, kStraw);
    // The twelfth tick brings the liquid to -1 and 297 more bring it to -298, the first position
    // below -297, where the cup counts as empty.
    step(12 + 297);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_FLOAT_EQ(liquid->getPositionY(), -298);
    EXPECT_FALSE(drink->isDrinking());
    EXPECT_EQ(audioCalls().back(), "stop #1") << "stopped with the finger still down";
    step(30);
    PlatformInput::touchEnded(0, kStraw);
    EXPECT_FLOAT_EQ(liquid->getPositionY(), -298);

    restartAudio();
    sip(30);
    EXPECT_FLOAT_EQ(liquid->getPositionY(), -298);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_TRUE(audioCalls().empty());

    drink->reset();
    EXPECT_EQ(liquid->getPosition(), Vec2(0, 0));
    sip(12);
    EXPECT_FLOAT_EQ(liquid->getPositionY(), -1);
}

TEST_F(ComponentDrinkTest, WithoutADoneCallbackTheLiquidSinksUntilItHasMovedByMoreThanItsHeight) {
    auto* drink = ComponentBase::create<ComponentDrink>();
    addOwner(kCupAt)->addComponent(drink);
    liquid = testsupport::solidSprite(200, 300);
    drink->setupWithDrinkSprite(liquid, engine::Sprite::create("slushy_cup_mask.png"), nullptr);
    PlatformInput::touchBegan(0, kStraw);
    // Without a limit, 400 ticks would sink the liquid by 389. It halts at -301, the first
    // position more than its height of 300 away, while the drinking and the sound go on until the
    // finger lifts.
    step(400);
    EXPECT_FLOAT_EQ(liquid->getPositionY(), -301);
    EXPECT_TRUE(drink->isDrinking());
    EXPECT_EQ(engine::AudioPlayer::getInstance()->getEffectState(1), engine::AudioPlayer::State::Playing);
    PlatformInput::touchEnded(0, kStraw);
    EXPECT_EQ(engine::AudioPlayer::getInstance()->getEffectState(1), engine::AudioPlayer::State::Stopped);
}

TEST_F(ComponentDrinkTest, LeavingTheScreenWithAFingerOnTheStrawStopsTheSlurpAndTheNextCupStaysFull) {
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    pour(addOwner(kCupAt));
    PlatformInput::touchBegan(0, kStraw);
    step(20);
    ASSERT_EQ(engine::AudioPlayer::getInstance()->getEffectState(1), engine::AudioPlayer::State::Playing);

    // Back, pressed with a second finger: the screen goes while the first still holds the straw.
    manager->replaceScene(engine::Scene::create());
    step();
    // No touch has ended yet, so the slurp must have been stopped by the screen's going and not by
    // a lifted finger.
    EXPECT_EQ(engine::AudioPlayer::getInstance()->getEffectState(1), engine::AudioPlayer::State::Stopped);
    EXPECT_EQ(audioCalls().back(), "stop #1");

    scene = manager->getRunningScene();
    ComponentDrink* next = pour(addOwner(kCupAt));
    // The finger is still down, but its touch began on the old cup. Holding it for 60 ticks must
    // not count as a touch on the new one, which would sink by 49.
    step(60);
    EXPECT_FALSE(next->isDrinking());
    EXPECT_FLOAT_EQ(liquid->getPositionY(), 0);
    PlatformInput::touchEnded(0, kStraw);
    EXPECT_EQ(engine::AudioPlayer::getInstance()->getEffectState(2), engine::AudioPlayer::State::None);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(ComponentDrinkTest, ASetUpThatFailsItsChecksBuildsNothingAndLaterTouchesDoNothing) {
    struct Row {
        std::string message;
        bool attached;
        bool withLiquid;
        bool withMask;
    };
    // Each row leaves out exactly one requirement, so each message can be tied to its own check.
    const std::vector<Row> rows = {
        {"Must set owner first!", false, true, true},
        {"DrinkSprite must not be nil!", true, false, true},
        {"MaskSprite must not be nil!", true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        // Clears what earlier rows logged, so that only this row's set-up can supply the message.
        engine::LogSink::clear();
        Node* cup = addOwner(kCupAt);
        // Holds a reference of the test's own: in the unattached row no owner keeps the component
        // alive through the frames that sip runs.
        engine::RefPtr<ComponentDrink> drink(ComponentBase::create<ComponentDrink>());
        if (row.attached) cup->addComponent(drink.get());
        drink->setupWithDrinkSprite(row.withLiquid ? testsupport::solidSprite(200, 300) : nullptr,
                                    row.withMask ? engine::Sprite::create("slushy_cup_mask.png") : nullptr,
                                    [this] { ++doneCalls; });
        EXPECT_TRUE(log.contains("Assert failed: " + row.message));
        EXPECT_EQ(cup->getChildrenCount(), 0u);
        EXPECT_FALSE(cup->isScheduled("drinkTimer"));

        sip(30);
        drink->reset();
        drink->drink();
        EXPECT_FALSE(drink->isDrinking());
        EXPECT_TRUE(audioCalls().empty());
        cup->removeFromParent();
        step();
    }
}

TEST_F(ComponentDrinkTest, OnceTheDrinkIsTakenOffItsCupTheStrawDrinksNothing) {
    Node* cup = addOwner(kCupAt);
    ComponentDrink* drink = pour(cup);
    cup->removeAllChildren();
    step();  // the clipping node is gone
    sip(30);
    EXPECT_FALSE(drink->isDrinking());
    // Called directly, because without its clipping node the component must also bear calls that
    // don't come from a touch. The liquid may have gone with that node, so the checks don't read
    // its position.
    drink->reset();
    drink->drink();
    EXPECT_TRUE(audioCalls().empty());
    EXPECT_EQ(doneCalls, 0);
    EXPECT_EQ(cup->getChildrenCount(), 0u);
}

}  // namespace
