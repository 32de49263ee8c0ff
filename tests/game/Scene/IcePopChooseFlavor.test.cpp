/*
 * Drives the flavour chooser through simulated time and taps, and checks the sounds, sprites and
 * flags that follow as well as the two flavour numbers stored in AppManager. A probe subclass
 * opens the chooser's fields, while the fixture starts the scene, keeps a clock counted from that
 * start and turns a flavour number into a button to tap. A tap sets a falling icon and its target
 * bowl, and frames then carry the choice on until a chosen flag rises, which is what the tests
 * wait for. Order matters: taps are refused until the entrance is over, and again once two fruits
 * are chosen. The fall test leaves the clock out and calls the step method by hand.
 */
#include "Scene/IcePopChooseFlavor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Widget/IcePopFlavorBowl.h"
#include "Widget/IcePopFlavorButton.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PictureFinder.h"
#include "game/DialogLookup.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::PictureFinder;

// The flavour chooser with its fields in view.
class ProbeChooseFlavor : public IcePopChooseFlavor {
public:
    using BaseScene::_isBusy;
    using BaseScene::_topRightButton;
    using BaseScene::_topRightButton2;
    using IcePopChooseFlavor::_bothFlavorsChosen;
    using IcePopChooseFlavor::_fallingSprite;
    using IcePopChooseFlavor::_fallTime;
    using IcePopChooseFlavor::_firstFlavorChosen;
    using IcePopChooseFlavor::_flavorBowl1;
    using IcePopChooseFlavor::_flavorBowl2;
    using IcePopChooseFlavor::_hintSprite;
    using IcePopChooseFlavor::_listView;
    using IcePopChooseFlavor::_targetBowl;
};

// The helpers for buttons, taps and the mask go through `chooser`, so a test has to set it first,
// by runChooser(), runReadyChooser() or, as the fall test does, by hand.
class IcePopChooseFlavorTest : public testsupport::GameSceneFixture {
protected:
    // The chooser, running after one frame; the clock of its timeline starts here.
    ProbeChooseFlavor* runChooser() {
        engine::Scene* scene = BaseScene::createScene<ProbeChooseFlavor>(false);
        runScene(scene);
        // Taken after runScene, so the frame that runs there is not part of the timeline, and 7.3
        // means 7.3 s after this point.
        startSeconds = engine::SceneManager::getInstance()->getTotalTimeSeconds();
        // The cast relies on the chooser being the first child of the scene that createScene
        // returns.
        chooser = static_cast<ProbeChooseFlavor*>(scene->getChildren().front());
        return chooser;
    }
    // The chooser once its entrance is over: the fruits can be chosen.
    void runReadyChooser() {
        runChooser();
        // The entrance test below still has a tap refused at 7.0 s and finds the chooser free at
        // 7.3 s; a longer entrance needs a new value in both places.
        advanceTo(7.3);
        ASSERT_FALSE(chooser->_isBusy);
        engine::AudioPlayer::getInstance()->clearRecords();
    }
    double now() const { return engine::SceneManager::getInstance()->getTotalTimeSeconds() - startSeconds; }
    // The argument is a point on the timeline, not a duration: from 5.6 to 7.0 it advances 1.4 s.
    // Calls in one test therefore go forward in time.
    void advanceTo(double seconds) { testsupport::advance(seconds - now()); }
    // Runs frames until `done` holds; false when it has not after `seconds`.
    static bool waitFor(const std::function<bool()>& done, double seconds = 5.0) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // default of 5.0 s allows at most 300 frames, and the return tests once more, so a change
        // made by the last frame still counts.
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) testsupport::step();
        return done();
    }

    // The buttons of the list, row by row.
    std::vector<IcePopFlavorButton*> buttonsOfRow(int row) const {
        std::vector<IcePopFlavorButton*> buttons;
        // A list item holds a single row node, and the buttons are that node's children, hence the
        // step through front().
        Node* rowNode = chooser->_listView->getItem(static_cast<std::size_t>(row))->getChildren().front();
        for (Node* child : rowNode->getChildren()) buttons.push_back(static_cast<IcePopFlavorButton*>(child));
        return buttons;
    }
    // Flavours count from 1, three to a row: 5 gives row 4 / 3 = 1 and column 4 % 3 = 1, and 20
    // gives row 6, column 1. The last row has only two buttons, so 20 is the highest number that
    // may be passed.
    IcePopFlavorButton* flavorButton(int flavor) const { return buttonsOfRow((flavor - 1) / 3)[(flavor - 1) % 3]; }
    void tapFlavor(int flavor) const { testsupport::tap(testsupport::centreOf(flavorButton(flavor))); }
    // Chooses the fruit and waits until its bowl is parked, or until both stand in the middle.
    void chooseAndWait(int flavor) const {
        // Read before the tap, because the wait below has to know which choice this is. On a
        // second choice the first flag is already up, and waiting for it would end at once, with
        // the bowls still moving.
        const bool second = chooser->_firstFlavorChosen;
        tapFlavor(flavor);
        // A failed ASSERT leaves only this helper, not the test that called it; the flavour in the
        // message tells which of several calls it was.
        ASSERT_TRUE(chooser->_isBusy) << "flavour " << flavor << " was taken";
        ASSERT_TRUE(waitFor([&] { return second ? chooser->_bothFlavorsChosen : chooser->_firstFlavorChosen; }));
        testsupport::advance(0.6);  // next and reset have come out
    }
    // Looked up by name each time, as the mask comes with the second choice and goes with a reset;
    // null means that it is not there.
    Node* mask() const { return chooser->getChildByName("masklayer"); }

    ProbeChooseFlavor* chooser = nullptr;
    double startSeconds = 0.0;
};

