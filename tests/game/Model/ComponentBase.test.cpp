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
    using Callback = std::function<void()>;

    std::string name;
    // Makes the member; attaches and sets it up on `owner` unless `owner` is null, with
    // `callback` as what the gesture runs (the moving, touch-in or done callback).
    std::function<ComponentBase*(Node* owner, const Callback& callback)> make;
    // Gives an attached member `callback` in place of the one it was made with.
    std::function<void(ComponentBase* component, const Callback& callback)> replaceCallback;
    // Where the gesture begins, from the owner's position.
    Vec2 offset;
    // The finger's work, beginning at `point`; it runs the callback once.
    std::function<void(const Vec2& point)> gesture;
};

void tapAt(const Vec2& point) { testsupport::tap(point); }

// A bite bigger than the treat finishes it, so every bite that happens runs the done callback.
void serveTreat(ComponentEat* eat, const TouchDrivenMember::Callback& done) {
    eat->setupWithEatSprite(testsupport::solidSprite(40, 40), done);
}

// A cup whose mask is 4 points high is empty after two drink steps: the 13th tick of a hold.
void pourCup(ComponentDrink* drink, const TouchDrivenMember::Callback& done) {
    drink->setupWithDrinkSprite(testsupport::solidSprite(100, 100), testsupport::solidSprite(100, 4), done);
}

std::vector<TouchDrivenMember> members() {
    return {
        {"move",
         [](Node* owner, const TouchDrivenMember::Callback& callback) {
             auto* move = ComponentBase::create<ComponentMove>();
             move->setMovingCallback(callback);
             if (owner) {
                 owner->setContentSize({100, 100});
                 owner->addComponent(move);
             }
             return move;
         },
         [](ComponentBase* component, const TouchDrivenMember::Callback& callback) {
             static_cast<ComponentMove*>(component)->setMovingCallback(callback);
         },
         Vec2(0, 0), [](const Vec2& point) { testsupport::drag(point, point + Vec2(30, 0), 1); }},
        {"touch",
         [](Node* owner, const TouchDrivenMember::Callback& callback) {
             auto* touch = ComponentBase::create<ComponentTouch>();
             touch->setTouchInCallback(callback);
             if (owner) {
                 owner->setContentSize({100, 100});
                 owner->addComponent(touch);
             }
             return touch;
         },
         [](ComponentBase* component, const TouchDrivenMember::Callback& callback) {
             static_cast<ComponentTouch*>(component)->setTouchInCallback(callback);
         },
         Vec2(0, 0), tapAt},
        {"eat",
         [](Node* owner, const TouchDrivenMember::Callback& callback) {
             auto* eat = ComponentBase::create<ComponentEat>();
             if (owner) {
                 owner->addComponent(eat);
                 serveTreat(eat, callback);
             }
             return eat;
         },
         // The done callback comes only with a set-up: a second one brings a new treat with it.
         [](ComponentBase* component, const TouchDrivenMember::Callback& callback) {
             serveTreat(static_cast<ComponentEat*>(component), callback);
         },
         Vec2(0, 0), tapAt},
        {"drink",
         [](Node* owner, const TouchDrivenMember::Callback& callback) {
             auto* drink = ComponentBase::create<ComponentDrink>();
             if (owner) {
                 owner->addComponent(drink);
                 pourCup(drink, callback);
             }
             return drink;
         },
         [](ComponentBase* component, const TouchDrivenMember::Callback& callback) {
             pourCup(static_cast<ComponentDrink*>(component), callback);
         },
         Vec2(0, 60),
         [](const Vec2& point) {
             PlatformInput::touchBegan(0, point);
             step(13);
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
        const auto act = [&acted] { ++acted; };
        const Vec2 point = kOwnerAt + member.offset;

        // Not attached: its listener is there, but it looks at nothing.
        ComponentBase* loose = member.make(nullptr, act);
        EXPECT_EQ(dispatcher()->getListenerCount(), listenersBefore + 1);
        EXPECT_EQ(loose->getName(), member.name);
        member.gesture(point);
        EXPECT_EQ(acted, 0);
        step();
        ASSERT_EQ(dispatcher()->getListenerCount(), listenersBefore) << "the loose component outlived its frame";

        Node* owner = addOwner(kOwnerAt);
        ComponentBase* component = member.make(owner, act);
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

// Scenes hand components callbacks that re-arm the component for the next step or take the
// whole object away; either may happen while the callback itself still runs.
TEST_F(ComponentBaseTest, ACallbackMayReplaceItselfOrTakeItsOwnerAwayWhileItRuns) {
    const struct {
        std::string what;
        bool ownerStays;
    } mischiefs[] = {{"replaces itself", true}, {"removes its owner", false}};
    const std::size_t listenersBefore = dispatcher()->getListenerCount();

    for (const TouchDrivenMember& member : members()) {
        for (const auto& mischief : mischiefs) {
            SCOPED_TRACE(member.name + ": " + mischief.what);
            const Vec2 point = kOwnerAt + member.offset;
            std::vector<std::string> calls;
            Node* owner = addOwner(kOwnerAt);
            ComponentBase* component = nullptr;
            // Long enough that the closure lives on the heap, where one freed while it runs shows.
            const std::string first = "the first callback of the " + member.name + " component";
            component = member.make(owner, [&, first] {
                if (mischief.ownerStays) {
                    member.replaceCallback(component, [&calls] { calls.push_back("the new callback"); });
                } else {
                    owner->removeFromParent();
                }
                calls.push_back(first);
            });
            step();  // the owner is the scene's alone

            member.gesture(point);
            ASSERT_EQ(calls, std::vector<std::string>{first});
            if (mischief.ownerStays) {
                component->setEnabled(true);  // a treat eaten up switched its eater off
                member.gesture(point);
                EXPECT_EQ(calls, (std::vector<std::string>{first, "the new callback"}));
                owner->removeFromParent();
            } else {
                member.gesture(point);
                EXPECT_EQ(calls.size(), 1u) << "nothing is left to act";
            }
            step();
            EXPECT_EQ(dispatcher()->getListenerCount(), listenersBefore);
        }
    }
}

}  // namespace
