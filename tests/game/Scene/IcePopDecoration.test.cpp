/*
 * Takes the decoration scene through its four stages, sauce, toppings, stick and wallpaper, and
 * checks how sauce, stick and reset behave. Touches go in either through the platform input, as a
 * finger would, or straight to the scene when its answer to the touch is wanted. Paint is judged
 * by reading the sauce canvas back as an image and testing its pixels, with fixed offsets turning
 * screen points into canvas columns and rows. Choices stay in the scene and in AppManager across
 * stages, so the steps within a test build on one another and their order counts.
 */
#include "Scene/IcePopDecoration.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Layer/IcePopBgLayer.h"
#include "Model/v2.0/ScribblePatternNode.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/Touch.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PictureFinder.h"
#include "game/DecorationFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"
#include "support/TouchInput.h"

namespace {

using engine::PlatformInput;
using engine::PictureFinder;
using engine::Vec2;
using testsupport::advance;

// On a 640 x 960 screen the pop stands at (320, 550): its 420 x 520 picture spans x 110-530 and
// y 290-810. The region map's four bands (rows from the picture's top) fall on the screen at:
constexpr float kPopLeftX = 180;     // column 70
// On the canvas this is row 810 - 720 = 90, well inside the band, so small shifts of a stroke do
// not reach its edges.
constexpr float kYellowBandY = 720;  // rows 30-144: y 666-780
// Row 810 - 600 = 210, likewise away from the border at rows 144 and 145.
constexpr float kBlueBandY = 600;    // rows 145-259: y 551-665
// A point of the picture that the pop does not cover.
const Vec2 kOffThePop(130, kYellowBandY);
// Column 320 - 110 = 210, while kOffThePop is column 20 of the same row: the two points differ
// only in whether the pop lies under them.
const Vec2 kOnThePop(320, kYellowBandY);

// The canvas helpers assume the 640 x 960 layout, with the picture's top left corner at (110, 810)
// on the screen; a test that sets another screen size cannot use them as they stand.
class IcePopDecorationTest : public testsupport::DecorationFixture {
protected:
    // What the sauce canvas holds, upright.
    engine::RefPtr<engine::Image> sauce() const {
        // Asks the canvas for a new image on each call, so call it after the stroke whose result
        // is wanted; an image fetched earlier is no measure of later paint.
        return testsupport::adopt(decoration->_scribbleNode->getCanvas()->newImage());
    }
    // Any alpha above zero counts, however faint.
    static int paintedPixels(const engine::Image& canvas) {
        return testsupport::countPixels(canvas, [](const engine::Rgba& p) { return p.a != 0; });
    }
    // The colour of a picture file at one of its pixels.
    static engine::Rgba pictureColour(const std::string& file, int x = 0, int yFromTop = 0) {
        // By default the top left pixel stands for the whole picture, which suits the sauce files,
        // whose one colour is compared with the paint.
        engine::RefPtr<engine::Image> image = testsupport::adopt(new engine::Image());
        // EXPECT and not ASSERT, since ASSERT can only be used in functions that return nothing.
        EXPECT_TRUE(image->initWithFile(file));
        return testsupport::pixelAt(*image, x, yFromTop);
    }
    // Whether the scene claims a touch beginning there; the touch then ends.
    bool claims(const Vec2& point) const {
        // Goes to the scene directly and not through PlatformInput, because the return value of
        // the began call is the answer sought. It is a real touch all the same: with a sauce
        // chosen and the point on the pop, it leaves paint.
        engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, point));
        const bool claimed = decoration->dispatchTouchBegan(touch.get(), nullptr);
        decoration->dispatchTouchEnded(touch.get(), nullptr);
        return claimed;
    }
    // The canvas pixel under a world point: the canvas covers x 110-530, y 290-810.
    static engine::Rgba canvasPixel(const engine::Image& canvas, const Vec2& world) {
        // Screen y grows upwards and image rows downwards, hence the subtraction: (300, 600)
        // becomes column 190, row 210.
        return testsupport::pixelAt(canvas, static_cast<int>(world.x) - 110, 810 - static_cast<int>(world.y));
    }
    // A finger through these points, one move each after the first.
    static void stroke(const std::vector<Vec2>& points) {
        // Needs at least one point. The finger lifts at the last point, so that one is sent as a
        // move and again as the end.
        PlatformInput::touchBegan(0, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) PlatformInput::touchMoved(0, points[i]);
        PlatformInput::touchEnded(0, points.back());
    }
    // Every painted pixel of the canvas lies in rows [top, bottom] of the pop's columns and has
    // exactly that colour; and there is some.
    static void expectPaintOnlyIn(const engine::Image& canvas, int top, int bottom, const engine::Rgba& colour) {
        // Stray pixels are counted and reported once, where a check for each would flood the log:
        // the canvas has 420 x 520 = 218400 pixels.
        int painted = 0;
        int astray = 0;
        for (int y = 0; y < canvas.getHeight(); ++y) {
            for (int x = 0; x < canvas.getWidth(); ++x) {
                const engine::Rgba p = testsupport::pixelAt(canvas, x, y);
                if (p.a == 0) continue;
                ++painted;
                // Both ends belong to the allowed area: columns 70 to 349 and, for the yellow
                // band, rows 30 to 144. The colour must match exactly, so a blended edge pixel
                // would count as astray too.
                if (y < top || y > bottom || x < 70 || x > 349 || !(p == colour)) ++astray;
            }
        }
        EXPECT_GT(painted, 0);
        EXPECT_EQ(astray, 0);
    }
};

