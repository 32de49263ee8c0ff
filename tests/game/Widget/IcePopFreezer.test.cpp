/*
 * Moves a freezer's door by touch and by direct call, and checks how far it goes, what it reports
 * and when it ignores a tap. The fixture puts one freezer into a running scene and writes its
 * reports to a shared journal; the tests advance the frame clock and then compare height, journal
 * and lock. The animation flag is that lock: a move sets it while it runs and clears it at its
 * end, and the owner can set it too. A wait of 0.35 s covers a whole move, while 0.15 s stops
 * inside one.
 */
#include "Widget/IcePopFreezer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using Lines = std::vector<std::string>;
using engine::PictureFinder;

// The freezer with its door in view.
class FreezerProbe : public IcePopFreezer {
public:
    using IcePopFreezer::_doorButton;
};

class IcePopFreezerTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        engine::Scene* scene = runScene();
        freezer = BaseNode::create<FreezerProbe>();
        freezer->setPosition(363, 480);
        scene->addChild(freezer);
        door = freezer->_doorButton;
        freezer->setDoorCallback([this](bool opened) { journal.add(opened ? "opened" : "closed"); });
    }

    void tapDoor() { testsupport::tap(testsupport::centreOf(door)); }

    float doorY() const { return door->getPositionY(); }

    FreezerProbe* freezer = nullptr;
    engine::ImageButton* door = nullptr;
};

TEST_F(IcePopFreezerTest, TheCabinetHoldsTheDoorInFrontOfItsCompartment) {
    const std::vector<engine::Node*>& children = freezer->getChildren();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_TRUE(PictureFinder::shows(children[0], "ice_1.png"));
    EXPECT_TRUE(PictureFinder::shows(children[1], "ice_2.png"));
    EXPECT_TRUE(PictureFinder::shows(children[2], "ice_3.png"));
    EXPECT_EQ(children[3], door);
    EXPECT_TRUE(PictureFinder::shows(door->getShownImage(), "ice_door1.png"));
    EXPECT_EQ(door->getPosition(), engine::Vec2(63, -24));
    EXPECT_EQ(freezer->getContentSize(), children[0]->getContentSize());
    EXPECT_FALSE(freezer->getIsAnimation());
    EXPECT_FALSE(freezer->isDoorOpen());
}

TEST_F(IcePopFreezerTest, ATapMovesTheDoorUnlessItIsLocked) {
    // The signed move also says whether a report and a sound are due: 0 means neither. From -24 an
    // opening tap ends at 281, and a closing tap takes the door back down by the same 305.
    const struct {
        bool open;
        bool locked;
        float move;
        Lines reported;
    } cases[] = {
        {false, false, 305, {"opened"}},
        {true, false, -305, {"closed"}},
        {false, true, 0, {}},
        {true, true, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.open ? "open" : "shut") + (c.locked ? ", locked" : ""));
        if (c.open != freezer->isDoorOpen()) {
            freezer->openFreezerDoor();
            testsupport::advance(0.35);
        }
        // Set after the preparing move is over, because the end of a move clears this flag and
        // would lift the lock before the tap. The journal is cleared here too, as that move has
        // already reported.
        freezer->setIsAnimation(c.locked);
        journal.clear();
        // The audio log is not emptied between cases, so the pull sound is counted as a difference
        // from this point.
        const int sounds = testsupport::countAudioCalls("effect 14_pull.mp3");
        const float before = doorY();

        tapDoor();
        testsupport::advance(0.35);
        EXPECT_FLOAT_EQ(doorY() - before, c.move);
        EXPECT_EQ(journal.entries(), c.reported);
        EXPECT_EQ(testsupport::countAudioCalls("effect 14_pull.mp3") - sounds, c.move != 0 ? 1 : 0);
        EXPECT_EQ(freezer->getIsAnimation(), c.locked) << "a move ends unlocked";
        // Back to a shut door for the next case.
        freezer->setIsAnimation(false);
        if (freezer->isDoorOpen()) {
            freezer->closeFreezerDoor();
            testsupport::advance(0.35);
        }
    }
}

TEST_F(IcePopFreezerTest, ATapDuringAMoveDoesNothing) {
    tapDoor();
    testsupport::advance(0.15);
    EXPECT_TRUE(freezer->getIsAnimation());
    tapDoor();
    testsupport::advance(0.3);
    EXPECT_EQ(journal.entries(), Lines{"opened"});
    EXPECT_FLOAT_EQ(doorY(), -24 + 305);
}

TEST_F(IcePopFreezerTest, ALockSetFromTheCallbackHoldsUntilTheNextMoveEnds) {
    freezer->setDoorCallback([this](bool opened) {
        journal.add(opened ? "opened" : "closed");
        // This lock survives only if the move clears the flag before it calls back. In the reverse
        // order the lock would be wiped at once, and the third tap would open the door.
        if (!opened) freezer->setIsAnimation(true);
    });
    tapDoor();
    testsupport::advance(0.35);
    tapDoor();
    testsupport::advance(0.35);
    EXPECT_TRUE(freezer->getIsAnimation()) << "the owner's lock outlasts the move that reported";

    tapDoor();
    testsupport::advance(0.35);
    EXPECT_EQ(journal.entries(), (Lines{"opened", "closed"})) << "locked";

    // A direct call gets past the lock that has just stopped a tap. The move then uses the same
    // flag, so its end clears the owner's lock as well.
    freezer->openFreezerDoor();
    testsupport::advance(0.15);
    EXPECT_TRUE(freezer->getIsAnimation());
    testsupport::advance(0.2);
    EXPECT_FALSE(freezer->getIsAnimation()) << "the owner's own move released it";
    tapDoor();
    testsupport::advance(0.35);
    EXPECT_EQ(journal.entries(), (Lines{"opened", "closed", "opened", "closed"}));
}

// Opening adds 305 to the present height instead of going to a fixed one, and an open door does
// not stop the direct call: -24, then 281, then 586.
TEST_F(IcePopFreezerTest, OpeningAnOpenDoorMovesItHigherAndReportsAgain) {
    freezer->openFreezerDoor();
    testsupport::advance(0.35);
    freezer->openFreezerDoor();
    testsupport::advance(0.35);
    EXPECT_FLOAT_EQ(doorY(), -24 + 2 * 305);
    EXPECT_EQ(journal.entries(), (Lines{"opened", "opened"}));
}

TEST_F(IcePopFreezerTest, FrostShownAgainStartsOverFromClear) {
    freezer->showIceAnimation(4.0f);
    testsupport::advance(2.0);
    engine::Node* first = door->getChildByName("door");
    ASSERT_NE(first, nullptr);
    // The frost fades in evenly from 0 to 255, so 2 of 4 seconds give about 128; the 3 allows for
    // frame steps.
    EXPECT_NEAR(first->getOpacity(), 128, 3) << "half way";

    freezer->showIceAnimation(4.0f);
    // A single child shows that the earlier frost was removed and not just covered. The node is
    // looked up again because the first pointer may no longer be valid.
    ASSERT_EQ(door->getChildrenCount(), 1u);
    engine::Node* frost = door->getChildByName("door");
    EXPECT_TRUE(PictureFinder::shows(frost, "ice_door.png"));
    EXPECT_EQ(frost->getOpacity(), 0);
    EXPECT_EQ(frost->getPosition(), engine::Vec2(130, 150)) << "the middle of the door";
    testsupport::advance(4.1);
    EXPECT_EQ(frost->getOpacity(), 255);

    freezer->openFreezerDoor();
    testsupport::advance(0.35);
    EXPECT_EQ(frost->getParent(), door) << "the frost moves with the door";
}

}  // namespace
