/*
 * Runs the flavour picker through its whole life on a running scene: the panel drops in, the list
 * scrolls through its shelves, one flavour is picked and the panel leaves with the callback. Tests
 * open it through openPicker, which restarts the clock, so times given to advanceTo count from the
 * opening. The callback writes into picked, and the picker, its list and its buttons are found by
 * searching the scene. Taps pick a flavour only once the list is enabled, about 4 s in.
 */
#include "Layer/SlushyChooseFlavor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/Timeline.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::Vec2;

// Flavours count from 1, in the pictures as in the callback: 5 gives taste_choose5.png.
std::string flavorPicture(int n) { return "taste_choose" + std::to_string(n) + ".png"; }

class SlushyChooseFlavorTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        scene = runScene();
    }

    // Opens a picker on the scene that writes each flavour it hands over into `picked`; the clock
    // of its timeline starts here.
    SlushyChooseFlavor* openPicker() {
        SlushyChooseFlavor::showWithCallback([this](int n) { picked.push_back(n); }, scene);
        clock.restart();
        return pickerOnScene();
    }
    // Searches the scene by type on each call, so null means that no picker is attached at this
    // moment.
    SlushyChooseFlavor* pickerOnScene() const {
        std::vector<SlushyChooseFlavor*> pickers = testsupport::nodesUnder<SlushyChooseFlavor>(scene);
        return pickers.empty() ? nullptr : pickers.front();
    }
    engine::ListView* listOf(SlushyChooseFlavor* picker) const {
        return testsupport::nodesUnder<engine::ListView>(picker).at(0);
    }
    // Goes through pickerOnScene(), so ask for a button only while a picker is open.
    engine::ImageButton* flavorButton(int n) const {
        return testsupport::buttonShowing(pickerOnScene(), flavorPicture(n));
    }
    void tapFlavor(int n) const { testsupport::tap(testsupport::centreOf(flavorButton(n))); }

    engine::Scene* scene = nullptr;
    // Keeps every number handed over, so a second call would show up as an extra entry.
    std::vector<int> picked;
    testsupport::SceneClock clock;
};

TEST_F(SlushyChooseFlavorTest, EightShelvesHoldTheTwentyFlavoursThreeAShelfSpreadOverTheListsWidth) {
    SlushyChooseFlavor* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getLocalZOrder(), 100);
    engine::ListView* list = listOf(picker);
    EXPECT_EQ(list->getName(), "listview");
    EXPECT_EQ(list->getDirection(), engine::ListView::Direction::Vertical);
    EXPECT_EQ(list->getContentSize(), engine::Size(540, 490));
    // -270 is half of the 540 width, which centres the list across the panel's own origin.
    EXPECT_EQ(list->getPosition(), Vec2(-270, -260));
    EXPECT_EQ(list->getItemsMargin(), 155);

    // Six full shelves and one of two make 6 * 3 + 2 = 20 flavours; the eighth shelf has a board
    // and nothing on it.
    const std::vector<int> flavorsPerShelf = {3, 3, 3, 3, 3, 3, 2, 0};
    const std::vector<engine::Widget*> shelves = list->getItems();
    ASSERT_EQ(shelves.size(), flavorsPerShelf.size());
    for (std::size_t row = 0; row < shelves.size(); ++row) {
        SCOPED_TRACE("shelf " + std::to_string(row));
        // Shelves have no size of their own, so the length of the column comes from the margins
        // between them alone.
        EXPECT_EQ(shelves[row]->getContentSize(), engine::Size(0, 0));
        EXPECT_NE(testsupport::spriteShowing(shelves[row], "board_slushy.png"), nullptr) << "every shelf has its board";
        const std::vector<engine::ImageButton*> buttons = testsupport::nodesUnder<engine::ImageButton>(shelves[row]);
        ASSERT_EQ(static_cast<int>(buttons.size()), flavorsPerShelf[row]);
        for (std::size_t column = 0; column < buttons.size(); ++column) {
            // Numbers run along a shelf and then on to the next: row 6, column 1 gives 6 * 3 + 1 +
            // 1 = 20.
            const int n = static_cast<int>(row * 3 + column + 1);
            EXPECT_TRUE(engine::PictureFinder::shows(buttons[column]->getShownImage(), flavorPicture(n)));
            // 140-wide buttons: gaps of 30 at both ends and between them.
            const Node* item = buttons[column]->getParent();
            // The first centre is 30 + 140 / 2 = 100 and each next one is 140 + 30 = 170 further.
            // The third, at 440, ends at 510 and leaves the last 30 of the 540.
            EXPECT_EQ(item->getPosition(), Vec2(100 + 170 * static_cast<float>(column), -90)) << "flavour " << n;
            EXPECT_NE(item->getChildByName("iceDown"), nullptr);
            EXPECT_NE(item->getChildByName("iceOn"), nullptr);
            EXPECT_GT(item->getChildByName("iceOn")->getLocalZOrder(), buttons[column]->getLocalZOrder())
                << "the ice lies over the flavour until it breaks";
        }
    }
}

