/*
 * Feeds made-up accelerometer samples through PlatformInput and checks which of them
 * ComponentAcceleration hands to the callback given at beginAcceleration. Three things are watched
 * together: the recorded x values, the device's accelerometer switch and the number of listeners
 * in the dispatcher. The fixture hangs one component on an owner in the running scene, so a test
 * can cover the scene, remove the owner or stop the component and see the samples cease.
 */
#include "Model/ComponentAcceleration.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/events/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/SceneManager.h"
#include "game/Model/ComponentFixture.h"
#include "support/FrameClock.h"

namespace {

using engine::Device;
using engine::PlatformInput;

class ComponentAccelerationTest : public testsupport::ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        tilt = ComponentBase::create<ComponentAcceleration>();
        tilt->setName("acceleration");
        addOwner({320, 480})->addComponent(tilt);
    }

    // The closure keeps a reference to the vector, so the vector must outlive the listening. Only
    // x is kept, so samples are told apart by that value alone.
    ComponentAcceleration::Callback recordInto(std::vector<double>& xs) {
        return [&xs](const engine::Acceleration& sample, engine::Event*) { xs.push_back(sample.x); };
    }

    // Counts the whole dispatcher's listeners, so tests compare it with a count taken earlier and
    // not with a fixed number.
    static std::size_t listenerCount() {
        return engine::SceneManager::getInstance()->getEventDispatcher()->getListenerCount();
    }

    ComponentAcceleration* tilt = nullptr;
};

TEST_F(ComponentAccelerationTest, SamplesReachTheCallbackOnlyBetweenBeginAndStop) {
    std::vector<double> xs;
    PlatformInput::accelerate(0.1, 0, -1, 0);
    tilt->beginAcceleration(recordInto(xs));
    EXPECT_TRUE(tilt->isAccelering());
    EXPECT_TRUE(Device::isAccelerometerEnabled());
    EXPECT_FLOAT_EQ(Device::getAccelerometerInterval(), 0.1f);
    PlatformInput::accelerate(0.3, 0, -1, 0.1);
    PlatformInput::accelerate(0.6, 0, -1, 0.2);

    tilt->stopAcceleration();
    EXPECT_FALSE(tilt->isAccelering());
    EXPECT_FALSE(Device::isAccelerometerEnabled());
    PlatformInput::accelerate(0.9, 0, -1, 0.3);
    // Stopping also switched the device off, which could by itself explain the silence. With it on
    // again, only a removed listener keeps the second 0.9 out of the list.
    Device::setAccelerometerEnabled(true);
    PlatformInput::accelerate(0.9, 0, -1, 0.4);
    EXPECT_EQ(xs, (std::vector<double>{0.3, 0.6})) << "the listener went with the stop";
}

TEST_F(ComponentAccelerationTest, SamplesWaitWhileTheOwnersScreenIsCoveredAndGoWithTheOwner) {
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    const std::size_t listeners = listenerCount();
    std::vector<double> xs;
    tilt->beginAcceleration(recordInto(xs));

    manager->pushScene(engine::Scene::create());
    testsupport::step();
    PlatformInput::accelerate(0.2, 0, -1, 0);
    manager->popScene();
    testsupport::step();
    PlatformInput::accelerate(0.3, 0, -1, 0.1);
    EXPECT_EQ(xs, std::vector<double>{0.3}) << "nothing while covered";

    // The pouring screen's handler must not hear a tilt once its cup has gone.
    tilt->getOwner()->removeFromParent();
    testsupport::step();
    EXPECT_EQ(listenerCount(), listeners);
    PlatformInput::accelerate(0.4, 0, -1, 0.2);
    EXPECT_EQ(xs, std::vector<double>{0.3});
}

TEST_F(ComponentAccelerationTest, BeginWithoutAnOwnerOrACallbackLeavesTheAccelerometerAlone) {
    // Each component lacks one condition: this one has a callback but no owner, the fixture's has
    // an owner but no callback.
    auto* loose = ComponentBase::create<ComponentAcceleration>();
    std::vector<double> xs;
    loose->beginAcceleration(recordInto(xs));
    tilt->beginAcceleration(nullptr);
    EXPECT_FALSE(loose->isAccelering());
    EXPECT_FALSE(tilt->isAccelering());
    EXPECT_FALSE(Device::isAccelerometerEnabled());
}

TEST_F(ComponentAccelerationTest, StopWithoutBeginIsHarmlessAndSwitchesTheAccelerometerOff) {
    // Switched on by hand, so that the stop has something to switch off.
    Device::setAccelerometerEnabled(true);
    const std::size_t listeners = listenerCount();
    tilt->stopAcceleration();
    EXPECT_FALSE(Device::isAccelerometerEnabled());
    EXPECT_EQ(listenerCount(), listeners);
}

TEST_F(ComponentAccelerationTest, TheCallbackMayStopItsOwnSamples) {
    const std::size_t listeners = listenerCount();
    int samples = 0;
    // The stop removes the listener whose callback is still running, so the removal has to be
    // bearable in the middle of a dispatch.
    tilt->beginAcceleration([this, &samples](const engine::Acceleration&, engine::Event*) {
        ++samples;
        tilt->stopAcceleration();
    });
    PlatformInput::accelerate(0.7, 0, -1, 0);
    Device::setAccelerometerEnabled(true);
    PlatformInput::accelerate(0.7, 0, -1, 0.1);
    EXPECT_EQ(samples, 1);
    EXPECT_EQ(listenerCount(), listeners);
}

TEST_F(ComponentAccelerationTest, ASecondBeginIsStoppedAloneAndTheFirstListensOn) {
    std::vector<double> first, second;
    tilt->beginAcceleration(recordInto(first));
    tilt->beginAcceleration(recordInto(second));
    tilt->stopAcceleration();
    // The stop switched the device off although the first listener is still registered, so it must
    // be on again for 0.2 to arrive.
    Device::setAccelerometerEnabled(true);
    PlatformInput::accelerate(0.2, 0, -1, 0);
    EXPECT_EQ(first, std::vector<double>{0.2});
    EXPECT_TRUE(second.empty());
}

}  // namespace