TEST_F(IcePopDecorationTest, ThePopStandsOnItsStickOnTheTableUnderItsOutlineAndCanvas) {
    useScreen({720, 1280});
    runDecoration();
    // Added to the heights of the 640 x 960 layout while x stays as it was: the pop moves from y
    // 550 to 639 and the table from 248 to 337.
    const float offY = 89;
    AppManager* app = AppManager::getInstance();
    const Vec2 pop(320, offY + 550);

    engine::Sprite* popSprite = decoration->_icePopSprite;
    EXPECT_NE(popSprite, app->getIcePopSprite()) << "a sprite of its own";
    EXPECT_EQ(popSprite->getTexture(), app->getIcePopSprite()->getTexture()) << "on the freezer's picture";
    EXPECT_TRUE(popSprite->isFlippedY());
    EXPECT_EQ(popSprite->getPosition(), pop);
    EXPECT_EQ(popSprite->getLocalZOrder(), 2);

    EXPECT_TRUE(PictureFinder::shows(decoration->_stickSprite, "Ice Pop Sticks1.png"));
    EXPECT_EQ(decoration->_stickSprite->getPosition(), pop - Vec2(0, 80));
    // The order from back to front is stick 1, pop 2, canvas 3, outline 6: the pop hides the top
    // of its stick, and the outline is drawn over the sauce.
    EXPECT_EQ(decoration->_stickSprite->getLocalZOrder(), 1);
    ScribblePatternNode* canvas = decoration->_scribbleNode;
    EXPECT_EQ(canvas->getPosition(), pop);
    EXPECT_EQ(canvas->getLocalZOrder(), 3);
    EXPECT_EQ(canvas->getCanvasSize(), engine::Size(420, 520));
    engine::Sprite* outline = nullptr;
    // The outline is found by its picture among the layer's children.
    for (engine::Node* child : decoration->_decorationLayer->getChildren()) {
        if (PictureFinder::shows(dynamic_cast<engine::Sprite*>(child), "decorate_model5_1.png"))
            outline = static_cast<engine::Sprite*>(child);
    }
    ASSERT_NE(outline, nullptr) << "the outline of mould 5, the default";
    EXPECT_EQ(outline->getPosition(), pop);
    EXPECT_EQ(outline->getLocalZOrder(), 6);

    EXPECT_TRUE(PictureFinder::shows(decoration->_tableSprite, "table.png"));
    EXPECT_EQ(decoration->_tableSprite->getPosition(), Vec2(320, offY + 248));
    EXPECT_EQ(decoration->_tableSprite->getLocalZOrder(), 2);
    EXPECT_EQ(decoration->_decorationLayer->getLocalZOrder(), 3);
    EXPECT_EQ(decoration->_bgLayer->getChildByTag(IcePopBgLayer::kCustomBgTag), nullptr) << "the animated outdoors";
    EXPECT_EQ(decoration->getStage(), 1);
    EXPECT_EQ(app->getIcePopStickIndex(), 1);
    EXPECT_EQ(app->getIcePopWallpaperIndex(), 1);
}