TEST_F(IcePopChooseFlavorTest, TheListHoldsSevenRowsOfThreeFruitsAndTheLastRowTwo) {
    runChooser();
    engine::ListView* list = chooser->_listView;
    EXPECT_EQ(list->getContentSize(), engine::Size(485, 460));
    EXPECT_EQ(list->getItemsMargin(), -35);
    EXPECT_EQ(list->getDirection(), engine::ListView::Direction::Vertical);
    // Half the list's width of 485 is 242.5, so its left edge at 77.5 centres it on x 320.
    EXPECT_EQ(list->getPosition(), Vec2(320 - 242.5f, 285));
    EXPECT_EQ(list->getLocalZOrder(), 11);
    ASSERT_EQ(list->getItems().size(), 7u);

    testsupport::advance(5.5);  // the first three rows have flown into their items
    int flavor = 0;
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        ASSERT_EQ(list->getItem(static_cast<std::size_t>(row))->getChildrenCount(), 1u);
        const std::vector<IcePopFlavorButton*> buttons = buttonsOfRow(row);
        // Six rows of three and one of two make the 20 fruits counted at the end.
        ASSERT_EQ(buttons.size(), row == 6 ? 2u : 3u);
        for (std::size_t column = 0; column < buttons.size(); ++column) {
            ++flavor;
            EXPECT_EQ(buttons[column]->getName(), "flavorbutton");
            // The columns stand at x 90, 240 and 390 within their row.
            EXPECT_EQ(buttons[column]->getPosition(), Vec2(90 + 150 * static_cast<float>(column), 97.5));
            EXPECT_TRUE(buttons[column]->isEnabled());
            ASSERT_EQ(buttons[column]->getChildrenCount(), 2u);
        }
    }
    EXPECT_EQ(flavor, 20);
}

