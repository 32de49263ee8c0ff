/*
 * Sends touches, keys and acceleration samples through the platform input and checks which
 * listeners hear them, and in what order. Touch listeners made by the fixture write a line into a
 * journal for each call, so a test compares the journal with the lines it expects. Listeners are
 * registered with a fixed priority or with a scene node, whose place in the drawing order then
 * decides their turn. What a listener returns when a touch begins settles whether it hears the
 * rest of that touch, and the later tests change listeners and nodes while a touch is under way.
 */
#include "engine/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/AccelerationListener.h"
#include "engine/events/Device.h"
#include "engine/events/KeyboardListener.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::Event;
using engine::EventDispatcher;
using engine::Node;
using engine::PlatformInput;
using engine::RefPtr;
using engine::Touch;
using engine::TouchListener;
using Lines = std::vector<std::string>;

class EventDispatcherTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }

    // A listener that writes "<label> began/moved/ended/cancelled" and claims when told to.
    TouchListener* listener(const std::string& label, bool claims = false, bool swallows = false) {
        TouchListener* l = TouchListener::create();
        l->setSwallowTouches(swallows);
        // The label and the answer are captured by value, because the callback is used long after
        // listener() has returned.
        l->onTouchBegan = [this, label, claims](Touch*, Event*) {
            journal.add(label + " began");
            // This return value is the claim: true asks for the moves and the end of this touch.
            return claims;
        };
        l->onTouchMoved = [this, label](Touch*, Event*) { journal.add(label + " moved"); };
        l->onTouchEnded = [this, label](Touch*, Event*) { journal.add(label + " ended"); };
        l->onTouchCancelled = [this, label](Touch*, Event*) { journal.add(label + " cancelled"); };
        return l;
    }

    Node* child(Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // The dispatcher is fetched when the fixture is constructed, before SetUp() runs, so set-up
    // has to leave the same dispatcher in place.
    EventDispatcher* dispatcher = engine::SceneManager::getInstance()->getEventDispatcher();
    engine::Scene* scene = nullptr;
};

TEST_F(EventDispatcherTest, TouchesAreServedFixedNegativeThenSceneGraphInReverseDrawingOrderThenFixedPositive) {
    // The tree of a scene with its layer, corner buttons, event layer, an open dialog and the ad
    // loading layer added last.
    Node* layer = child(scene, 0);
    Node* holder = child(layer, 10);
    // A child with a negative z is drawn before its parent, so its turn for touches comes after
    // the parent's.
    Node* below = child(holder, -1);
    Node* button = child(layer, 20);
    Node* hidden = child(layer, 50);
    // Being invisible does not take a node's listener out of the order; "hidden" is expected
    // between the event layer and the button.
    hidden->setVisible(false);
    Node* eventLayer = child(layer, 100);
    // The dialog has the same z as the event layer but was added later. It is drawn on top, so its
    // branch is served first.
    Node* dialog = child(layer, 100);
    Node* mask = child(dialog, 1);
    Node* board = child(mask, 2);
    Node* dialogButton = child(board, 0);
    // With equal z the later child of the scene lies above the whole layer, including the dialog
    // at z 100 inside it.
    Node* loading = child(scene, 0);

    dispatcher->addFixedPriorityListener(listener("sticker old"), 5000);
    // Lower numbers go first whatever the order of registration, so 4999 is served before 5000.
    dispatcher->addFixedPriorityListener(listener("sticker new"), 4999);
    dispatcher->addSceneGraphListener(listener("below"), below);
    dispatcher->addSceneGraphListener(listener("holder"), holder);
    dispatcher->addSceneGraphListener(listener("event layer a"), eventLayer);
    dispatcher->addSceneGraphListener(listener("button"), button);
    dispatcher->addSceneGraphListener(listener("hidden"), hidden);
    // Listeners on the same node keep the order in which they were added, a before b, although the
    // nodes themselves are taken in reverse.
    dispatcher->addSceneGraphListener(listener("event layer b"), eventLayer);
    dispatcher->addSceneGraphListener(listener("mask"), mask);
    dispatcher->addSceneGraphListener(listener("dialog button"), dialogButton);
    dispatcher->addSceneGraphListener(listener("loading"), loading);
    dispatcher->addFixedPriorityListener(listener("component a"), -1);
    dispatcher->addFixedPriorityListener(listener("early"), -5);
    // An equal priority also keeps the order of registration, so b follows a; the listener at -5
    // goes before both.
    dispatcher->addFixedPriorityListener(listener("component b"), -1);

    testsupport::tap({5, 5});
    // None of these listeners claims the touch, so each is offered the beginning and no end is
    // written.
    EXPECT_EQ(journal.entries(),
              (Lines{"early began", "component a began", "component b began", "loading began", "dialog button began",
                     "mask began", "event layer a began", "event layer b began", "hidden began", "button began",
                     "holder began", "below began", "sticker new began", "sticker old began"}));

    // The order follows later changes of z.
    journal.clear();
    // At 200 the button passes its siblings at 100, but z counts only among siblings, so the
    // loading node in the other branch stays ahead. Index 3 is the first place after the three
    // negative priorities.
    button->setLocalZOrder(200);
    testsupport::tap({5, 5});
    EXPECT_EQ(journal.startingWith("button").size(), 1u);
    EXPECT_EQ(journal.entries()[3], "loading began");
    EXPECT_EQ(journal.entries()[4], "button began");
}

