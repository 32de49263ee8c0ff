#include "Scene/IceCreamChooseCream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Scene/IceCreamCut.h"
#include "Scene/StepFrame.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/Timeline.h"
#include "support/TouchInput.h"

namespace {

using engine::ImageButton;
using engine::Node;
using engine::Vec2;
using engine::PictureFinder;

// The cream chooser with its panel, choice and next button in view.
class ChooseCreamProbe : public IceCreamChooseCream {
public:
    using BaseScene::_topRightButton;
    using IceCreamChooseCream::_packagePanel;
    using IceCreamChooseCream::_selectedPackage;
};

class IceCreamChooseCreamTest : public testsupport::GameSceneFixture {
protected:
    // The chooser, running after one frame; its entry is over at once, so the preview starts
    // with the clock.
    void runChooser() {
        engine::Scene* scene = BaseScene::createScene<ChooseCreamProbe>(false);
        runScene(scene);
        clock.restart();
        chooser = static_cast<ChooseCreamProbe*>(scene->getChildren().front());
    }
    // The chooser once the preview is over and the list drags again.
    void runReadyChooser() {
        runChooser();
        clock.advanceTo(3.3);
    }

    engine::ListView* list() const {
        return static_cast<engine::ListView*>(chooser->_packagePanel->getChildByName("listview"));
    }
    // The button of the block of 0-based index `a`, or null.
    ImageButton* package(int a) const {
        for (engine::Widget* shelf : list()->getItems())
            for (Node* holder : shelf->getChildren())
                for (Node* child : holder->getChildren())
                    if (child->getTag() == a) return dynamic_cast<ImageButton*>(child);
        return nullptr;
    }
    // A tap on the middle of that block, which must show in the list.
    void tapPackage(int a) const {
        const Vec2 middle = testsupport::centreOf(package(a));
        ASSERT_TRUE(package(a)->isTouchableAt(middle)) << "block " << a << " is out of sight";
        testsupport::tap(middle);
    }
    int hooksInList() const {
        int hooks = 0;
        for (int a = 0; a < 20; ++a) hooks += package(a)->getChildByName("hook") != nullptr;
        return hooks;
    }
    int burstsOn(int a) const { return static_cast<int>(testsupport::particlesOn(package(a)).size()); }

