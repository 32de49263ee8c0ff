#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "App/AppManager.h"
#include "Layer/DialogLayer.h"
#include "Layer/IcePopBgLayer.h"
#include "Model/ComponentDrink.h"
#include "Model/ComponentEat.h"
#include "Scene/EatScene.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "game/AdLoadingLookup.h"
#include "game/DialogLookup.h"
#include "game/GameSceneFixture.h"
#include "game/Model/ComponentFixture.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace testsupport {

// The eating screen with its fields in view.
class EatProbe : public EatScene {
public:
    using BaseScene::_isBusy;
    using BaseScene::_topLeftButton;
    using BaseScene::_topLeftButton2;
    using BaseScene::_topRightButton;
    using BaseScene::_topRightButton2;
    using EatScene::_background;
    using EatScene::_drinker;
    using EatScene::_eatAgainButton;
    using EatScene::_foodType;
    using EatScene::_hint;
    using EatScene::_iceCreamEater;
    using EatScene::_icePopEater;
    using EatScene::_saveButton;
};


// The base of the eating screen's tests: the screen pushed over a stand-in for the decoration step,
// as the decoration steps push it, with the treat handed over as they hand it over.
class EatSceneFixture : public GameSceneFixture {
protected:
    using FoodType = EatScene::FoodType;
    using Node = engine::Node;
    using Vec2 = engine::Vec2;

    // Stores the treat as the decoration step of its flow does: the picture in AppManager, which
    // retains it, and index 1 for the choices the step keeps there. The slushy's stickers are a
    // transparent picture.
    static void storeTreat(FoodType type, engine::Sprite* treat) {
        AppManager* app = AppManager::getInstance();
        switch (type) {
            case FoodType::IcePop:
                app->setIcePopEatSprite(treat);
                app->setIcePopStickIndex(1);
                app->setIcePopWallpaperIndex(1);
                break;
            case FoodType::IceCream:
                app->setIceCreamEatSprite(treat);
                app->setIceCreamWallpaperIndex(1);
                break;
            case FoodType::Slushy:
                app->setSlushyEatSprite(treat);
                app->setSlushyDecorationSprite(solidSprite(600, 600, {0, 0, 0, 0}));
                app->setSlushyStrawIndex(1);
                app->setSlushyWallpaperIndex(1);
                break;
        }
    }
    // A treat of the size the decoration step captures, or the slush snapshot of the cup.
    static engine::Sprite* fullSizeTreat(FoodType type) {
        switch (type) {
            case FoodType::IcePop:
                return solidSprite(420, 520);
            case FoodType::IceCream:
                return solidSprite(500, 500);
            case FoodType::Slushy:
                break;
        }
        return solidSprite(320, 499);
    }

    // The root scene, the decoration step over it, and the eating screen of `type` (its treat
    // already stored) pushed over that with a 0.5 s fade, running after one frame.
    EatProbe* openEatScene(FoodType type) {
        eatenType = type;
        engine::SceneManager* manager = engine::SceneManager::getInstance();
        root = runScene();
        decoration = engine::Scene::create();
        manager->pushScene(decoration);
        step();
        engine::Scene* scene = BaseScene::createScene<EatProbe>(false);
        eat = static_cast<EatProbe*>(scene->getChildren().front());
        eat->setupWithFoodType(type);
        manager->pushScene(scene, engine::Transition::fade(0.5f));
        step();
        startSeconds = manager->getTotalTimeSeconds();
        return eat;
    }
    // As above, once the hint has gone and the buttons listen: the screen asked for a
    // cross-promotion ad, and without a Java side none comes.
    EatProbe* openReadyEatScene(FoodType type) {
        openEatScene(type);
        advance(2.3);
        answerCrossPromoAd();
        EXPECT_FALSE(eat->_isBusy);
        engine::AudioPlayer::getInstance()->clearRecords();
        return eat;
    }
    // The screen's cross-promotion ad, asked for as it runs, does not come: without a Java side
    // the fixture says so for it.
    virtual void answerCrossPromoAd() { refuseAd(ADS_TYPE_CROSSPROMO); }
    // A fresh start, for tables that open a screen per row.
    void restart() {
        TearDown();
        SetUp();
    }
    // The full-size treat of `type`, stored and served; the screen ready for touches.
    EatProbe* serveReady(FoodType type) {
        storeTreat(type, fullSizeTreat(type));
        return openReadyEatScene(type);
    }
    double now() const { return engine::SceneManager::getInstance()->getTotalTimeSeconds() - startSeconds; }