TEST_F(IcePopDecorationTest, EachStageListsItsOwnTiles) {
    runDecoration();
    const struct {
        int stage;
        std::size_t tiles;
        const char* firstIcon;
        const char* lastIcon;
    } stages[] = {
        {1, 20, "sauces_icon1.png", "sauces_icon20.png"},
        {2, 19, "Toppings_icon1.png", "Toppings_icon19.png"},
        {3, 20, "ice-pop-sticks_icon1.png", "ice-pop-sticks_icon20.png"},
        {4, 20, "wallpaper1_icon.png", "wallpaper20_icon.png"},
    };
    for (const auto& row : stages) {
        SCOPED_TRACE(row.stage);
        enterStage(row.stage);
        ASSERT_EQ(decoration->_listView->getItems().size(), row.tiles);
        // Only the two ends of each list are looked at. Item numbers start at 1, as in the icon
        // names, and the list's own index at 0, hence item - 1.
        for (const auto& [item, icon] : {std::pair{1, row.firstIcon}, std::pair{static_cast<int>(row.tiles), row.lastIcon}}) {
            engine::Widget* tile = decoration->_listView->getItem(static_cast<std::size_t>(item - 1));
            auto* background = dynamic_cast<engine::ImageView*>(tile);
            ASSERT_NE(background, nullptr);
            EXPECT_TRUE(PictureFinder::shows(background->getImage(), "decoration_bg.png"));
            EXPECT_TRUE(PictureFinder::shows(tileButton(item)->getShownImage(), icon));
            EXPECT_EQ(tile->getChildren().front()->getLocalZOrder(), 1);
        }
    }
}

