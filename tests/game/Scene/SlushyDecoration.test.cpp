/*
 * Checks the slushy decoration scene from its first frame to the drink it hands over. A test runs
 * the real scene, drives it with tile taps, button presses and drags, and reads the outcome from
 * the node tree, rendered pixels and AppManager. AppManager is the shared state: cup, cover and
 * slush are stored there before the scene runs, and the scene writes its choices and its two
 * captured sprites back to it. Stage 1 offers stickers, stage 2 straws and stage 3 wallpapers; the
 * next button pressed in stage 3 makes the captures and opens the eating screen.
 */
#include "Scene/SlushyDecoration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Layer/IcePopBgLayer.h"
#include "Model/ComponentDrink.h"
#include "Widget/DecorationWidget.h"
#include "Widget/SlushyCup.h"
#include "engine/events/PlatformInput.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PictureFinder.h"
#include "game/DecorationFixture.h"
#include "game/NodeLookup.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::PictureFinder;
using engine::Vec2;
using testsupport::advance;

// Opens the scene's members to the tests through using-declarations and overrides nothing, so the
// scene behaves as it does in the game. The corner buttons get accessors named after their role,
// because their slot names tell only where they stand.
class SlushyDecorationProbe : public SlushyDecoration {
public:
    using SlushyDecoration::_bgLayer;
    using SlushyDecoration::_decorationLayer;
    using SlushyDecoration::_decorationWidgets;
    using SlushyDecoration::_floorSprite;
    using SlushyDecoration::_isBusy;
    using SlushyDecoration::_listView;
    using SlushyDecoration::_slushyCup;

    engine::ImageButton* back() const { return _topLeftButton; }
    engine::ImageButton* next() const { return _topRightButton; }
    engine::ImageButton* reset() const { return _topRightButton2; }
};

// The slush the filling step leaves: the cup's 320 x 499 box, slush-coloured where the cup's
// stencil lies (the middle 260 x 300, 41 points above the cup's origin), clear elsewhere.
const engine::Rgba kSlushColor{40, 200, 120, 255};
// Rows count from the top. Of the 499 rows the first 58 and the last 141 are clear, and so are 30
// of the 320 columns on each side. So (160, 200) is slush and (5, 200) is clear, the two pixels
// probed in the captured drink.
bool insideSlush(int x, int yFromTop) { return x >= 30 && x < 290 && yFromTop >= 58 && yFromTop < 358; }
// The cup stands at (320, 452) on a 640 x 960 screen.
const Vec2 kCupAt(320, 452);

std::vector<engine::Rgba> colorsOf(const std::string& picture) {
    engine::Image image;
    // EXPECT rather than ASSERT, because gtest's fatal macros return no value and do not compile
    // in a function that must return one.
    EXPECT_TRUE(image.initWithFile(picture)) << picture;
    return testsupport::opaqueColors(image);
}

class SlushyDecorationTest : public testsupport::DecorationSceneFixture<SlushyDecorationProbe> {
protected:
    void SetUp() override {
        DecorationSceneFixture::SetUp();
        AppManager* app = AppManager::getInstance();
        // The indexes choose pictures that the tests look for: 2 leads to cup_down2.png and 5 to
        // cup_on5_1.png. They and the slush have to be stored before a test runs the scene, which
        // builds its cup from them.
        app->setSlushyCupIndex(2);
        app->setSlushyCoverIndex(5);
        app->setSlushySprite(testsupport::pictureSprite(
            320, 499, [](int x, int y) { return insideSlush(x, y) ? kSlushColor : engine::Rgba(0, 0, 0, 0); }));
    }
    // The straw the cup shows now.
    engine::Sprite* cupStraw() const {
        // Found by its place and not by its picture, since the picture is what the tests ask
        // about. at(0) throws when no sprite stands there, which fails the test instead of reading
        // from an empty vector.
        return testsupport::nodesUnder<engine::Sprite>(decoration->_slushyCup, [](const engine::Sprite* sprite) {
                   return sprite->getPosition() == Vec2(25, 130);
               }).at(0);
    }
    static int shown(const engine::Image& picture, const engine::Rgba& color) {
        return testsupport::countPixels(picture, [&color](const engine::Rgba& p) { return p == color; });
    }
};