    // The node the eater or drinker sits on.
    Node* food() const {
        for (Node* child : eat->getChildren()) {
            if (child->getComponent("eat") || child->getComponent("drink")) return child;
        }
        return nullptr;
    }
    engine::Sprite* wallpaper() const {
        return static_cast<engine::Sprite*>(eat->_background->getChildByTag(IcePopBgLayer::kCustomBgTag));
    }
    // The picture being eaten or drunk.
    engine::Sprite* treat() const {
        AppManager* app = AppManager::getInstance();
        switch (eatenType) {
            case FoodType::IcePop:
                return app->getIcePopEatSprite();
            case FoodType::IceCream:
                return app->getIceCreamEatSprite();
            case FoodType::Slushy:
                break;
        }
        return app->getSlushyEatSprite();
    }
    // A point of the treat that the eat-again button never covers: near its top-left corner.
    Vec2 treatCorner() const {
        const engine::Size size = treat()->getContentSize();
        return food()->getPosition() + Vec2(-size.width / 2 + 5, size.height / 2 - 5);
    }
    // A point on the strip above the full drink, where the straw is.
    Vec2 straw() const { return food()->getPosition() + Vec2(0, treat()->getContentSize().height / 2 + 60); }

    // Bites all over the treat, one a frame, until it is eaten up; once the grid is done, crumbs
    // flying around the middle may still count, so then one more bite after they have gone. It
    // returns on the bite that finished the treat.
    void eatUp() {
        const engine::Size size = treat()->getContentSize();
        const Vec2 centre = food()->getPosition();
        auto eatenUp = [this] { return eat->_eatAgainButton->getNumberOfRunningActions() > 0; };
        for (float x = -size.width / 2 + 30; x < size.width / 2 + 30; x += 60) {
            for (float y = -size.height / 2 + 30; y < size.height / 2 + 30; y += 60) {
                tap(centre + Vec2(std::min(x, size.width / 2), std::min(y, size.height / 2)));
                if (eatenUp()) return;
                step();
            }
        }
        advance(1.5);
        tap(centre);
        ASSERT_TRUE(eatenUp());
    }
    // Holds the straw until the cup is empty; the frames it took.
    int drinkUp() {
        engine::PlatformInput::touchBegan(0, straw());
        int frames = 0;
        while (eat->_eatAgainButton->getNumberOfRunningActions() == 0 && frames < 600) {
            step();
            ++frames;
        }
        engine::PlatformInput::touchEnded(0, straw());
        return frames;
    }
    // The treat eaten or drunk up, through its own component.
    void finish() {
        if (eatenType == FoodType::Slushy) {
            drinkUp();
        } else {
            eatUp();
        }
    }

    DialogLayer* dialog() const { return dialogOn(eat); }
    std::string question() const { return messageLabelOf(dialog())->getString(); }
    // A tap on the dialog's button showing that picture; the dialog may be gone afterwards.
    void answer(const std::string& picture) {
        engine::ImageButton* button = answerButtonOf(dialog(), picture);
        ASSERT_NE(button, nullptr) << picture;
        tap(centreOf(button));
    }
    // Whether the treat's eater or drinker is on.
    bool componentOn() const {
        if (eat->_icePopEater) return eat->_icePopEater->isEnabled();
        if (eat->_iceCreamEater) return eat->_iceCreamEater->isEnabled();
        return eat->_drinker->isEnabled();
    }

    engine::Scene* root = nullptr;
    engine::Scene* decoration = nullptr;
    EatProbe* eat = nullptr;
    FoodType eatenType = FoodType::IcePop;
    double startSeconds = 0.0;
};

}  // namespace testsupport