// Two fruits chosen one after the other, with touches that must be refused on the way.
TEST_F(IcePopChooseFlavorTest, TwoChosenFruitsDropIntoTheBowlsAndBringOutNextAndReset) {
    runChooser();
    AppManager* app = AppManager::getInstance();

    // The intro board blocks every touch (the first rows are still to fly in: a tap where fruit 2
    // will be); then the list waits for the hint.
    for (double seconds : {2.0, 5.6, 7.0}) {
        advanceTo(seconds);
        // Before the rows have landed, the button's own position is not yet where it will rest, so
        // the tap goes to a fixed point: the list's left edge 77.5 plus 240 for the second column
        // gives x 317.5.
        if (seconds < 5.2) {
            testsupport::tap({317.5, 647.5});
        } else {
            tapFlavor(2);
        }
        // An accepted tap plays this sound and makes a falling icon, as the tap at 7.3 s shows;
        // the lack of both marks a refusal.
        EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 0) << "at " << seconds << " s";
        EXPECT_EQ(chooser->_fallingSprite, nullptr);
    }
    advanceTo(7.3);
    ASSERT_FALSE(chooser->_isBusy);

    tapFlavor(2);
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 1);
    EXPECT_EQ(app->getIcePopFlavor1(), 2);
    EXPECT_FALSE(flavorButton(2)->isEnabled()) << "chosen";
    ASSERT_NE(chooser->_fallingSprite, nullptr);
    EXPECT_TRUE(PictureFinder::shows(chooser->_fallingSprite, "icon_fruit2.png"));
    EXPECT_EQ(chooser->_targetBowl, chooser->_flavorBowl1);
    EXPECT_EQ(chooser->_flavorBowl1->getFlavorButton(), flavorButton(2));
    EXPECT_EQ(chooser->_flavorBowl1->getFlavorFile(), "fruit2");
    testsupport::advance(0.35);
    EXPECT_EQ(chooser->_flavorBowl1->getPositionX(), chooser->_fallingSprite->getPositionX())
        << "the bowl waits under the falling icon";

    // The flag goes up only when the bowl is parked, so the position and scale below can be
    // compared exactly without knowing how long the fall took.
    ASSERT_TRUE(waitFor([&] { return chooser->_firstFlavorChosen; }));
    EXPECT_FALSE(chooser->_isBusy);
    EXPECT_EQ(chooser->_flavorBowl1->getPosition(), Vec2(100, 160)) << "parked on the left";
    EXPECT_EQ(chooser->_flavorBowl1->getScale(), 0.7f);
    EXPECT_TRUE(PictureFinder::shows(chooser->_hintSprite, "touch2.png"));
    EXPECT_EQ(testsupport::countAudioCalls("effect 8_choose2.mp3"), 1);
    EXPECT_EQ(chooser->_topRightButton->getScale(), 0.0f);

    // Fruit 2's button has been disabled since its own choice. The chooser staying free shows that
    // the second tap started nothing, and fruit 5 can then still be taken as the second flavour.
    tapFlavor(2);
    EXPECT_FALSE(chooser->_isBusy) << "the same fruit twice is refused";
    tapFlavor(5);
    EXPECT_EQ(app->getIcePopFlavor2(), 5);
    EXPECT_EQ(app->getIcePopFlavor1(), 2);
    EXPECT_EQ(chooser->_targetBowl, chooser->_flavorBowl2);
    ASSERT_TRUE(waitFor([&] { return chooser->_bothFlavorsChosen; }));
    EXPECT_FALSE(chooser->_isBusy);
    EXPECT_EQ(testsupport::countAudioCalls("effect yanhua.mp3"), 1);
    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(mask()->getLocalZOrder(), 11);
    // The first bowl leaves its parking place at (100, 160), and the two now stand 150 to either
    // side of x 320.
    EXPECT_EQ(chooser->_flavorBowl1->getPosition(), Vec2(170, 480));
    EXPECT_EQ(chooser->_flavorBowl2->getPosition(), Vec2(470, 480));
    EXPECT_EQ(chooser->_flavorBowl2->getScale(), 1.0f);
    // The flag rises before the mask and the two buttons have finished coming in, so their end
    // values are read a little later.
    testsupport::advance(0.55);
    EXPECT_EQ(mask()->getOpacity(), 200);
    EXPECT_EQ(chooser->_topRightButton->getScale(), 1.0f);
    EXPECT_EQ(chooser->_topRightButton2->getScale(), 1.0f);

    // Emptied here so that the check for silence covers the third tap alone.
    engine::AudioPlayer::getInstance()->clearRecords();
    // Fruit 8 has not been chosen and its button is enabled, so the refusal comes from both bowls
    // being taken and not from the button's state.
    tapFlavor(8);
    EXPECT_TRUE(testsupport::audioCalls().empty()) << "a third fruit is refused";
    EXPECT_TRUE(flavorButton(8)->isEnabled());
    EXPECT_EQ(chooser->_fallingSprite, nullptr);
}