TEST_F(SlushyDecorationTest, TheFilledCupStandsOnTheTableInTheSlushyRoomWithStrawOne) {
    AppManager* app = AppManager::getInstance();
    // Neither 7 nor 9 is a starting value, so finding 1 in both after the scene has started shows
    // that the scene itself puts them back.
    app->setSlushyStrawIndex(7);
    app->setSlushyWallpaperIndex(9);
    runDecorationScene();

    auto* backdrop = dynamic_cast<engine::Sprite*>(decoration->_bgLayer->getChildByTag(IcePopBgLayer::kCustomBgTag));
    EXPECT_TRUE(PictureFinder::shows(backdrop, "bg_slushy.jpg"));
    EXPECT_TRUE(PictureFinder::shows(decoration->_floorSprite, "floor.png"));
    EXPECT_EQ(decoration->_floorSprite->getPosition(), Vec2(320, 250));
    EXPECT_EQ(decoration->_floorSprite->getLocalZOrder(), 2);
    engine::Sprite* table = testsupport::spriteShowing(decoration, "table_slushy.png");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getPosition(), Vec2(300, 170));
    EXPECT_EQ(table->getLocalZOrder(), 2);

    SlushyCup* cup = decoration->_slushyCup;
    EXPECT_EQ(cup->getParent(), decoration->_decorationLayer);
    EXPECT_EQ(cup->getPosition(), kCupAt);
    EXPECT_EQ(cup->getLocalZOrder(), 1);
    EXPECT_NE(testsupport::spriteShowing(cup, "cup_down2.png"), nullptr);
    EXPECT_NE(testsupport::spriteShowing(cup, "cup_on5_1.png"), nullptr);
    EXPECT_EQ(cup->getChildByTag(123), app->getSlushySprite()) << "the filling step's slush";
    EXPECT_TRUE(PictureFinder::shows(cupStraw(), "straw1.png"));
    EXPECT_EQ(app->getSlushyStrawIndex(), 1) << "the pictures the scene starts with";
    EXPECT_EQ(app->getSlushyWallpaperIndex(), 1);

    EXPECT_EQ(decoration->getStage(), 1);
    EXPECT_FALSE(decoration->back()->isVisible());
    const char* icons[] = {"Stickers", "straw", "wallpaper"};
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(icons[stage - 1]);
        // The scene opens in stage 1, so only the later stages have to be entered. Tiles 1 and 20
        // are the two ends of the list: in stage 2 they must show straw1_icon.png and
        // straw20_icon.png.
        if (stage > 1) enterStage(stage);
        ASSERT_EQ(decoration->_listView->getItems().size(), 20u);
        for (int item : {1, 20}) {
            const std::string icon = icons[stage - 1] + std::to_string(item) + "_icon.png";
            EXPECT_TRUE(PictureFinder::shows(tileButton(item)->getShownImage(), icon));
        }
    }
}

TEST_F(SlushyDecorationTest, AStickerStandsInTheMiddleFreeToMoveOnlyWhereTheCaptureAroundTheCupKeepsIt) {
    runDecorationScene();
    tapTile(4);
    ASSERT_EQ(decoration->_decorationWidgets.size(), 1u);
    DecorationWidget* sticker = decoration->_decorationWidgets[0];
    EXPECT_EQ(sticker->getPosition(), Vec2(320, 480));
    EXPECT_EQ(sticker->getLocalZOrder(), 6);
    EXPECT_TRUE(sticker->getEnable());
    EXPECT_NE(testsupport::imageViewShowing(sticker, "Stickers4.png"), nullptr);

    // Dragged far up, then far right, in small steps, it stops by the corner where its whole
    // 120 x 120 picture still lies inside the 600 x 600 square around the cup; then far left.
    advance(0.1);
    const Vec2 upperRight(320 + 300 - 60, 452 + 300 - 60);
    // The limits for the sticker's centre are 560 across and 692 up. Moving 720 points in 300
    // steps makes 2.4 points a step, less than the 3 points of slack allowed below the limit. The
    // next drag begins at the sticker's own position, because the finger has run on to 1200 and a
    // touch there would miss it.
    testsupport::drag({320, 480}, {320, 1200}, 300);
    testsupport::drag(sticker->getPosition(), {900, sticker->getPositionY()}, 300);
    EXPECT_LE(sticker->getPositionX(), upperRight.x);
    EXPECT_LE(sticker->getPositionY(), upperRight.y);
    EXPECT_GT(sticker->getPositionX(), upperRight.x - 3);
    EXPECT_GT(sticker->getPositionY(), upperRight.y - 3);
    // Over on the left edge (the lower edge lies behind the tile panel, which takes the touches
    // there).
    const float leftmost = 320 - 300 + 60;
    testsupport::drag(sticker->getPosition(), {-400, sticker->getPositionY()}, 300);
    EXPECT_GE(sticker->getPositionX(), leftmost);
    EXPECT_LT(sticker->getPositionX(), leftmost + 3);
}

