#pragma once

#include <algorithm>
#include <string>

#include "App/AppManager.h"
#include "Scene/IcePopDecoration.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"
#include "game/DialogLookup.h"
#include "game/GameSceneFixture.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"
#include "support/TouchInput.h"

namespace testsupport {

// The button of tile `item` (from 1) of a decoration scene's panel list, the list scrolled so
// that it shows; null when there is no such tile.
inline engine::ImageButton* tileOf(engine::ListView* list, int item) {
    list->refreshLayout();
    engine::Widget* tile = list->getItem(static_cast<std::size_t>(item - 1));
    if (!tile) return nullptr;
    const float lowest = std::min(0.0f, list->getContentSize().width - list->getInnerContainerSize().width);
    list->getInnerContainer()->setPositionX(std::clamp(-tile->getBoundingBox().getMinX(), lowest, 0.0f));
    return static_cast<engine::ImageButton*>(tile->getChildren().front());
}

// The picture a sprite shows, upright, read back at its texture's size: what a captured treat
// holds.
inline engine::RefPtr<engine::Image> pixelsOf(const engine::Sprite* sprite) {
    const engine::Size size = sprite->getContentSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    engine::RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(width, height));
    engine::Sprite* copy = engine::Sprite::createWithTexture(sprite->getTexture());
    copy->setFlippedY(sprite->isFlippedY());
    copy->setPosition(width / 2.0f, height / 2.0f);
    texture->begin();
    copy->visit();
    texture->end();
    engine::SceneManager::getInstance()->getRenderer()->render();
    return adopt(texture->newImage());
}

// The ice-pop decoration with its frame's insides in view.
class IcePopDecorationProbe : public IcePopDecoration {
public:
    using IcePopDecoration::_bgLayer;
    using IcePopDecoration::_decorationLayer;
    using IcePopDecoration::_decorationWidgets;
    using IcePopDecoration::_icePopSprite;
    using IcePopDecoration::_isBusy;
    using IcePopDecoration::_isSaucePainted;
    using IcePopDecoration::_listPanel;
    using IcePopDecoration::_listView;
    using IcePopDecoration::_maskImage;
    using IcePopDecoration::_sauceIndex;
    using IcePopDecoration::_scribbleNode;
    using IcePopDecoration::_selectedMark;
    using IcePopDecoration::_stickSprite;
    using IcePopDecoration::_tableSprite;
    using IcePopDecoration::_topLeftButton;
    using IcePopDecoration::_topRightButton;
    using IcePopDecoration::_topRightButton2;

    engine::ImageButton* back() const { return _topLeftButton; }
    engine::ImageButton* next() const { return _topRightButton; }
    engine::ImageButton* reset() const { return _topRightButton2; }
};

// The helpers of every decoration scene's tests, for a probe P of the scene that shows the
// frame's insides (_listView and the reset button, as IcePopDecorationProbe does). The scene runs
// as `decoration` once a fixture has made it.
template <typename P>
class DecorationSceneFixture : public GameSceneFixture {
protected:
    // Seconds after which a stage switch (two panel slides) is over.
    static constexpr double kSwitchSeconds = 0.7;

    // Runs a new P scene as the first scene and lets its first panel slide in.
    P* runDecorationScene() {
        engine::Scene* scene = BaseScene::createScene<P>(false);
        runScene(scene);
        decoration = static_cast<P*>(scene->getChildren().front());
        advance(kSwitchSeconds);
        return decoration;
    }

    // Enters a stage as back and next do, and lets its panel slide in.
    void enterStage(int stage) {
        decoration->showStage(stage);
        advance(kSwitchSeconds);
    }

    // The button of tile `item` (from 1) on the panel on show, the list scrolled so that it shows.
    engine::ImageButton* tileButton(int item) const { return tileOf(decoration->_listView, item); }
    void tapTile(int item) const { tap(centreOf(tileButton(item))); }
    static void press(const engine::ImageButton* button) { tap(centreOf(button)); }

    // Presses reset and answers its question with "btn_yes.png" or "btn_no.png": the dialog has
    // shrunk away (0.3 s) and a yes has shrunk reset away (0.5 s).
    void answerReset(const std::string& answer) const {
        press(decoration->reset());
        advance(0.6);
        tap(centreOf(answerButtonOf(dialogOn(decoration), answer)));
        advance(0.9);
    }

    // The picture a sprite shows, upright, read back at its texture's size.
    static engine::RefPtr<engine::Image> picturePixels(const engine::Sprite* sprite) { return pixelsOf(sprite); }

    P* decoration = nullptr;
};

// The base of the ice-pop decoration's tests: the game's set-up with the freezer's pop stored (a
// render texture's picture, as the freezing step leaves it) and the ice-pop decoration running.
class DecorationFixture : public DecorationSceneFixture<IcePopDecorationProbe> {
protected:
    // The pop's colours in the stored snapshot, over the mould's pop area (columns 70-349, rows
    // 30-489 from the top of the 420 x 520 picture): its top band (rows 30-144) apart, so that the
    // picture shows which way up it is drawn; the rest is transparent.
    static constexpr engine::Rgba kPopColor{200, 60, 30, 255};
    static constexpr engine::Rgba kPopTopColor{40, 90, 200, 255};
    static constexpr int kPopWidth = 420;
    static constexpr int kPopHeight = 520;

    static bool insidePop(int x, int yFromTop) { return x >= 70 && x <= 349 && yFromTop >= 30 && yFromTop <= 489; }

    // Stores the freezer's snapshot of the pop in AppManager, as a render texture's sprite.
    static void storeFrozenPop() {
        engine::Sprite* pop = pictureSprite(kPopWidth, kPopHeight, [](int x, int y) {
            if (!insidePop(x, y)) return engine::Rgba(0, 0, 0, 0);
            return y <= 144 ? kPopTopColor : kPopColor;
        });
        engine::RenderTexture* texture =
            engine::RenderTexture::captureAround(pop, pop->getPosition(), pop->getContentSize());
        engine::Sprite* snapshot = texture->getSprite();
        snapshot->removeFromParent();
        AppManager::getInstance()->setIcePopSprite(snapshot);
    }

    // The decoration, running as the first scene with the freezer's pop, its first panel in.
    IcePopDecorationProbe* runDecoration() {
        storeFrozenPop();
        return runDecorationScene();
    }
};

}  // namespace testsupport