TEST_F(SlushyChooseFlavorTest, ThePanelDropsInAndTheListShowsEveryShelfBeforeAFlavourCanBePicked) {
    SlushyChooseFlavor* picker = openPicker();
    engine::ListView* list = listOf(picker);
    Node* panel = list->getParent();
    engine::ColorLayer* mask = testsupport::nodesUnder<engine::ColorLayer>(picker).at(0);
    Node* inner = list->getInnerContainer();
    // -595, the inner container's height at which the first shelf shows; at 0 the last one does.
    const float top = 490 - 1085;  // seven gaps of 155 between eight shelves of no height
    EXPECT_EQ(mask->getOpacity(), 0);
    EXPECT_EQ(panel->getPosition(), Vec2(320, 960 + 620)) << "just above the top edge";

    // Times are seconds since the opening, each allowed 3.5 frames, about 0.06 s. The list moves
    // from -595 to 0 between 1.0 and 2.0 s, so an even speed puts it at -297.5 at 1.5 s. The way
    // back takes from 2.2 to 3.2 s, and the list is enabled only at 4.0 s.
    testsupport::expectTimeline(
        {
            {"the mask has darkened", 0.3, [&] { return mask->getOpacity() == 200; }},
            {"the panel starts to drop", 0.3, [&] { return panel->getPositionY() < 960 + 620; }},
            {"the panel is in the middle", 0.6, [&] { return panel->getPosition() == Vec2(320, 480); }},
            {"the list starts down", 1.0, [&] { return inner->getPositionY() > top; }},
            {"half-way down, at an even speed", 1.5, [&] { return inner->getPositionY() >= top / 2; }},
            {"the last shelf shows", 2.0, [&] { return inner->getPositionY() == 0; }},
            {"the list starts back up", 2.2, [&] { return inner->getPositionY() < 0; }},
            {"the first shelf shows again", 3.2, [&] { return std::fabs(inner->getPositionY() - top) < 0.01f; }},
            {"the flavours can be picked", 4.0, [&] { return list->isEnabled(); }},
        },
        clock.startSeconds(), 3.5 / 60);
    EXPECT_TRUE(picked.empty());
}

TEST_F(SlushyChooseFlavorTest, APickBreaksItsIceAndHandsItsNumberOverOnceWhenThePanelHasLeft) {
    openPicker();
    // Before the list is on, a tap picks nothing; at 4.1 s one does.
    clock.advanceTo(3.9);
    // Drops the sounds recorded while the picker opened, so that the checks below see only what
    // the taps cause.
    engine::AudioPlayer::getInstance()->clearRecords();
    tapFlavor(5);
    clock.advanceTo(4.1);
    EXPECT_TRUE(picked.empty());
    EXPECT_TRUE(testsupport::audioCalls().empty());
    EXPECT_NE(pickerOnScene(), nullptr);

    engine::ImageButton* button = flavorButton(5);
    Node* item = button->getParent();
    tapFlavor(5);
    // The close is timed from the pick and not from the opening, so this becomes the start of the
    // second timeline.
    const double pickedAt = engine::SceneManager::getInstance()->getTotalTimeSeconds();
    EXPECT_EQ(testsupport::audioCalls(), std::vector<std::string>{"effect 23_iceBreak.mp3 #1"});
    const std::vector<engine::ParticleSystem*> splinters = testsupport::particlesOn(button);
    ASSERT_EQ(splinters.size(), 1u);
    EXPECT_EQ(splinters[0]->getFileName(), "iceBreak.plist");
    EXPECT_EQ(splinters[0]->getScale(), 0.4f);
    EXPECT_EQ(splinters[0]->getPosition(), Vec2(70, 70));
    auto* iceOver = static_cast<engine::ImageView*>(item->getChildByName("iceOn"));
    EXPECT_TRUE(engine::PictureFinder::shows(iceOver->getImage(), "ice2_slushy.png"));
    // The reverse of the order before a pick, when iceOn lies above the button.
    EXPECT_LT(iceOver->getLocalZOrder(), button->getLocalZOrder()) << "the broken ice lies under the flavour";
    EXPECT_FALSE(item->getChildByName("iceDown")->isVisible());

    // Another flavour during the close is ignored; the number comes once, as the panel leaves.
    testsupport::advance(0.3);
    tapFlavor(8);
    // Still the one ice break from flavour 5, so the tap on 8 was not taken as a pick.
    EXPECT_EQ(testsupport::countAudioCalls("effect"), 1);
    testsupport::expectTimeline({{"the flavour is handed over", 0.8, [&] { return !picked.empty(); }}}, pickedAt,
                                2.5 / 60);
    EXPECT_EQ(picked, std::vector<int>{5});
    EXPECT_EQ(pickerOnScene(), nullptr) << "gone with the callback";
    // Time enough for a second hand-over to show itself, which would make picked longer than one
    // entry.
    testsupport::advance(1.0);
    EXPECT_EQ(picked, std::vector<int>{5});
}