TEST_F(SlushyDecorationTest, AChosenStrawFliesIntoTheCupAndResetPutsBackStrawOne) {
    runDecorationScene();
    AppManager* app = AppManager::getInstance();
    enterStage(2);
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f) << "nothing chosen yet";

    tapTile(2);
    EXPECT_EQ(app->getSlushyStrawIndex(), 2);
    // Only a direct child of the scene counts, so the straw inside the cup cannot be taken for the
    // one in flight.
    engine::Sprite* flying = testsupport::nodesUnder<engine::Sprite>(decoration, [this](const engine::Sprite* sprite) {
                                 return sprite->getParent() == decoration && PictureFinder::shows(sprite, "straw2.png");
                             }).at(0);
    // The flight aims at (22, 130) in the cup's coordinates, turned into world coordinates here.
    // Only the height can be compared at this moment, as the straw is still beyond the left edge.
    const Vec2 target = decoration->_slushyCup->convertToWorldSpace({22, 130});
    EXPECT_EQ(flying->getPositionY(), target.y);
    EXPECT_LT(flying->getPositionX(), 0) << "in from beyond the left edge";
    advance(0.55);
    EXPECT_TRUE(PictureFinder::shows(cupStraw(), "straw2.png"));
    EXPECT_EQ(cupStraw()->getPosition(), Vec2(25, 130)) << "the cup keeps its own place for the straw";
    EXPECT_EQ(decoration->reset()->getScale(), 1.0f);

    answerReset("btn_yes.png");
    EXPECT_EQ(app->getSlushyStrawIndex(), 1);
    EXPECT_TRUE(PictureFinder::shows(cupStraw(), "straw1.png"));
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f);
}

TEST_F(SlushyDecorationTest, StickersRestInTheStrawStageAndCanBeEditedAgainBackInTheirs) {
    runDecorationScene();
    tapTile(1);
    tapTile(2);
    ASSERT_EQ(decoration->_decorationWidgets.size(), 2u);
    enterStage(2);
    for (DecorationWidget* sticker : decoration->_decorationWidgets) EXPECT_FALSE(sticker->getEnable());
    // Both stickers lie at (320, 480), so this drag would catch the newer one if it were enabled.
    // The same drag is repeated back in stage 1, where the sticker must land exactly on (200,
    // 300), a point well inside the range it may move in.
    testsupport::drag({320, 480}, {200, 300}, 5);
    EXPECT_EQ(decoration->_decorationWidgets[1]->getPosition(), Vec2(320, 480)) << "fixed on the cup";

    press(decoration->back());
    advance(kSwitchSeconds);
    ASSERT_EQ(decoration->getStage(), 1);
    for (DecorationWidget* sticker : decoration->_decorationWidgets) EXPECT_TRUE(sticker->getEnable());
    testsupport::drag({320, 480}, {200, 300}, 5);
    EXPECT_EQ(decoration->_decorationWidgets[1]->getPosition(), Vec2(200, 300)) << "the newer one moves again";
}