// The fall on its own, at steps of 1/64 s: 25 t^2 points a step, t being the time fallen before
// the step; the landing step restarts the clock at its own dt.
TEST_F(IcePopChooseFlavorTest, TheIconFallsFasterEachStepAndLandsOnTheFirstStepAtOrBelowTheBowl) {
    // The scene is created but not run, so the icon moves only by the calls made here, each with a
    // known dt.
    engine::Scene* scene = BaseScene::createScene<ProbeChooseFlavor>(false);
    chooser = static_cast<ProbeChooseFlavor*>(scene->getChildren().front());
    // A power of two: 25 / 4096 is exact in binary floating point, which is what lets the heights
    // below be compared with EXPECT_EQ.
    constexpr float dt = 1.0f / 64;
    constexpr float step1 = 25 * dt * dt;  // the move of the second step
    const float bowlY = chooser->_flavorBowl1->getPositionY();
    // Sets by hand what a tap would leave behind: an icon on the chooser, the bowl it falls
    // towards, and the file name from which the bowl later shows its fruit.
    auto startFall = [&](float y) {
        chooser->_fallingSprite = engine::Sprite::create("icon_fruit4.png");
        chooser->_fallingSprite->setPosition(100, y);
        chooser->addChild(chooser->_fallingSprite);
        chooser->_targetBowl = chooser->_flavorBowl1;
        chooser->_flavorBowl1->setFlavorFile("fruit4");
    };

    // The first fall, from rest: 0, then 25 dt^2, then 25 (2 dt)^2; it stands exactly on the bowl
    // after the third step.
    startFall(bowlY + step1 + 4 * step1);
    // Kept in a local because the field becomes null on landing. The start is 5 units of step1
    // above the bowl, and the three steps take off 0, 1 and 4 of them.
    engine::Sprite* icon = chooser->_fallingSprite;
    chooser->flavorSpritePostionUpdate(dt);
    EXPECT_EQ(icon->getPositionY(), bowlY + 5 * step1);
    chooser->flavorSpritePostionUpdate(dt);
    EXPECT_EQ(icon->getPositionY(), bowlY + 4 * step1);
    EXPECT_EQ(chooser->_fallingSprite, icon) << "still above the bowl";
    chooser->flavorSpritePostionUpdate(dt);
    EXPECT_EQ(chooser->_fallingSprite, nullptr) << "at the bowl's height: landed";
    EXPECT_EQ(chooser->_fallTime, dt) << "the landing step counts";

    // The second fall starts almost at rest: its first step moves 25 dt^2 already. Just below the
    // bowl after its second step, it lands there.
    startFall(bowlY + step1 + 4 * step1 - 1);
    icon = chooser->_fallingSprite;
    chooser->flavorSpritePostionUpdate(dt);
    EXPECT_EQ(icon->getPositionY(), bowlY + 4 * step1 - 1);
    chooser->flavorSpritePostionUpdate(dt);
    EXPECT_EQ(chooser->_fallingSprite, nullptr) << "below the bowl: landed";
    // The first child at z-order 2 is taken as the fruit picture.
    engine::Sprite* fruit = nullptr;
    for (Node* child : chooser->_flavorBowl1->getChildren())
        if (!fruit && child->getLocalZOrder() == 2) fruit = static_cast<engine::Sprite*>(child);
    EXPECT_TRUE(PictureFinder::shows(fruit, "fruit4.png")) << "the fruit shows in its bowl";

    chooser->flavorSpritePostionUpdate(dt);
    EXPECT_EQ(chooser->_fallTime, dt) << "nothing falling: nothing counted";
}

