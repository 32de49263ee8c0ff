/*
 * Drives the sandwich's decoration screen through its three stages, sprinkles, tops and
 * wallpapers, and on to the eating screen. The fixture stores the choices of earlier steps in
 * AppManager and then runs the scene, which builds the sandwich from them. Tests enter stages, tap
 * tiles and drag tops, then read the result from the nodes and the sound records. The last one
 * follows a finished sandwich further: pressing next captures a 500 x 500 picture, whose pixels
 * are compared with the source images before the eating screen takes a bite out of it.
 */
#include "Scene/IceCreamDecoration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Layer/IcePopBgLayer.h"
#include "Model/ComponentEat.h"
#include "Widget/DecorationWidget.h"
#include "Widget/IceCreamSandwich.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/Image.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PictureFinder.h"
#include "game/DecorationFixture.h"
#include "game/DialogLookup.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::Vec2;
using testsupport::advance;
using engine::PictureFinder;

// The sandwich's decoration with its frame's insides in view.
class SandwichDecorationProbe : public IceCreamDecoration {
public:
    using DecorationScene::_bgLayer;
    using DecorationScene::_decorationLayer;
    using DecorationScene::_decorationWidgets;
    using DecorationScene::_listView;
    using DecorationScene::_topLeftButton;
    using DecorationScene::_topRightButton;
    using DecorationScene::_topRightButton2;
    using IceCreamDecoration::_deskSprite;
    using IceCreamDecoration::_iceCreamSandwich;
    using IceCreamDecoration::_sprinkleIndex;

    // The three accessors name the corner buttons by their role on this screen; reset is the
    // second button at the top right.
    engine::ImageButton* back() const { return _topLeftButton; }
    engine::ImageButton* next() const { return _topRightButton; }
    engine::ImageButton* reset() const { return _topRightButton2; }
};

// On a 640 x 960 screen the sandwich stands at (320, 410) and a new top 81 above it.
const Vec2 kSandwichAt(320, 410);
// Comes to (320, 491), in screen coordinates like the sandwich's own position.
const Vec2 kTopAt = kSandwichAt + Vec2(0, 81);

// The decoration for cookie 3 and cream 11, running as the first scene with its first panel in.
class IceCreamDecorationTest : public testsupport::DecorationSceneFixture<SandwichDecorationProbe> {
protected:
    // The indices have to be stored after the base set-up and before the scene runs, because the
    // sandwich is built from them. Wallpaper 7 is there to be overwritten: without it, the check
    // for wallpaper 1 could pass on a value that was there already.
    void SetUp() override {
        DecorationSceneFixture::SetUp();
        AppManager::getInstance()->setIceCreamCookieIndex(3);
        AppManager::getInstance()->setIceCreamCreamIndex(11);
        AppManager::getInstance()->setIceCreamWallpaperIndex(7);  // from an earlier sandwich
        runDecorationScene();
    }

    // The sprinkle on the sandwich, or null.
    engine::Sprite* sprinkle() const {
        // The cast of a missing child gives null as well, so null stands both for no child with
        // the tag and for a child that is no sprite.
        return dynamic_cast<engine::Sprite*>(decoration->_iceCreamSandwich->getChildByTag(123));
    }
};

TEST_F(IceCreamDecorationTest, ThePeeledSandwichStandsOnTheDeskWithoutASprinkleAndWallpaperOneIsStored) {
    EXPECT_EQ(AppManager::getInstance()->getIceCreamWallpaperIndex(), 1);
    auto* backdrop =
        dynamic_cast<engine::Sprite*>(decoration->_bgLayer->getChildByTag(IcePopBgLayer::kCustomBgTag));
    EXPECT_TRUE(PictureFinder::shows(backdrop, "ice_cream_bg.png"));
    ASSERT_NE(decoration->_deskSprite, nullptr);
    EXPECT_TRUE(PictureFinder::shows(decoration->_deskSprite, "desk.png"));
    EXPECT_EQ(decoration->_deskSprite->getPosition(), Vec2(320, 220));
    // The desk hangs on the scene itself, while the sandwich hangs on the decoration layer. The
    // capture is expected to hold the sandwich but no desk, so the two must not share that layer.
    EXPECT_EQ(decoration->_deskSprite->getParent(), decoration);
    EXPECT_EQ(decoration->_deskSprite->getLocalZOrder(), 2);

    IceCreamSandwich* sandwich = decoration->_iceCreamSandwich;
    EXPECT_EQ(sandwich->getParent(), decoration->_decorationLayer);
    EXPECT_EQ(sandwich->getLocalZOrder(), 1);
    EXPECT_EQ(sandwich->getPosition(), kSandwichAt);
    int shown = 0;
    bool skinShows = false;
    bool topCookie = false;
    // Counts the visible parts without relying on their order. The clipping node among them is the
    // skin, which must exist unseen or not at all.
    for (Node* part : sandwich->getChildren()) {
        shown += part->isVisible() ? 1 : 0;
        if (dynamic_cast<engine::ClippingNode*>(part)) skinShows = part->isVisible();
        topCookie = topCookie || PictureFinder::shows(dynamic_cast<engine::Sprite*>(part), "cookie_topping3.png");
    }
    EXPECT_EQ(shown, 3) << "both cookies and the cream, at once";
    EXPECT_FALSE(skinShows) << "its skin is off";
    EXPECT_TRUE(topCookie);
    EXPECT_EQ(sprinkle(), nullptr);

    EXPECT_EQ(decoration->getStage(), 1);
    // Reset is hidden by a scale of zero and back by its visibility, so each is checked in its own
    // way.
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f);
    EXPECT_FALSE(decoration->back()->isVisible());
}