// Which first touches the scene claims for painting, and what they paint, one after the other.
TEST_F(IcePopDecorationTest, OnlyTheSauceStageWithASauceChosenClaimsATouchAndOnlyThePopTakesPaint) {
    // The rows share one scene and run in this order. Sauce 3, tapped in the second row, stays
    // chosen through the other stages and is what paints in the last one; the painting row comes
    // last because its paint would remain on the canvas for any row after it.
    runDecoration();
    const struct {
        const char* what;
        std::function<void()> before;
        Vec2 at;
        bool claimed;
        bool painted;
    } rows[] = {
        {"no sauce chosen yet", [] {}, kOnThePop, false, false},
        {"a sauce chosen, in the topping stage",
         [this] {
             // Chosen while still in the sauce stage, where the tiles are sauces; only then does
             // the stage change, so the refusal is due to the stage and not to a missing sauce.
             tapTile(3);
             enterStage(2);
         },
         kOnThePop, false, false},
        {"the stick stage", [this] { enterStage(3); }, kOnThePop, false, false},
        {"the wallpaper stage", [this] { enterStage(4); }, kOnThePop, false, false},
        {"back in the sauce stage, off the pop, where the map is clear", [this] { enterStage(1); }, kOffThePop, true,
         false},
        {"on the pop", [] {}, kOnThePop, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.before();
        // This call also does the painting, so it has to come before the pixels are counted.
        // Claiming and painting are separate: off the pop the touch is claimed, yet nothing is
        // painted.
        EXPECT_EQ(claims(row.at), row.claimed);
        EXPECT_EQ(paintedPixels(*sauce()) > 0, row.painted);
        EXPECT_EQ(decoration->_isSaucePainted, row.painted);
    }
}

TEST_F(IcePopDecorationTest, AStrokePaintsTheBandWhereItFirstReachesThePopInTheSaucesOwnColour) {
    runDecoration();
    tapTile(3);
    const engine::Rgba sauce3 = pictureColour("Sauces3.png");

    // From off the pop into the yellow band, then on down into the blue one.
    stroke({kOffThePop, {150, kYellowBandY}, {200, kYellowBandY}, {260, kYellowBandY}, {300, kYellowBandY},
            {300, 680}, {300, 640}, {300, kBlueBandY}, {300, 570}});
    // The stroke went on through rows 130, 170, 210 and 240, but the band was settled on first
    // contact at row 90, so nothing may appear below row 144.
    expectPaintOnlyIn(*sauce(), 30, 144, sauce3);

    // A new touch in the blue band paints it too.
    stroke({{300, kBlueBandY}, {260, kBlueBandY}, {220, kBlueBandY}});
    // Fetched once and used for all the pixel checks that follow.
    const engine::RefPtr<engine::Image> canvas = sauce();
    EXPECT_EQ(canvasPixel(*canvas, {260, kBlueBandY}), sauce3);
    EXPECT_EQ(canvasPixel(*canvas, {300, kBlueBandY}), sauce3);
    // Nothing beyond the pop's sides, where the stroke began.
    EXPECT_EQ(canvasPixel(*canvas, {kPopLeftX - 1, kYellowBandY}).a, 0);
    // The stroke crosses x 180 on its way from 150 to 200. Column 70 is painted and column 69 is
    // not, so the paint ends at the pop's edge and not at the point where the finger came down.
    EXPECT_EQ(canvasPixel(*canvas, {kPopLeftX, kYellowBandY}), sauce3);
    EXPECT_EQ(canvasPixel(*canvas, kOffThePop).a, 0);
}

TEST_F(IcePopDecorationTest, ASauceChoiceKeepsResetHiddenPaintShowsItAndResetWipesThePaintButKeepsTheSauce) {
    runDecoration();
    tapTile(2);
    // The same wait after a stroke is enough for reset to reach full size, so a scale of 0 here
    // means that it did not start to grow.
    advance(0.6);
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f) << "choosing is no change yet";
    EXPECT_EQ(decoration->_sauceIndex, 2);

    stroke({kOnThePop, kOnThePop + Vec2(40, 0)});
    advance(0.6);
    EXPECT_EQ(decoration->reset()->getScale(), 1.0f);
    ASSERT_GT(paintedPixels(*sauce()), 0);

    // No is answered first, as it must leave paint for yes to wipe.
    answerReset("btn_no.png");
    EXPECT_GT(paintedPixels(*sauce()), 0) << "no keeps the paint";
    answerReset("btn_yes.png");
    EXPECT_EQ(paintedPixels(*sauce()), 0);
    EXPECT_FALSE(decoration->_isSaucePainted);
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f);
    EXPECT_EQ(decoration->_sauceIndex, 2);
    EXPECT_EQ(decoration->_selectedMark->getParent(), tileButton(2)) << "the mark stays on its tile";

    // The same sauce paints on, and reset comes back with it.
    stroke({{300, kBlueBandY}, {340, kBlueBandY}});
    advance(0.6);
    // Looks at the whole canvas, so it also shows that the earlier stroke in the yellow band is
    // gone: only rows 145 to 259 may hold paint.
    expectPaintOnlyIn(*sauce(), 145, 259, pictureColour("Sauces2.png"));
    EXPECT_EQ(decoration->reset()->getScale(), 1.0f);
}

TEST_F(IcePopDecorationTest, TheMarkFollowsTheChosenSauceAndFindsItsTileWhenTheStageReturns) {
    runDecoration();
    tapTile(2);
    // Kept as a plain pointer to show later that the same sprite is moved from tile to tile. It is
    // still used after the stage change, so the scene has to keep the mark alive when the old
    // panel goes.
    engine::Sprite* mark = decoration->_selectedMark.get();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(PictureFinder::shows(mark, "selected.png"));
    EXPECT_EQ(mark->getParent(), tileButton(2));
    const engine::Size tile = tileButton(2)->getContentSize();
    // Half the tile's size in each direction, since the mark is a child of the tile and placed in
    // its coordinates.
    EXPECT_EQ(mark->getPosition(), Vec2(tile.width / 2, tile.height / 2));

    tapTile(7);
    EXPECT_EQ(decoration->_selectedMark.get(), mark) << "one mark, moved";
    EXPECT_EQ(mark->getParent(), tileButton(7));

    enterStage(2);
    enterStage(1);
    // tileButton(7) is looked up afresh, as coming back to the stage builds new tiles; the mark
    // has to be hung on the new one.
    EXPECT_EQ(mark->getParent(), tileButton(7)) << "on the new panel's tile";
    EXPECT_EQ(decoration->_sauceIndex, 7);
}