// Flavour n hands over n, wherever it sits on the shelves (the last ones once the list is scrolled).
TEST_F(SlushyChooseFlavorTest, EachFlavourHandsOverTheNumberInItsPicture) {
    // The first flavour, the end of the first shelf, the middle of the fourth, and both flavours
    // of the seventh, which is out of view until the list is moved.
    for (int n : {1, 3, 11, 19, 20}) {
        SCOPED_TRACE("flavour " + std::to_string(n));
        TearDown();
        SetUp();
        // The fixture object is the same for all rows, so the number picked in the row before is
        // still in here.
        picked.clear();
        SlushyChooseFlavor* picker = openPicker();
        clock.advanceTo(4.1);
        // The list slid so that the flavour's shelf is in its middle: row r's flavours stand
        // 90 + 155 r below the top of the 1085-high column.
        const int row = (n - 1) / 3;
        // 245 is the middle of the 490-high list. Flavour 11 is on row 3, 90 + 465 = 555 below the
        // top and so 530 above the column's foot, which puts the container at 245 - 530 = -285.
        // Flavour 1 gives -750, beyond the -595 where scrolling ends, so the position is set
        // directly and tapped straight away.
        listOf(picker)->getInnerContainer()->setPositionY(245 - (1085 - 90 - 155.0f * static_cast<float>(row)));
        tapFlavor(n);
        testsupport::advance(1.0);
        EXPECT_EQ(picked, std::vector<int>{n});
    }
}

TEST_F(SlushyChooseFlavorTest, NothingBelowThePickerIsTouchedUntilItHasGone) {
    // A layer under the picker that claims every touch reaching it.
    engine::Layer* below = engine::Layer::create();
    // Order 1 keeps the layer under the picker, which sits at 100.
    scene->addChild(below, 1);
    int touchesBelow = 0;
    engine::TouchListener* listener = engine::TouchListener::create();
    // The comma counts the touch first and then returns true, which claims it.
    listener->onTouchBegan = [&touchesBelow](engine::Touch*, engine::Event*) { return ++touchesBelow, true; };
    scene->getEventDispatcher()->addSceneGraphListener(listener, below);

    openPicker();
    const Vec2 outsidePanel(320, 40);
    // One moment before the panel starts to drop, one while the list is showing its shelves, and
    // one when flavours can be picked.
    for (double at : {0.1, 2.0, 4.2}) {
        clock.advanceTo(at);
        testsupport::tap(outsidePanel);
        testsupport::tap({320, 480});
    }
    tapFlavor(2);
    // These taps end 0.6 s after the pick, before the 0.8 s at which the panel has left, so they
    // must still be held back.
    for (double wait : {0.2, 0.4}) {
        testsupport::advance(wait);
        testsupport::tap(outsidePanel);
    }
    EXPECT_EQ(touchesBelow, 0);
    testsupport::advance(0.5);
    ASSERT_EQ(pickerOnScene(), nullptr);
    testsupport::tap(outsidePanel);
    // Exactly 1 also shows that none of the earlier taps was kept and delivered late.
    EXPECT_EQ(touchesBelow, 1) << "the layer takes touches again";
}

TEST_F(SlushyChooseFlavorTest, APickerOnNoParentOpensNothingAndNeverCallsBack) {
    SlushyChooseFlavor::showWithCallback([this](int n) { picked.push_back(n); }, nullptr);
    EXPECT_TRUE(log.contains("parent must not be nil!"));
    // Longer than the 4.0 s of opening and the 0.8 s of closing together, so a picker running
    // unseen would have had time to finish.
    testsupport::advance(5.0);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(pickerOnScene(), nullptr);
}

}  // namespace
