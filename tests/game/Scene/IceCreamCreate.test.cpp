#include "Scene/IceCreamCreate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "App/AppManager.h"
#include "Scene/IceCreamDecoration.h"
#include "Widget/IceCreamSandwich.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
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
using testsupport::childShowing;
using engine::PictureFinder;

// The assembling step with its next button in view.
class CreateProbe : public IceCreamCreate {
public:
    using BaseScene::_topRightButton;
};

constexpr double kTolerance = 4.5 / 60;

// The step on a 768 x 1024 tablet, where the design area sits 40 in from the left, for cookie 9
// and cream 14.
class IceCreamCreateTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        useScreen({768, 1024});
        AppManager::getInstance()->setIceCreamCookieIndex(9);
        AppManager::getInstance()->setIceCreamCreamIndex(14);
        engine::Scene* scene = BaseScene::createScene<CreateProbe>(false);
        runScene(scene);
        clock.restart();
        create = static_cast<CreateProbe*>(scene->getChildren().front());
    }

    IceCreamSandwich* sandwich() const {
        for (Node* child : create->getChildren())
            if (auto* found = dynamic_cast<IceCreamSandwich*>(child)) return found;
        return nullptr;
    }
    // A swipe to the right across the middle of the cream.
    void swipeCream() const {
        const Vec2 from = sandwich()->getPosition() + Vec2(-80, 0);
        testsupport::drag(from, from + Vec2(160, 0));
    }

    testsupport::SceneClock clock;
    CreateProbe* create = nullptr;
};

TEST_F(IceCreamCreateTest, TheDeskAndClothComeInThenTheChosenSandwichDropsTogetherWithItsArrow) {
    ASSERT_EQ(create->getDesignOffsetX(), 40);
    engine::Sprite* desk = childShowing(create, "desk.png");
    engine::Sprite* cloth = childShowing(create, "tablecloth.png");
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(cloth, nullptr);
    EXPECT_EQ(childShowing(create, "ice_cream_bg.png")->getLocalZOrder(), 1);
    EXPECT_EQ(desk->getLocalZOrder(), 2);
    EXPECT_EQ(cloth->getLocalZOrder(), 3);
    EXPECT_EQ(desk->getPosition(), Vec2(360, -180));
    EXPECT_EQ(cloth->getPosition(), Vec2(-600, 340));
    EXPECT_EQ(create->_topRightButton->getScale(), 0.0f);

    testsupport::expectTimeline(
        {
            {"the desk rises", 0.5, [&] { return desk->getPositionY() > -180; }},
            {"the desk is up, the cloth slides in", 1.1,
             [&] { return std::fabs(desk->getPositionY() - 220) < 0.01f && cloth->getPositionX() > -600; }},
            {"the cloth is laid; the sandwich comes", 1.7,
             [&] { return cloth->getPosition() == Vec2(40 + 320, 340) && sandwich(); }},
        },
        clock.startSeconds(), kTolerance);

    IceCreamSandwich* made = sandwich();
    EXPECT_EQ(made->getPosition(), Vec2(40 + 338, 390));
    EXPECT_EQ(made->getLocalZOrder(), 10);
    auto* guide = static_cast<engine::Sprite*>(create->getChildByName("guide"));
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(PictureFinder::shows(guide, "arrow.png"));
    EXPECT_EQ(guide->getPosition(), Vec2(360 + 20, 355));
    EXPECT_EQ(guide->getLocalZOrder(), 11);
    EXPECT_EQ(guide->getOpacity(), 0);

    testsupport::expectTimeline(
        {
            {"the arrow shows", 3.0, [&] { return guide->getOpacity() == 255; }},
            {"the arrow has grown", 3.2, [&] { return guide->getScale() > 1.099f; }},
            {"and shrunk back", 3.4, [&] { return guide->getScale() < 1.001f; }},
            {"it grows again five seconds later", 3.4 + 5.2, [&] { return guide->getScale() > 1.099f; }},
        },
        clock.startSeconds(), kTolerance);

    // The sandwich is of the cookie and cream the first two steps stored.
    bool topCookie = false;
    bool cream = false;
    for (Node* part : made->getChildren()) {
        topCookie = topCookie || PictureFinder::shows(dynamic_cast<engine::Sprite*>(part), "cookie_topping9.png");
        cream = cream || PictureFinder::shows(dynamic_cast<engine::Sprite*>(part), "icing2_14.png");
    }
    EXPECT_TRUE(topCookie);
    EXPECT_TRUE(cream);
}

TEST_F(IceCreamCreateTest, AnEarlySwipeTakesTheUnseenArrowAndNextComesOutOnlyWhenThePeelIsOver) {
    clock.advanceTo(2.1);
    auto* guide = create->getChildByName("guide");
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->getOpacity(), 0) << "not shown yet";
    swipeCream();
    EXPECT_EQ(create->getChildByName("guide"), nullptr);
    EXPECT_EQ(testsupport::countAudioCalls("effect 19_remove.mp3"), 1);

    clock.restart();
    testsupport::expectTimeline(
        {
            {"the peel is over: sparkles", 2.14,
             [&] { return testsupport::countAudioCalls("effect suffix.mp3") == 1; }},
            {"next is out", 2.14 + 0.5, [&] { return create->_topRightButton->getScale() == 1.0f; }},
        },
        clock.startSeconds(), kTolerance, [&] {
            if (testsupport::countAudioCalls("effect suffix.mp3") == 0) {
                EXPECT_EQ(create->_topRightButton->getScale(), 0) << "not before the peel is over";
            }
        });
    EXPECT_EQ(testsupport::particlesOn(create).size(), 1u);

    // Next leads on to the decoration.
    testsupport::tap(testsupport::centreOf(create->_topRightButton));
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    testsupport::advance(0.6);
    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    EXPECT_NE(dynamic_cast<IceCreamDecoration*>(running->getChildren().front()), nullptr);
}

TEST_F(IceCreamCreateTest, NextIsOutOnceOnlyAsTheSkinPeelsOnce) {
    clock.advanceTo(3.0);
    swipeCream();
    testsupport::advance(2.14 + 0.6);
    swipeCream();
    testsupport::advance(2.14 + 0.6);
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
    EXPECT_EQ(testsupport::countAudioCalls("effect 19_remove.mp3"), 1);
}

}  // namespace
