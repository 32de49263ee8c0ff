#include "Module/AdsLoading/AdsLoadingLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "game/GameSceneFixture.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::Vec2;

// The loading layer on a 640 x 960 screen, without a Java side.
class AdsLoadingLayerTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        scene = runScene();
        layer = AdsLoadingLayer::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        // As the game shows it: it waits 5 s for an interstitial that never comes.
        layer->loadAd(false);
    }
    // The layer's pictures of that file, in the order they were added.
    std::vector<engine::Sprite*> picturesOf(const std::string& file) const {
        const engine::Texture2D* texture = engine::TextureCache::getInstance()->find(file);
        std::vector<engine::Sprite*> pictures;
        for (engine::Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && texture && sprite->getTexture() == texture) pictures.push_back(sprite);
        }
        return pictures;
    }

    engine::Scene* scene = nullptr;
    AdsLoadingLayer* layer = nullptr;
};

TEST_F(AdsLoadingLayerTest, ShowsThePictureLoadingAndThreeDotsAfterIt) {
    ASSERT_EQ(picturesOf("768x1136.jpg").size(), 1u);
    EXPECT_EQ(picturesOf("768x1136.jpg")[0]->getPosition(), Vec2(320, 480));
    ASSERT_EQ(picturesOf("loading.png").size(), 1u);
    const engine::Sprite* loading = picturesOf("loading.png")[0];
    EXPECT_EQ(loading->getPosition(), Vec2(320, 340));
    const std::vector<engine::Sprite*> dots = picturesOf("dot.png");
    ASSERT_EQ(dots.size(), 3u);
    const float right = 320 + loading->getContentSize().width / 2;
    const float dot = dots[0]->getContentSize().width;
    EXPECT_EQ(dots[0]->getPosition(), Vec2(right + 5, 335));
    EXPECT_EQ(dots[1]->getPosition(), Vec2(right + dot + 7, 335));
    EXPECT_EQ(dots[2]->getPosition(), Vec2(right + 2 * dot + 9, 335));
}

// The first dot stays; the second shows for 0.8 s and the third for 0.4 s of every second.
TEST_F(AdsLoadingLayerTest, TheSecondAndThirdDotsBlinkEverySecond) {
    const std::vector<engine::Sprite*> dots = picturesOf("dot.png");
    ASSERT_EQ(dots.size(), 3u);
    std::string seen;
    for (int tenth = 0; tenth < 20; ++tenth) {
        testsupport::advance(0.1);
        seen += std::string(dots[0]->isVisible() ? "1" : "-") + (dots[1]->isVisible() ? "2" : "-") +
                (dots[2]->isVisible() ? "3" : "-") + " ";
    }
    EXPECT_EQ(seen, "12- 12- 12- 12- 123 123 123 123 1-- 1-- 12- 12- 12- 12- 123 123 123 123 1-- 1-- ");
}

// Both of the layer's listeners swallow: what lies below never hears a touch, whatever
// setSwallowTouch says; listeners ahead of the scene (the components') still do.
TEST_F(AdsLoadingLayerTest, NoTouchReachesWhatLiesBelow) {
    int pressed = 0;
    engine::ImageButton* button = engine::ImageButton::create("btn_next.png");
    ASSERT_NE(button, nullptr);
    button->setPosition({320, 480});
    button->setTouchCallback([&pressed](engine::Widget*, engine::Widget::TouchEventType type) {
        pressed += type == engine::Widget::TouchEventType::Ended;
    });
    scene->addChild(button, -1);
    int ahead = 0;
    engine::TouchListener* component = engine::TouchListener::create();
    component->onTouchBegan = [&ahead](engine::Touch*, engine::Event*) { return ++ahead > 0; };
    engine::SceneManager::getInstance()->getEventDispatcher()->addFixedPriorityListener(component, -1);

    testsupport::tap({320, 480});
    layer->setSwallowTouch(false);
    testsupport::tap({320, 480});
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(ahead, 2);

    layer->removeFromParent();
    testsupport::tap({320, 480});
    EXPECT_EQ(pressed, 1) << "the button hears once the layer has gone";
}

}  // namespace