TEST_F(EventDispatcherTest, SwallowingAndClaimsDecideWhoSeesTheRestOfTheTouch) {
    // The third listener does not claim in any case, so it shows only whether the beginning got
    // that far. In the second case the first listener would swallow but returns false, so the
    // touch goes on and only the second listener hears the move and the end.
    struct Case {
        const char* what;
        bool firstClaims, firstSwallows, secondClaims;
        Lines expected;
    } cases[] = {
        {"a swallowing claim hides the touch", true, true, true,
         {"first began", "first moved", "first ended"}},
        {"a swallowing listener that does not claim passes it on", false, true, true,
         {"first began", "second began", "third began", "second moved", "second ended"}},
        {"a plain claim lets later listeners claim too", true, false, true,
         {"first began", "second began", "third began", "first moved", "second moved", "first ended",
          "second ended"}},
        {"moves and ends reach only claimers", true, false, false,
         {"first began", "second began", "third began", "first moved", "first ended"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        TouchListener* first = listener("first", c.firstClaims, c.firstSwallows);
        TouchListener* second = listener("second", c.secondClaims);
        TouchListener* third = listener("third");
        // The priorities fix the order as first, second, third for each case.
        dispatcher->addFixedPriorityListener(first, -3);
        dispatcher->addFixedPriorityListener(second, -2);
        dispatcher->addFixedPriorityListener(third, -1);
        testsupport::drag({0, 0}, {10, 0}, 1);
        EXPECT_EQ(journal.entries(), c.expected) << c.what;
        // Listeners left over from this case would write into the journal of the next.
        dispatcher->removeAllListeners();
    }
}

TEST_F(EventDispatcherTest, EveryClaimHearsItsTouchToTheEndWhenTheOrderChangesMidTouch) {
    // The scene's event layer claims without swallowing; a cup under it claims and swallows, and
    // is lifted above the layer while the finger is down.
    Node* eventLayer = child(scene, 100);
    // At z 5 the cup lies under the event layer at 100, so the layer is asked first. It claims
    // without swallowing, and the cup can claim too.
    Node* cup = child(scene, 5);
    dispatcher->addSceneGraphListener(listener("event layer", true), eventLayer);
    dispatcher->addSceneGraphListener(listener("cup", true, true), cup);

    PlatformInput::touchBegan(0, {0, 0});
    // The new z changes the order for the rest of the touch, so the cup now hears the move first.
    // Its swallowing does not cut off the event layer, which made its claim when the touch began.
    cup->setLocalZOrder(200);
    PlatformInput::touchMoved(0, {5, 0});
    PlatformInput::touchEnded(0, {5, 0});
    EXPECT_EQ(journal.entries(), (Lines{"event layer began", "cup began", "cup moved", "event layer moved",
                                        "cup ended", "event layer ended"}));
}

TEST_F(EventDispatcherTest, ChangingSwallowingTakesEffectFromTheNextTouch) {
    TouchListener* sticker = listener("sticker", true);
    TouchListener* under = listener("under", true);
    dispatcher->addFixedPriorityListener(sticker, 1);
    dispatcher->addFixedPriorityListener(under, 2);

    PlatformInput::touchBegan(0, {0, 0});
    // Both listeners have claimed by now, and swallowing is applied to a touch as it begins. The
    // listener under the sticker therefore hears this touch to its end and misses only the next
    // one.
    sticker->setSwallowTouches(true);
    PlatformInput::touchMoved(0, {1, 0});
    PlatformInput::touchEnded(0, {1, 0});
    EXPECT_EQ(journal.entries(), (Lines{"sticker began", "under began", "sticker moved", "under moved", "sticker ended",
                                        "under ended"}));

    journal.clear();
    testsupport::tap({0, 0});
    EXPECT_EQ(journal.entries(), (Lines{"sticker began", "sticker ended"}));
}

TEST_F(EventDispatcherTest, TellsWhetherANodeHasAnEnabledTouchListenerThatSwallowsOrNot) {
    Node* blocker = child(scene, 0);
    Node* watcher = child(scene, 0);
    TouchListener* blocking = listener("blocker", true, true);
    TouchListener* watching = listener("watcher", true);
    // The blocker gets a listener that does not swallow before the one that does, so the answer
    // must not rest on the first one found.
    dispatcher->addSceneGraphListener(listener("blocker's other", true), blocker);
    dispatcher->addSceneGraphListener(blocking, blocker);
    dispatcher->addSceneGraphListener(watching, watcher);
    // A fixed listener belongs to no node, so although it swallows it must not make the scene or
    // another node answer true.
    dispatcher->addFixedPriorityListener(listener("fixed", true, true), 1);

    EXPECT_TRUE(dispatcher->hasSwallowingTouchListener(blocker));
    EXPECT_FALSE(dispatcher->hasSwallowingTouchListener(watcher));
    EXPECT_FALSE(dispatcher->hasSwallowingTouchListener(scene));
    EXPECT_FALSE(dispatcher->hasSwallowingTouchListener(nullptr));
    EXPECT_TRUE(dispatcher->hasTouchListener(blocker));
    EXPECT_TRUE(dispatcher->hasTouchListener(watcher));
    EXPECT_FALSE(dispatcher->hasTouchListener(scene));
    EXPECT_FALSE(dispatcher->hasTouchListener(nullptr));
    // Disabled listeners stay registered but no longer count. The blocker still has its other one,
    // while the watcher had only this one.
    blocking->setEnabled(false);
    watching->setEnabled(false);
    EXPECT_FALSE(dispatcher->hasSwallowingTouchListener(blocker));
    EXPECT_TRUE(dispatcher->hasTouchListener(blocker)) << "its other listener is still on";
    EXPECT_FALSE(dispatcher->hasTouchListener(watcher));
}

TEST_F(EventDispatcherTest, EveryFingerIsOfferedSeparatelyAndCarriesItsOwnHistory) {
    std::vector<std::string> seen;
    TouchListener* twoFingers = TouchListener::create();
    twoFingers->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back("began " + std::to_string(t->getId()));
        // A touch that has just begun has no movement yet, so the start, previous and current
        // places are the same.
        EXPECT_EQ(t->getPreviousLocation(), t->getLocation());
        EXPECT_EQ(t->getStartLocation(), t->getLocation());
        return true;
    };
    twoFingers->onTouchMoved = [&](Touch* t, Event*) {
        // The delta is measured from the same finger's last place: finger 1 goes from 110 to 115
        // and reports 5, although finger 2 moved in between. The start stays at 100 throughout.
        seen.push_back("moved " + std::to_string(t->getId()) + " by " + std::to_string(int(t->getDelta().x)) +
                       " from " + std::to_string(int(t->getStartLocation().x)));
    };
    twoFingers->onTouchEnded = [&](Touch* t, Event*) { seen.push_back("ended " + std::to_string(t->getId())); };
    dispatcher->addSceneGraphListener(twoFingers, scene);

    PlatformInput::touchBegan(1, {100, 0});
    PlatformInput::touchBegan(2, {200, 0});
    EXPECT_EQ(PlatformInput::getActiveTouchCount(), 2u);
    PlatformInput::touchMoved(1, {110, 0});
    PlatformInput::touchMoved(2, {230, 0});
    PlatformInput::touchMoved(1, {115, 0});
    PlatformInput::touchEnded(2, {230, 0});
    PlatformInput::touchEnded(1, {115, 0});
    PlatformInput::touchMoved(1, {0, 0});  // no longer down
    EXPECT_EQ(seen, (Lines{"began 1", "began 2", "moved 1 by 10 from 100", "moved 2 by 30 from 200",
                           "moved 1 by 5 from 100", "ended 2", "ended 1"}));
    EXPECT_EQ(PlatformInput::getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, ANewTouchUnderAnIdStillDownCancelsTheOldOne) {
    dispatcher->addSceneGraphListener(listener("scene", true), scene);
    PlatformInput::touchBegan(0, {0, 0});
    // Id 0 is still down, so its first touch is closed with a cancel before the new one is
    // offered. The listener thus hears an ending for what it claimed.
    PlatformInput::touchBegan(0, {5, 5});
    EXPECT_EQ(journal.entries(), (Lines{"scene began", "scene cancelled", "scene began"}));
}

TEST_F(EventDispatcherTest, SceneGraphListenersLiveOnlyWhileTheirNodeRuns) {
    // The test's own reference keeps the node alive when it is taken out of the scene further
    // down.
    RefPtr<Node> mask(Node::create());
    TouchListener* blocker = listener("mask", true, true);
    dispatcher->addSceneGraphListener(blocker, mask.get());
    // The listener is asked about its registration after the dispatcher has let go of it, so it
    // needs a holder as well.
    RefPtr<TouchListener> watch(blocker);

    testsupport::tap({0, 0});
    EXPECT_TRUE(journal.entries().empty()) << "registered before the node is in the tree";

    scene->addChild(mask.get());
    testsupport::tap({0, 0});
    EXPECT_EQ(journal.entries(), (Lines{"mask began", "mask ended"}));

    journal.clear();
    // Leaving the tree silences the listener but does not unregister it; only the end of the node
    // does that.
    mask->removeFromParent(false);
    testsupport::tap({0, 0});
    EXPECT_TRUE(journal.entries().empty());
    EXPECT_TRUE(blocker->isRegistered());

    mask.reset();
    // References waiting in the pool may still hold the node or the listener, so the pool is
    // emptied before the check.
    testsupport::drainPool();
    EXPECT_FALSE(blocker->isRegistered()) << "removed with its node";
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

TEST_F(EventDispatcherTest, RegistrationMistakesAssertAndChangeNothing) {
    TouchListener* l = listener("l");
    // Priorities below zero come before the scene graph and those above zero after it, so 0 has no
    // place and is refused.
    dispatcher->addFixedPriorityListener(l, 0);
    EXPECT_TRUE(log.contains("Assert failed:"));
    EXPECT_FALSE(l->isRegistered());

    // The old message has to go, or the next check would be met by it.
    engine::LogSink::clear();
    dispatcher->addSceneGraphListener(nullptr, scene);
    EXPECT_TRUE(log.contains("Assert failed:"));

    engine::LogSink::clear();
    dispatcher->addFixedPriorityListener(l, -1);
    // A second registration is refused while the first stands, so the priority stays -1 and the
    // listener counts once.
    dispatcher->addSceneGraphListener(l, scene);
    EXPECT_TRUE(log.contains("Assert failed:"));
    EXPECT_EQ(l->getFixedPriority(), -1);
    EXPECT_EQ(dispatcher->getListenerCount(), 1u);
}

TEST_F(EventDispatcherTest, RemovingNothingOrTheUnregisteredDoesNothingAndAddingAgainWorks) {
    TouchListener* l = listener("scene", true);
    // Without this reference, removal could free the listener before it is added again.
    RefPtr<TouchListener> keep(l);
    dispatcher->removeListener(nullptr);
    dispatcher->removeListener(l);
    EXPECT_FALSE(log.contains("Assert failed:"));

    dispatcher->addSceneGraphListener(l, scene);
    dispatcher->removeListener(l);
    dispatcher->addSceneGraphListener(l, scene);
    testsupport::tap({0, 0});
    EXPECT_EQ(journal.entries(), (Lines{"scene began", "scene ended"}));
}

TEST_F(EventDispatcherTest, ListenersRemovedDuringADispatchAreNotCalledAgainAndStayAliveUntilItEnds) {
    Node* sticker = Node::create();
    // The sticker is a child of the scene and drawn over it, so the deleter is served before
    // "later" and can remove it in time.
    scene->addChild(sticker, 10);
    TouchListener* deleter = TouchListener::create();
    TouchListener* later = listener("later", true);
    deleter->onTouchBegan = [&](Touch*, Event*) {
        journal.add("deleter began");
        // The callback being run belongs to the listener removed here, and the lines below still
        // use its captures. The dispatcher therefore has to hold listeners and nodes until the
        // dispatch is over.
        dispatcher->removeListener(deleter);
        dispatcher->removeListener(later);
        sticker->removeFromParent();  // the node's last reference
        sticker->setVisible(false);   // both still alive here
        deleter->setSwallowTouches(false);
        // The touch is claimed, yet the listener has been removed, so neither its end nor the
        // beginning for "later" reaches the journal.
        return true;
    };
    deleter->onTouchEnded = [&](Touch*, Event*) { journal.add("deleter ended"); };
    dispatcher->addSceneGraphListener(deleter, sticker);
    dispatcher->addSceneGraphListener(later, scene);

    testsupport::tap({0, 0});
    EXPECT_EQ(journal.entries(), Lines{"deleter began"});
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

TEST_F(EventDispatcherTest, ListenersAddedDuringADispatchWaitForTheNextTouch) {
    TouchListener* adder = TouchListener::create();
    adder->onTouchBegan = [&](Touch*, Event*) {
        // The journal is empty only in the first dispatch, so the listener is added once. Its
        // priority puts it after the adder, so it could still have had a turn in this touch, and
        // must not get one.
        if (journal.entries().empty()) dispatcher->addFixedPriorityListener(listener("added", true), 1);
        journal.add("adder began");
        return false;
    };
    dispatcher->addFixedPriorityListener(adder, -1);
    testsupport::tap({0, 0});
    EXPECT_EQ(journal.entries(), Lines{"adder began"});
    testsupport::tap({0, 0});
    EXPECT_EQ(journal.entries(), (Lines{"adder began", "adder began", "added began", "added ended"}));
}

TEST_F(EventDispatcherTest, AListenerRemovedAndAddedAgainDuringADispatchWaitsForTheNextTouch) {
    // A scene that switches its touch handling off and on again from inside a touch.
    TouchListener* sceneListener = listener("scene", true);
    // Between the removal and the new registration this reference is what surely keeps the
    // listener alive.
    RefPtr<TouchListener> keep(sceneListener);
    TouchListener* toggler = TouchListener::create();
    toggler->onTouchBegan = [&](Touch*, Event*) {
        journal.add("toggler began");
        dispatcher->removeListener(sceneListener);
        // The listener is back at the same priority, and its turn in this touch has not come yet.
        // Being registered again makes it count as new, so it is passed over until the next touch.
        dispatcher->addFixedPriorityListener(sceneListener, 1);
        return false;
    };
    dispatcher->addFixedPriorityListener(toggler, -1);
    dispatcher->addFixedPriorityListener(sceneListener, 1);

    testsupport::tap({0, 0});
    EXPECT_EQ(journal.entries(), Lines{"toggler began"});
}

TEST_F(EventDispatcherTest, EveryLiveKeyboardListenerHearsEveryKey) {
    std::vector<std::string> heard;
    auto keyboard = [&](const std::string& label) {
        auto* l = engine::KeyboardListener::create();
        // The label is copied because the callback outlives this helper, while the list is shared
        // by reference so that the order across listeners can be seen.
        l->onKeyReleased = [&heard, label](engine::KeyCode key, Event*) {
            heard.push_back(label + (key == engine::KeyCode::Back ? " back" : " other"));
        };
        return l;
    };
    Node* mask = Node::create();
    scene->addChild(mask, 100);
    // This listener swallows touches but has no effect on keys: the scene below the mask hears
    // them as well.
    dispatcher->addSceneGraphListener(listener("mask", true, true), mask);
    dispatcher->addSceneGraphListener(keyboard("scene"), scene);
    dispatcher->addSceneGraphListener(keyboard("mask"), mask);
    RefPtr<Node> pushedAway(Node::create());
    // This node is not in the running scene, so its listener stays registered and silent.
    dispatcher->addSceneGraphListener(keyboard("not running"), pushedAway.get());

    PlatformInput::keyReleased(engine::KeyCode::Back);
    // Only the release callback is set, so pressing a key adds no line.
    PlatformInput::keyPressed(engine::KeyCode::Back);
    PlatformInput::keyReleased(engine::KeyCode::Menu);
    EXPECT_EQ(heard, (Lines{"mask back", "scene back", "mask other", "scene other"}));
}

TEST_F(EventDispatcherTest, AccelerationSamplesArriveOnlyWhileTheAccelerometerIsOn) {
    std::vector<double> xs;
    engine::AccelerationListener* tilt = engine::AccelerationListener::create();
    tilt->onAcceleration = [&](const engine::Acceleration& a, Event*) {
        xs.push_back(a.x);
        if (a.x > 0.5) dispatcher->removeListener(tilt);  // from inside its own callback
    };
    dispatcher->addSceneGraphListener(tilt, scene);

    EXPECT_FALSE(engine::Device::isAccelerometerEnabled());
    // The accelerometer is still off, so this sample is dropped and not kept for later.
    PlatformInput::accelerate(0.1, 0, -1, 0.0);
    engine::Device::setAccelerometerInterval(0.1f);
    engine::Device::setAccelerometerEnabled(true);
    EXPECT_FLOAT_EQ(engine::Device::getAccelerometerInterval(), 0.1f);
    PlatformInput::accelerate(0.2, 0, -1, 0.1);
    // 0.9 is above the limit of 0.5, so the listener records it and then removes itself. The
    // sample of 0.3 finds no listener, and the one of 0.4 comes after the sensor is switched off.
    PlatformInput::accelerate(0.9, 0, -1, 0.2);
    PlatformInput::accelerate(0.3, 0, -1, 0.3);
    engine::Device::setAccelerometerEnabled(false);
    PlatformInput::accelerate(0.4, 0, -1, 0.4);
    EXPECT_EQ(xs, (std::vector<double>{0.2, 0.9}));
}

}  // namespace