    testsupport::SceneClock clock;
    ChooseCreamProbe* chooser = nullptr;
};

TEST_F(IceCreamChooseCreamTest, EightShelvesHoldTheTwentyBlocksThreeToAShelfOnTheirSides) {
    runChooser();
    const std::vector<engine::Widget*> shelves = list()->getItems();
    ASSERT_EQ(shelves.size(), 8u);
    EXPECT_EQ(list()->getContentSize(), engine::Size(540, 490));
    EXPECT_EQ(list()->getPosition(), Vec2(-270, -260));
    EXPECT_EQ(list()->getItemsMargin(), 155);
    EXPECT_EQ(list()->getLocalZOrder(), 2);

    // A block is 300 wide: at 0.4 it is 120, leaving gaps of (540 - 360) / 4 = 45.
    const float holderXs[] = {45 + 60, 45 * 2 + 120 + 60, 45 * 3 + 240 + 60};
    for (std::size_t s = 0; s < shelves.size(); ++s) {
        SCOPED_TRACE("shelf " + std::to_string(s));
        engine::Widget* shelf = shelves[s];
        EXPECT_EQ(shelf->getContentSize(), engine::Size(0, 0));
        ASSERT_FALSE(shelf->getChildren().empty());
        auto* board = dynamic_cast<engine::Sprite*>(shelf->getChildren().front());
        EXPECT_TRUE(PictureFinder::shows(board, "board_slushy.png"));
        EXPECT_EQ(board->getScale(), 0.96f);
        EXPECT_EQ(board->getPosition(), Vec2(board->getContentSize().width / 2, -140));
        const std::size_t expectedBlocks = s < 6 ? 3 : s == 6 ? 2 : 0;
        ASSERT_EQ(shelf->getChildrenCount(), 1 + expectedBlocks);
        for (std::size_t k = 0; k < expectedBlocks; ++k) {
            Node* holder = shelf->getChildren()[1 + k];
            EXPECT_EQ(holder->getPosition(), Vec2(holderXs[k], -80));
            auto* block = static_cast<ImageButton*>(holder->getChildren().front());
            const int a = static_cast<int>(s * 3 + k);
            EXPECT_EQ(block->getTag(), a);
            EXPECT_TRUE(PictureFinder::shows(block, "ice_cream_package" + std::to_string(a + 1) + ".png"));
            EXPECT_EQ(block->getRotation(), -90);
            EXPECT_EQ(block->getScale(), 0.4f);
            EXPECT_EQ(block->getPosition(), Vec2(0, 0));
        }
    }
    EXPECT_EQ(package(20), nullptr);
}

TEST_F(IceCreamChooseCreamTest, ThePanelDropsInAndTheListShowsItsEndAndComesBackWithoutDragging) {
    runChooser();
    Node* panel = chooser->_packagePanel;
    EXPECT_EQ(panel->getPosition(), Vec2(320, 960 + 620)) << "the board's height above the screen";
    // The list lies between the board and the frame over it.
    ASSERT_NE(testsupport::childShowing(panel, "slush_bg1.png"), nullptr);
    ASSERT_NE(testsupport::childShowing(panel, "frame_slushy.png"), nullptr);
    EXPECT_EQ(testsupport::childShowing(panel, "slush_bg1.png")->getLocalZOrder(), 1);
    EXPECT_EQ(testsupport::childShowing(panel, "frame_slushy.png")->getLocalZOrder(), 3);
    Node* inner = list()->getInnerContainer();
    const float topY = inner->getPositionY();
    EXPECT_LT(topY, 0) << "the first shelf shows at the top";

    auto dragList = [&] {
        const float before = inner->getPositionY();
        testsupport::drag({320, 350}, {320, 650}, 6);
        return inner->getPositionY() != before;
    };
    testsupport::expectTimeline(
        {
            {"the panel is in", 0.6, [&] { return panel->getPosition() == Vec2(320, 480); }},
            {"the list is at its end", 1.0, [&] { return inner->getPositionY() == 0; }},
            {"and starts back", 1.2, [&] { return inner->getPositionY() < 0; }},
            {"the list is back at its top", 2.2, [&] { return std::fabs(inner->getPositionY() - topY) < 0.01f; }},
        },
        clock.startSeconds(), 4.5 / 60);
    clock.advanceTo(3.1);
    EXPECT_FALSE(dragList()) << "no drag until 3.2 s";
    clock.advanceTo(3.3);
    EXPECT_TRUE(dragList());
}

// Entered as the cookie chooser leaves it, through a fade: the preview waits for the fade's end.
TEST_F(IceCreamChooseCreamTest, ThePreviewStartsOnceTheFadeIntoTheStepHasEnded) {
    runScene();
    StepFrame::goForward<ChooseCreamProbe>();
    testsupport::step();
    chooser = static_cast<ChooseCreamProbe*>(
        engine::SceneManager::getInstance()->getRunningScene()->getChildren().front());
    clock.restart();
    // The step shows from half-way through the fade; its list has laid out its shelves by then.
    clock.advanceTo(0.3);
    Node* inner = list()->getInnerContainer();
    const float topY = inner->getPositionY();
    testsupport::expectTimeline({{"the fade is over: the list runs down", 0.5, [&] { return inner->getPositionY() != topY; }}},
                                clock.startSeconds(), 2.5 / 60);
    ASSERT_FALSE(engine::SceneManager::getInstance()->isTransitionRunning());

    // It does not drag until 3.2 s after that moment.
    clock.restart();
    auto dragList = [&] {
        const float before = inner->getPositionY();
        testsupport::drag({320, 350}, {320, 650}, 6);
        return inner->getPositionY() != before;
    };
    clock.advanceTo(3.1);
    EXPECT_FALSE(dragList());
    clock.advanceTo(3.3);
    EXPECT_TRUE(dragList());
}

TEST_F(IceCreamChooseCreamTest, ABlockTappedDuringThePreviewIsChosen) {
    runChooser();
    clock.advanceTo(1.1);  // the list rests at its end for a moment
    tapPackage(19);
    EXPECT_EQ(chooser->_selectedPackage, package(19));
    EXPECT_EQ(AppManager::getInstance()->getIceCreamCreamIndex(), 20);
    EXPECT_NE(package(19)->getChildByName("hook"), nullptr);
}

TEST_F(IceCreamChooseCreamTest, EachChoiceMovesTheOneMarkStoresTagPlusOneAndBurstsIce) {
    runReadyChooser();
    EXPECT_EQ(chooser->_topRightButton->getScale(), 0.0f);

    tapPackage(1);
    EXPECT_EQ(AppManager::getInstance()->getIceCreamCreamIndex(), 2);
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 1);
    auto* hook = static_cast<engine::Sprite*>(package(1)->getChildByName("hook"));
    ASSERT_NE(hook, nullptr);
    EXPECT_TRUE(PictureFinder::shows(hook, "selected.png"));
    EXPECT_EQ(hook->getScale(), 2.2f);
    EXPECT_EQ(hook->getRotation(), 90);
    EXPECT_EQ(hook->getLocalZOrder(), 0);
    const engine::Size size = package(1)->getContentSize();
    EXPECT_EQ(hook->getPosition(), Vec2(size.width / 2, size.height / 2));
    ASSERT_EQ(burstsOn(1), 1);
    EXPECT_EQ(testsupport::particlesOn(package(1)).front()->getLocalZOrder(), 20);
    testsupport::advance(0.55);
    EXPECT_EQ(chooser->_topRightButton->getScale(), 1.0f) << "next comes out";

    tapPackage(5);
    EXPECT_EQ(AppManager::getInstance()->getIceCreamCreamIndex(), 6);
    EXPECT_EQ(hooksInList(), 1);
    EXPECT_NE(package(5)->getChildByName("hook"), nullptr);
    EXPECT_EQ(chooser->_topRightButton->getNumberOfRunningActions(), 0u) << "next is out already";

    // The same block again: its mark is put back, with a second burst.
    tapPackage(5);
    EXPECT_EQ(hooksInList(), 1);
    EXPECT_EQ(burstsOn(5), 2);
    EXPECT_EQ(AppManager::getInstance()->getIceCreamCreamIndex(), 6);
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 3);

    // The burst lasts a second, then goes.
    testsupport::advance(3.0);
    EXPECT_EQ(burstsOn(5), 0);
}

TEST_F(IceCreamChooseCreamTest, NextLeadsToTheCuttingStep) {
    runReadyChooser();
    tapPackage(4);
    testsupport::advance(0.55);
    testsupport::tap(testsupport::centreOf(chooser->_topRightButton));
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    testsupport::advance(0.6);
    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    EXPECT_NE(dynamic_cast<IceCreamCut*>(running->getChildren().front()), nullptr);
}

}  // namespace