TEST_F(IceCreamDecorationTest, EachStageListsItsTwentyTiles) {
    const struct {
        int stage;
        const char* firstIcon;
        const char* lastIcon;
    } stages[] = {
        {1, "sprinkle_icon1.png", "sprinkle_icon20.png"},
        {2, "top_icon1.png", "top_icon20.png"},
        {3, "wallpaper1_icon.png", "wallpaper20_icon.png"},
    };
    for (const auto& row : stages) {
        SCOPED_TRACE(row.stage);
        // Stages are entered one after another in the same scene, so the list must also have
        // dropped the previous stage's tiles to count exactly 20.
        enterStage(row.stage);
        EXPECT_EQ(decoration->_listView->getItems().size(), 20u);
        EXPECT_TRUE(PictureFinder::shows(tileButton(1)->getShownImage(), row.firstIcon));
        EXPECT_TRUE(PictureFinder::shows(tileButton(20)->getShownImage(), row.lastIcon));
    }
}

TEST_F(IceCreamDecorationTest, ASprinkleGoesOnTopWithSparklesAndResetPutsBackSprinkleOneWithoutASound) {
    tapTile(3);
    EXPECT_EQ(testsupport::countAudioCalls("effect add.mp3"), 1);
    ASSERT_NE(sprinkle(), nullptr);
    EXPECT_TRUE(PictureFinder::shows(sprinkle(), "sprinkle3.png"));
    EXPECT_EQ(sprinkle()->getPosition(), Vec2(-2, -25));
    EXPECT_EQ(decoration->_sprinkleIndex, 3);
    // The sparkles belong to the scene and not to the sprinkle, so they are placed at the
    // sandwich's screen position.
    const std::vector<engine::ParticleSystem*> sparkles = testsupport::particlesOn(decoration);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->getFileName(), "choosedecoration.plist");
    EXPECT_EQ(sparkles[0]->getPosition(), kSandwichAt);
    EXPECT_EQ(sparkles[0]->getLocalZOrder(), 10);
    // Reset grows in after the choice; by now it must have reached its full size.
    advance(0.6);
    EXPECT_EQ(decoration->reset()->getScale(), 1.0f);

    tapTile(8);
    // The lookup goes by tag, so finding sprinkle 8 means that sprinkle 3 no longer holds that tag
    // ahead of it.
    EXPECT_TRUE(PictureFinder::shows(sprinkle(), "sprinkle8.png")) << "one sprinkle at a time";

    engine::AudioPlayer::getInstance()->clearRecords();
    press(decoration->reset());
    EXPECT_EQ(testsupport::dialogsOn(decoration), 1);
    EXPECT_TRUE(testsupport::audioCalls().empty()) << "the question comes without a sound";
    // Lets the dialog come in before its yes button is tapped.
    advance(0.6);
    testsupport::tap(testsupport::centreOf(testsupport::answerButtonOf(testsupport::dialogOn(decoration), "btn_yes.png")));
    advance(0.9);
    EXPECT_TRUE(PictureFinder::shows(sprinkle(), "sprinkle1.png")) << "sprinkle 1, not none";
    EXPECT_EQ(decoration->_sprinkleIndex, 1);
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f);

    // Sprinkle 1 counts as unchanged, chosen or reset to: the stage enters with reset hidden.
    enterStage(2);
    // Leaving and coming back makes the screen decide afresh whether reset shows. With sprinkle 1
    // it stays hidden; with sprinkle 5, further down, it is out.
    enterStage(1);
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f);
    tapTile(5);
    enterStage(2);
    enterStage(1);
    EXPECT_EQ(decoration->reset()->getScale(), 1.0f);
}

TEST_F(IceCreamDecorationTest, ANewTopStandsAboveTheSandwichAndMovesOnlyWhereTheCaptureKeepsAllOfIt) {
    enterStage(2);
    tapTile(4);
    // Asserted before the vector is indexed; an empty one would make the next line undefined.
    ASSERT_EQ(decoration->_decorationWidgets.size(), 1u);
    DecorationWidget* top = decoration->_decorationWidgets[0];
    EXPECT_EQ(top->getParent(), decoration->_decorationLayer);
    EXPECT_EQ(top->getLocalZOrder(), 6);
    EXPECT_EQ(top->getPosition(), kTopAt);
    EXPECT_TRUE(PictureFinder::shows(top->getChildren().front(), "top4.png")) << "the tile's image view";

    // The 500 x 500 square around (320, 410), less the top's 120 x 120: x 130-510, y 220-600.
    const struct {
        Vec2 by;
        Vec2 endsAt;
    } drags[] = {{{-400, 0}, {130, 491}}, {{0, 400}, {130, 600}}, {{400, 0}, {510, 600}}, {{0, -600}, {510, 220}}};
    // The drags are chained, each starting where the last one ended. The first heads from x 320 to
    // -80 and stops at 130; the second from y 491 to 891 and stops at 600.
    for (const auto& row : drags) {
        // Steps of one point, so that the last step inside lands on the edge.
        const Vec2 from = top->getPosition();
        // One component of each drag is zero, so the absolute sum is its length and also the
        // number of steps: 400, 400, 400 and 600.
        testsupport::drag(from, from + row.by, static_cast<int>(std::fabs(row.by.x + row.by.y)));
        EXPECT_EQ(top->getPosition(), row.endsAt);
    }
}

