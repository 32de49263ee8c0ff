#include "Model/ComponentBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Model/ComponentDrink.h"
#include "Model/ComponentEat.h"
#include "Model/ComponentMove.h"
#include "Model/ComponentTouch.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/SceneManager.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"
#include "game/Model/ComponentFixture.h"

namespace {

using engine::Node;
using engine::PlatformInput;
using engine::Vec2;
using testsupport::step;

const Vec2 kOwnerAt(320, 480);

// One touch-driven member: how to build it on an owner, where and how a finger makes it act, and
// how to tell that it did.
struct TouchDrivenMember {
    std::string name;
    // Makes the member; attaches and sets it up on `owner` unless `owner` is null. Each time it
    // acts, `acted` grows by one.
    std::function<ComponentBase*(Node* owner, int& acted)> make;
    // Where the gesture begins, from the owner's position.
    Vec2 offset;
    // The finger's work, beginning at `point`.
    std::function<void(const Vec2& point)> gesture;
};

void tapAt(const Vec2& point) { testsupport::tap(point); }

std::vector<TouchDrivenMember> members() {
    return {
        {"move",
         [](Node* owner, int& acted) {
             auto* move = ComponentBase::create<ComponentMove>();
             move->setMovingCallback([&acted] { ++acted; });
             if (owner) {
                 owner->setContentSize({100, 100});
                 owner->addComponent(move);
             }
             return move;
         },
         Vec2(0, 0),
         [](const Vec2& point) { testsupport::drag(point, point + Vec2(30, 0), 1); }},
        {"touch",
         [](Node* owner, int& acted) {
             auto* touch = ComponentBase::create<ComponentTouch>();
             touch->setTouchInCallback([&acted] { ++acted; });
             if (owner) {
                 owner->setContentSize({100, 100});
                 owner->addComponent(touch);
             }
             return touch;
         },
         Vec2(0, 0), tapAt},
        // A bite bigger than the treat finishes it, so every bite that happens runs the callback.
        {"eat",
         [](Node* owner, int& acted) {
             auto* eat = ComponentBase::create<ComponentEat>();
             if (owner) {
                 owner->addComponent(eat);
                 eat->setupWithEatSprite(testsupport::solidSprite(40, 40), [&acted] { ++acted; });
             }
             return eat;
         },
         Vec2(0, 0), tapAt},
        // Held on the straw for 12 ticks, the liquid sinks by one point; the cup is refilled at once.
        {"drink",
         [](Node* owner, int& acted) {
             auto* drink = ComponentBase::create<ComponentDrink>();
             if (owner) {
                 owner->addComponent(drink);
                 engine::Sprite* liquid = testsupport::solidSprite(100, 100);
                 drink->setupWithDrinkSprite(liquid, testsupport::solidSprite(100, 100), nullptr);
                 owner->schedule(
                     [liquid, drink, &acted](float) {
                         if (liquid->getPositionY() < 0) ++acted;
                         drink->reset();
                     },
                     "drunk?", 0.0f);
             }
             return drink;
         },
         Vec2(0, 60),
         [](const Vec2& point) {
             PlatformInput::touchBegan(0, point);
             step(12);
             PlatformInput::touchEnded(0, point);
             step();
         }},
    };
}

class ComponentBaseTest : public testsupport::ComponentFixture {
protected:
    engine::EventDispatcher* dispatcher() const {
        return engine::SceneManager::getInstance()->getEventDispatcher();
    }
};

TEST_F(ComponentBaseTest, TouchDrivenMembersActOnlyWhenAttachedAndEnabledAndNeverHideATouch) {
    // The scene's own listener, tied to the scene graph, served after every component.
    int sceneTouches = 0;
    engine::TouchListener* sceneListener = engine::TouchListener::create();
    sceneListener->onTouchBegan = [&sceneTouches](engine::Touch*, engine::Event*) { return ++sceneTouches > 0; };
    dispatcher()->addSceneGraphListener(sceneListener, scene);
    const std::size_t listenersBefore = dispatcher()->getListenerCount();

    for (const TouchDrivenMember& member : members()) {
        SCOPED_TRACE(member.name);
        int acted = 0;
        const Vec2 point = kOwnerAt + member.offset;

        // Not attached: its listener is there, but it looks at nothing.
        ComponentBase* loose = member.make(nullptr, acted);
        EXPECT_EQ(dispatcher()->getListenerCount(), listenersBefore + 1);
        EXPECT_EQ(loose->getName(), member.name);
        member.gesture(point);
        EXPECT_EQ(acted, 0);
        step();
        ASSERT_EQ(dispatcher()->getListenerCount(), listenersBefore) << "the loose component outlived its frame";

        Node* owner = addOwner(kOwnerAt);
        ComponentBase* component = member.make(owner, acted);
        EXPECT_EQ(owner->getComponent(member.name), component);

        component->setEnabled(false);
        member.gesture(point);
        EXPECT_EQ(acted, 0) << "disabled";

        component->setEnabled(true);
        sceneTouches = 0;
        member.gesture(point);
        EXPECT_EQ(acted, 1) << "enabled again";
        EXPECT_EQ(sceneTouches, 1) << "the scene's own listener still gets the touch";

        owner->removeFromParent();
        step();
        EXPECT_EQ(dispatcher()->getListenerCount(), listenersBefore) << "the owner took the listener with it";
        member.gesture(point);
        EXPECT_EQ(acted, 1);
    }
}

}  // namespace