TEST_F(IcePopChooseFlavorTest, YesToResetEmptiesTheBowlsAndTheFruitsCanBeChosenAgainWhileNoKeepsAll) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Each answer needs a chooser of its own. The framework has already called SetUp once, so
        // that state is taken down first, and the last SetUp is matched by the framework's own
        // TearDown.
        TearDown();
        SetUp();
        runReadyChooser();
        chooseAndWait(2);
        chooseAndWait(5);
        engine::AudioPlayer::getInstance()->clearRecords();

        testsupport::tap(testsupport::centreOf(chooser->_topRightButton2));
        EXPECT_EQ(testsupport::countAudioCalls("effect reset.mp3"), 1);
        DialogLayer* dialog = testsupport::dialogOn(chooser);
        ASSERT_NE(dialog, nullptr);
        // Gives the dialog time to open before its button's centre is worked out and tapped.
        testsupport::advance(0.6);
        testsupport::tap(testsupport::centreOf(testsupport::answerButtonOf(dialog, yes ? "btn_yes.png" : "btn_no.png")));
        testsupport::advance(0.35);  // the dialog has shrunk away
        ASSERT_EQ(testsupport::dialogsOn(chooser), 0);

        if (!yes) {
            EXPECT_FALSE(chooser->_isBusy);
            // Time passes on purpose, so that a reset started by mistake would show in the checks
            // below.
            testsupport::advance(1.5);
            EXPECT_TRUE(chooser->_bothFlavorsChosen);
            EXPECT_NE(mask(), nullptr);
            EXPECT_EQ(chooser->_topRightButton->getScale(), 1.0f);
            EXPECT_EQ(chooser->_topRightButton2->getScale(), 1.0f);
            EXPECT_FALSE(flavorButton(2)->isEnabled());
            EXPECT_EQ(chooser->_flavorBowl2->getPosition(), Vec2(470, 480));
            continue;
        }
        // Checked before the wait: if the reset had not begun, waiting for the chooser to be free
        // would succeed at once and prove nothing.
        EXPECT_TRUE(chooser->_isBusy);
        ASSERT_TRUE(waitFor([&] { return !chooser->_isBusy; }));
        EXPECT_FALSE(chooser->_bothFlavorsChosen);
        EXPECT_FALSE(chooser->_firstFlavorChosen);
        EXPECT_EQ(mask(), nullptr);
        EXPECT_EQ(chooser->_topRightButton->getScale(), 0.0f);
        EXPECT_EQ(chooser->_topRightButton2->getScale(), 0.0f);
        EXPECT_TRUE(PictureFinder::shows(chooser->_hintSprite, "touch1.png"));
        for (IcePopFlavorBowl* bowl : {chooser->_flavorBowl1, chooser->_flavorBowl2}) {
            EXPECT_EQ(bowl->getPosition(), Vec2(-240, 160)) << "off the left edge";
            EXPECT_EQ(bowl->getFlavorFile(), "");
        }
        EXPECT_TRUE(flavorButton(2)->isEnabled());
        EXPECT_TRUE(flavorButton(5)->isEnabled());
        EXPECT_EQ(AppManager::getInstance()->getIcePopFlavor1(), 2) << "kept until the next choices";

        // Fruit 5 was the second choice before and is now the first, so the stored pair must
        // change from 2 and 5 to 5 and 9; a leftover from the first round would show.
        chooseAndWait(5);
        chooseAndWait(9);
        EXPECT_EQ(AppManager::getInstance()->getIcePopFlavor1(), 5);
        EXPECT_EQ(AppManager::getInstance()->getIcePopFlavor2(), 9);
        EXPECT_EQ(chooser->_topRightButton->getScale(), 1.0f) << "out again";
        EXPECT_EQ(chooser->_topRightButton2->getScale(), 1.0f);
    }
}

}  // namespace
