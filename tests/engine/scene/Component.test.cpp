/*
 * Checks how a component is tied to the node that owns it: lookup by name, refusal of bad
 * additions, and detaching on removal or when the owner dies. A small component subclass writes to
 * the fixture's journal from its destructor, so the tests can see both when it is freed and
 * whether its owner pointer was already cleared. Draining the autorelease pool first leaves the
 * owner's reference as the one that keeps it alive.
 */
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"
#include "support/FrameClock.h"

namespace {

using engine::Component;
using engine::Node;
using engine::RefPtr;

class ComponentTest : public testsupport::EngineFixture {};

// Writes what it sees of its owner when it goes.
class Behaviour : public Component {
public:
    static Behaviour* create(testsupport::Journal& journal) {
        return engine::createAutoreleased(new Behaviour(journal), [](Behaviour* b) { return b->init(); });
    }
    explicit Behaviour(testsupport::Journal& journal) : _journal(journal) {}
    // The owner has to be cleared before the last reference goes, otherwise this records the first
    // text and the journal comparisons fail.
    ~Behaviour() override { _journal.add(getOwner() ? "destroyed with an owner" : "destroyed without an owner"); }

private:
    testsupport::Journal& _journal;
};

TEST_F(ComponentTest, StartsEnabledWithoutOwnerOrName) {
    RefPtr<Component> component(Component::create());
    EXPECT_TRUE(component->isEnabled());
    EXPECT_EQ(component->getOwner(), nullptr);
    EXPECT_EQ(component->getName(), "");
}

TEST_F(ComponentTest, TheOwnerFindsItByNameAndReleasesItOwnerlessWhenDestroyed) {
    {
        RefPtr<Node> owner(Node::create());
        Behaviour* touch = Behaviour::create(journal);
        touch->setName("touch");
        EXPECT_TRUE(owner->addComponent(touch));
        // Drops the pool's reference, so the pointer used below is valid because the owner holds
        // it.
        testsupport::drainPool();

        EXPECT_EQ(touch->getOwner(), owner.get());
        EXPECT_EQ(owner->getComponent("touch"), touch);
        EXPECT_EQ(owner->getComponent("move"), nullptr);
    }
    EXPECT_EQ(journal.entries(), std::vector<std::string>{"destroyed without an owner"});
}

TEST_F(ComponentTest, RefusedComponentsAssert) {
    RefPtr<Node> owner(Node::create());
    RefPtr<Node> other(Node::create());
    Component* component = Component::create();
    owner->addComponent(component);

    // A null and a component that already has an owner are both turned down, and the second keeps
    // its first owner.
    EXPECT_FALSE(owner->addComponent(nullptr));
    EXPECT_FALSE(other->addComponent(component));
    EXPECT_TRUE(log.contains("Assert failed:"));
    EXPECT_EQ(component->getOwner(), owner.get());
    EXPECT_TRUE(other->getComponents().empty());
}

TEST_F(ComponentTest, RemovingDetachesAndReleases) {
    RefPtr<Node> owner(Node::create());
    Behaviour* eat = Behaviour::create(journal);
    eat->setName("eat");
    owner->addComponent(eat);
    testsupport::drainPool();

    EXPECT_TRUE(owner->removeComponent("eat"));
    // The name no longer matches anything after the first removal, so a repeated call reports
    // false.
    EXPECT_FALSE(owner->removeComponent("eat"));
    EXPECT_EQ(journal.entries(), std::vector<std::string>{"destroyed without an owner"});
}

}  // namespace