// On real pixels: the stickers' picture holds the sticker alone; the slush to drink is a new
// snapshot of the cup's slush, free of any parent, while the cup here keeps its own.
TEST_F(SlushyDecorationTest, TheLastNextCapturesTheStickersWithoutTheCupAndASnapshotOfTheSlush) {
    runDecorationScene();
    AppManager* app = AppManager::getInstance();
    tapTile(3);
    enterStage(2);
    tapTile(6);
    advance(0.4);
    enterStage(3);
    press(decoration->next());

    engine::Sprite* stickers = app->getSlushyDecorationSprite();
    ASSERT_NE(stickers, nullptr);
    EXPECT_EQ(stickers->getContentSize(), engine::Size(600, 600));
    const engine::RefPtr<engine::Image> picture = picturePixels(stickers);
    // Counting over 100 pixels of each colour asks for real areas of the sticker and not a few
    // stray dots. The cup, cover, straw and slush are searched by exact colour, so a single pixel
    // of them in the capture fails the test.
    for (const engine::Rgba& color : colorsOf("Stickers3.png")) EXPECT_GT(shown(*picture, color), 100);
    EXPECT_EQ(shown(*picture, kSlushColor), 0) << "no slush";
    for (const char* part : {"cup_down2.png", "cup_down2_1.png", "cup_on5.png", "cup_on5_1.png", "straw6.png"}) {
        for (const engine::Rgba& color : colorsOf(part)) EXPECT_EQ(shown(*picture, color), 0) << part;
    }
    // The sticker in the middle of the scene (320, 480) lies 28 above the cup's middle.
    EXPECT_EQ(testsupport::pixelAt(*picture, 300, 300 - 28), colorsOf("Stickers3.png").at(0));
    EXPECT_EQ(testsupport::pixelAt(*picture, 5, 5).a, 0);

    engine::Sprite* slush = app->getSlushyEatSprite();
    ASSERT_NE(slush, nullptr);
    // Taken out of the texture that drew it, it is the eating screen's drink now.
    const Node* holder = slush->getParent();
    while (holder && !dynamic_cast<const EatScene*>(holder)) holder = holder->getParent();
    EXPECT_NE(holder, nullptr);
    // The drink has to be a second sprite: a node has one parent, so handing over the cup's own
    // slush would empty the cup that the player can come back to.
    EXPECT_NE(slush, app->getSlushySprite());
    EXPECT_EQ(slush->getContentSize(), engine::Size(320, 499));
    const engine::RefPtr<engine::Image> drink = picturePixels(slush);
    EXPECT_EQ(testsupport::pixelAt(*drink, 160, 200), kSlushColor);
    EXPECT_EQ(testsupport::pixelAt(*drink, 5, 200).a, 0) << "the slush alone, no cup";
    EXPECT_EQ(decoration->_slushyCup->getChildByTag(123), app->getSlushySprite()) << "the cup here keeps its slush";
    EXPECT_TRUE(decoration->_slushyCup->isVisible());
}

TEST_F(SlushyDecorationTest, TheEatingScreenShowsTheChosenStrawAndTheSlushyDrinksToTheEnd) {
    runDecorationScene();
    enterStage(2);
    tapTile(3);
    advance(0.4);
    enterStage(3);
    press(decoration->next());
    advance(0.6);

    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    auto* eat = dynamic_cast<EatScene*>(running->getChildren().front());
    ASSERT_NE(eat, nullptr);
    EXPECT_EQ(engine::SceneManager::getInstance()->getSceneStack().size(), 2u) << "over the decoration";
    EXPECT_NE(testsupport::spriteShowing(eat, "straw3.png"), nullptr);
    EXPECT_EQ(testsupport::spriteShowing(eat, "straw1.png"), nullptr);
    EXPECT_EQ(AppManager::getInstance()->getSlushyDecorationSprite()->getParent(), eat) << "the stickers over the cup";

    std::vector<Node*> cups = testsupport::nodesUnder<Node>(eat, [](const Node* node) { return node->getComponent("drink"); });
    ASSERT_EQ(cups.size(), 1u);
    auto* drinker = static_cast<ComponentDrink*>(cups[0]->getComponent("drink"));
    engine::Sprite* slush = AppManager::getInstance()->getSlushyEatSprite();
    // Held on the straw, just above the full slush, until the cup is empty.
    const Vec2 straw = cups[0]->getPosition() + Vec2(0, slush->getContentSize().height / 2 + 60);
    advance(2.0);
    engine::PlatformInput::touchBegan(0, straw);
    advance(0.3);
    ASSERT_TRUE(drinker->isDrinking());
    int frames = 0;
    // The finger stays down while the frames are stepped one by one. The limit of 700 frames keeps
    // a drink that never ends from hanging the test.
    while (drinker->isDrinking() && frames < 700) {
        testsupport::step();
        ++frames;
    }
    engine::PlatformInput::touchEnded(0, straw);
    EXPECT_FALSE(drinker->isDrinking()) << "drunk to the end";
    // The bound is -297. A slush that stopped half-way, at -150 for instance, would still show in
    // the mask and fail here.
    EXPECT_LT(slush->getPositionY(), 3 - 300) << "sunk out of the cup's 300-high mask";
}

}  // namespace