TEST_F(IcePopDecorationTest, WithoutItsRegionMapThePopTakesNoPaintAndNothingBreaks) {
    // Set before the scene is made, because the region map goes with the cup number and there is
    // none for 99.
    AppManager::getInstance()->setIcePopCup(99);
    runDecoration();
    EXPECT_EQ(decoration->_maskImage, nullptr);
    tapTile(1);
    // The claim depends on the stage and the chosen sauce alone. The map is consulted for the
    // paint, so without it the touch is still taken and simply leaves no mark.
    EXPECT_TRUE(claims(kOnThePop));
    stroke({kOffThePop, kOnThePop, {300, kBlueBandY}});
    EXPECT_EQ(paintedPixels(*sauce()), 0);
    EXPECT_FALSE(decoration->_isSaucePainted);
    advance(0.6);
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f);
}

TEST_F(IcePopDecorationTest, AChosenStickFliesInUnderThePopAndResetPutsBackTheFirst) {
    runDecoration();
    AppManager* app = AppManager::getInstance();
    enterStage(3);
    const Vec2 target = decoration->_stickSprite->getPosition();  // the layer stands at the origin
    // Counted before the tap, so that the flying stick shows as exactly one more child.
    const std::size_t children = decoration->getChildrenCount();

    tapTile(4);
    EXPECT_EQ(app->getIcePopStickIndex(), 4) << "stored at once";
    ASSERT_EQ(decoration->getChildrenCount(), children + 1);
    engine::Sprite* flying = nullptr;
    for (engine::Node* child : decoration->getChildren())
        if (PictureFinder::shows(dynamic_cast<engine::Sprite*>(child), "Ice Pop Sticks4.png"))
            flying = static_cast<engine::Sprite*>(child);
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->getLocalZOrder(), 2);
    EXPECT_EQ(flying->getPosition(), Vec2(-flying->getContentSize().width, target.y)) << "from beyond the left edge";
    // The scale would still say little in this frame, so the running action is taken as the sign
    // that reset is on its way.
    EXPECT_EQ(decoration->reset()->getNumberOfRunningActions(), 1u) << "reset grows out at once";
    // During the flight the stored index is already 4 while the pop still stands on stick 1; the
    // picture changes only when the new stick arrives.
    EXPECT_TRUE(PictureFinder::shows(decoration->_stickSprite, "Ice Pop Sticks1.png"));

    advance(0.35);
    EXPECT_TRUE(PictureFinder::shows(decoration->_stickSprite, "Ice Pop Sticks4.png"));
    const std::vector<engine::ParticleSystem*> bursts = testsupport::particlesOn(decoration);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getFileName(), "choosedecoration.plist");
    EXPECT_EQ(bursts[0]->getPosition(), target);
    EXPECT_EQ(bursts[0]->getLocalZOrder(), 10);
    // The count is the same as in flight because one child left and another came.
    EXPECT_EQ(decoration->getChildrenCount(), children + 1) << "the flying stick has gone, the burst plays";

    answerReset("btn_yes.png");
    // Reset has to put back the stored index along with the picture, as later screens read the
    // index.
    EXPECT_EQ(app->getIcePopStickIndex(), 1);
    EXPECT_TRUE(PictureFinder::shows(decoration->_stickSprite, "Ice Pop Sticks1.png"));
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f);

    // The eating screen puts the stored stick under the eaten pop.
    tapTile(6);
    enterStage(4);
    // Next leaves the scene from the wallpaper stage; the frame after it lets the scene manager
    // make the eating screen the running scene, whose first child is then examined.
    press(decoration->next());
    testsupport::step();
    engine::Node* eat = engine::SceneManager::getInstance()->getRunningScene()->getChildren().front();
    EXPECT_TRUE(PictureFinder::shows(dynamic_cast<engine::Sprite*>(eat->getChildByTag(123)), "Ice Pop Sticks6.png"));
}

}  // namespace