TEST_F(IceCreamDecorationTest, TopsPlacedBeforeAVisitToTheWallpapersCanBeMovedAgain) {
    enterStage(2);
    tapTile(1);
    // The same widget is kept across the stage changes, so one pointer serves for the whole test.
    DecorationWidget* top = decoration->_decorationWidgets[0];
    enterStage(3);
    EXPECT_FALSE(top->getEnable());
    // Begins right on the top, so only its disabled state can keep it from following the 60
    // points.
    testsupport::drag(kTopAt, kTopAt + Vec2(60, 0), 5);
    EXPECT_EQ(top->getPosition(), kTopAt) << "fixed outside the top stage";

    enterStage(2);
    EXPECT_TRUE(top->getEnable());
    testsupport::drag(kTopAt, kTopAt + Vec2(60, 0), 5);
    EXPECT_EQ(top->getPosition(), kTopAt + Vec2(60, 0));
}

// Chooses a different number in each stage (sprinkle 2, top 6, wallpaper 4), so that a mix-up
// between them would show.
TEST_F(IceCreamDecorationTest, TheCaptureHoldsTheSandwichAndItsTopAndTheEatingScreenBitesItAway) {
    tapTile(2);
    enterStage(2);
    tapTile(6);
    enterStage(3);
    tapTile(4);
    advance(0.6);
    engine::AudioPlayer::getInstance()->clearRecords();
    press(decoration->next());

    AppManager* app = AppManager::getInstance();
    EXPECT_EQ(app->getIceCreamWallpaperIndex(), 4);
    engine::Sprite* eaten = app->getIceCreamEatSprite();
    ASSERT_NE(eaten, nullptr);
    EXPECT_EQ(eaten->getContentSize(), engine::Size(500, 500));
    // The capture spans x 70-570 and y 160-660 of the screen, upright.
    const engine::RefPtr<engine::Image> picture = picturePixels(eaten);
    // Turns a screen point into a pixel: columns count from the left edge at 70, rows downward
    // from the upper edge at 660. The top at (320, 491) becomes pixel (250, 169).
    auto pictureAt = [&](const Vec2& screen) {
        return testsupport::pixelAt(*picture, static_cast<int>(screen.x - 70), static_cast<int>(660 - screen.y));
    };
    auto fileAt = [](const std::string& file, int x, int y) {
        engine::RefPtr<engine::Image> image = testsupport::adopt(new engine::Image());
        EXPECT_TRUE(image->initWithFile(file));
        return testsupport::pixelAt(*image, x, y);
    };
    EXPECT_EQ(pictureAt(kTopAt), fileAt("top6.png", 60, 60)) << "the top";
    // Screen point (420, 500). The top covers x 260 to 380 there, so this spot beside it shows the
    // cookie.
    EXPECT_EQ(pictureAt(kSandwichAt + Vec2(100, 90)), fileAt("cookie_topping3.png", 275, 30)) << "the top cookie";
    EXPECT_EQ(pictureAt(kSandwichAt + Vec2(100, -100)), fileAt("cookie_bottom3.png", 270, 123)) << "the bottom cookie";
    // Pixel (5, 495), close to the lower left corner and away from the sandwich, must be fully
    // transparent.
    EXPECT_EQ(pictureAt({75, 165}).a, 0) << "no desk, backdrop or wallpaper";

    // The eating screen serves it on wallpaper 4, and a bite takes some of it.
    testsupport::step();
    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    auto* eat = dynamic_cast<EatScene*>(running->getChildren().front());
    ASSERT_NE(eat, nullptr);
    ComponentEat* eater = nullptr;
    // The component may sit on whichever child shows the food, so all direct children are asked
    // for it.
    for (Node* child : eat->getChildren())
        if (auto* found = dynamic_cast<ComponentEat*>(child->getComponent("eat"))) eater = found;
    ASSERT_NE(eater, nullptr);
    EXPECT_EQ(eat->getChildByTag(123), nullptr) << "served as a sandwich: bitten, with no pop's stick";
    advance(2.5);
    // Only the direction counts here: the value read before the bite must be larger than the one
    // after it.
    const float whole = eater->checkEatFinshed();
    testsupport::tap({320, 335});
    EXPECT_EQ(testsupport::countAudioCalls("effect eat.mp3"), 1);
    EXPECT_LT(eater->checkEatFinshed(), whole);
}

}  // namespace
