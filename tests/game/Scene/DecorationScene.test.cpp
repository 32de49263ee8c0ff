/*
 * Walks the decoration scene of the ice pop through its four stages with simulated taps and drags,
 * and checks how panels, stickers, the reset button, wallpapers and the final capture behave. The
 * shared fixture builds the scene and supplies the helpers that enter a stage, tap a tile or
 * answer the reset dialog; the checks then read the scene's fields and the choices and picture
 * stored in AppManager. Timing matters throughout: a stage changes at once on a press, while its
 * panels slide for a while afterwards and hold back the buttons. Next in the last stage captures
 * the pop and pushes the eating screen over the scene, which has to come back unchanged.
 */
#include "Scene/DecorationScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Layer/IcePopBgLayer.h"
#include "Model/ComponentEat.h"
#include "Widget/DecorationWidget.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/PlatformInput.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PictureFinder.h"
#include "game/DecorationFixture.h"
#include "game/DialogLookup.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"
#include "support/TouchInput.h"

// The frame shared by the decoration scenes, tried through the ice pop's four stages: 1 sauce (the
// scene's own), 2 toppings (stickers), 3 sticks (flying items), 4 wallpapers.

namespace {

using engine::PictureFinder;
using engine::Vec2;
using testsupport::advance;

// Where a new topping lands on a 640 x 960 screen (the middle of the scene), and its frame's
// delete corner: a 100 x 100 topping gets a frame of 140 points.
const Vec2 kToppingAt(320, 480);
// Half of the frame's 140 is 70, and y grows upwards, so the top left corner is (250, 550).
// Objects in one source file are initialised in order, so kToppingAt has to stand above this.
const Vec2 kDeleteCorner = kToppingAt + Vec2(-70, 70);

// Adds questions about the eating screen, the stickers and the backdrop to the stage helpers of
// the shared fixture.
class DecorationSceneTest : public testsupport::DecorationFixture {
protected:
    engine::SceneManager* manager() const { return engine::SceneManager::getInstance(); }
    // The running scene's layer is the eating screen.
    bool eatingScreenShows() const {
        // There may be no running scene, or one without children, so both are ruled out before the
        // first child is looked at. A different layer makes the cast null and the answer false.
        engine::Scene* running = manager()->getRunningScene();
        return running && !running->getChildren().empty() &&
               dynamic_cast<EatScene*>(running->getChildren().front()) != nullptr;
    }
    // Whether every placed sticker takes touches (true with none placed).
    bool stickersListen() const {
        // Stops at the first sticker that is turned off, so a single one is enough for false.
        for (DecorationWidget* widget : decoration->_decorationWidgets)
            if (!widget->getEnable()) return false;
        return true;
    }
    // The picture the background shows now (its custom picture), or "" for the animated default.
    bool backdropShows(const std::string& picture) const {
        // A chosen picture is a child of the background under this tag. The animated default has
        // no such child.
        auto* shown = dynamic_cast<engine::Sprite*>(decoration->_bgLayer->getChildByTag(IcePopBgLayer::kCustomBgTag));
        return PictureFinder::shows(shown, picture);
    }
    // Back from the eating screen once its hint has gone (its back button stands where the
    // decoration's does); the decoration shows again.
    void backFromEating() const {
        // Covers the fade of 0.5 s and the hint after it; a press before that would come too
        // early.
        advance(2.5);
        press(decoration->back());
        testsupport::step();
    }
};

// --- Walking the stages ------------------------------------------------------------------------

TEST_F(DecorationSceneTest, BackAndNextWalkTheStagesWithResetBackAndStickersFollowingTheStage) {
    runDecoration();
    // Drops the sounds of the set-up, so that the "set-up" row starts from a clean record.
    engine::AudioPlayer::getInstance()->clearRecords();
    const struct {
        const char* action;
        std::function<void()> act;
        const char* sound;  // the one effect it plays; none when null
        int stage;
        bool backShown;
        float resetScale;
        bool stickersListen;
    } walk[] = {
        {"set-up", [] {}, nullptr, 1, false, 0, true},
        {"back in stage 1", [this] { press(decoration->back()); }, nullptr, 1, false, 0, true},
        {"next", [this] { press(decoration->next()); }, "effect next page.mp3", 2, true, 0, true},
        {"a topping", [this] { tapTile(1); }, "effect add.mp3", 2, true, 1, true},
        {"next", [this] { press(decoration->next()); }, "effect next page.mp3", 3, true, 0, false},
        {"back", [this] { press(decoration->back()); }, "effect previous page.mp3", 2, true, 1, true},
        {"back", [this] { press(decoration->back()); }, "effect previous page.mp3", 1, false, 0, false},
        {"next", [this] { press(decoration->next()); }, "effect next page.mp3", 2, true, 1, true},
        {"next", [this] { press(decoration->next()); }, "effect next page.mp3", 3, true, 0, false},
        {"next", [this] { press(decoration->next()); }, "effect next page.mp3", 4, true, 0, false},
    };
    // Reset shows in a stage that holds changes, and stickers listen in stage 2 alone once one is
    // placed. The topping in stage 2 gives scale 1; next to the untouched stage 3 gives 0; back to
    // stage 2 gives 1 again, because the topping is still there.
    for (const auto& row : walk) {
        SCOPED_TRACE(row.action);
        const std::size_t callsBefore = testsupport::audioCalls().size();
        row.act();
        // Lets both panels finish, since back and next do nothing while they slide and the next
        // row's press would be lost.
        advance(kSwitchSeconds);
        const std::vector<std::string> calls = testsupport::audioCalls();
        // Exactly one call more, or none for a silent row. A sound too many fails here, and
        // calls.back() below is known to exist.
        ASSERT_EQ(calls.size(), callsBefore + (row.sound ? 1 : 0));
        if (row.sound) {
            // Compares the start of the call alone, so whatever follows the file name in the
            // record does not matter.
            EXPECT_EQ(calls.back().rfind(row.sound, 0), 0u);
        }
        EXPECT_EQ(decoration->getStage(), row.stage);
        EXPECT_EQ(decoration->back()->isVisible(), row.backShown);
        EXPECT_EQ(decoration->reset()->getScale(), row.resetScale);
        EXPECT_EQ(stickersListen(), row.stickersListen);
        EXPECT_TRUE(decoration->next()->isVisible());
        EXPECT_FALSE(eatingScreenShows());
    }

    // Next in the last stage captures and moves on.
    press(decoration->next());
    // The eating screen takes over with the next frame. The stage number stays at 4, because there
    // is no fifth stage to enter.
    testsupport::step();
    EXPECT_EQ(decoration->getStage(), 4);
    EXPECT_TRUE(eatingScreenShows());
}

TEST_F(DecorationSceneTest, EachStageSlidesInAPanelOfItsOwnAndLeavesTheOldOneBelowTheEdge) {
    runDecoration();
    // Kept in a variable because the scene's own pointer moves on to the new panel, and the old
    // one is examined again at the end.
    engine::Sprite* sauces = decoration->_listPanel;
    ASSERT_NE(sauces, nullptr);
    EXPECT_TRUE(PictureFinder::shows(sauces, "decoration_bg0.png"));
    EXPECT_EQ(sauces->getPosition(), Vec2(320, 173));
    EXPECT_EQ(sauces->getLocalZOrder(), 3);
    engine::ListView* list = decoration->_listView;
    EXPECT_EQ(list->getParent(), sauces);
    EXPECT_EQ(list->getPosition(), Vec2(29, 20));
    EXPECT_EQ(list->getContentSize(), engine::Size(540, 107));
    EXPECT_EQ(list->getDirection(), engine::ListView::Direction::Horizontal);
    EXPECT_EQ(list->getItemsMargin(), 30.0f);

    press(decoration->next());
    // Halfway through the 0.3 s in which the old panel leaves. The scene still calls it the
    // current one, as the exchange comes after it has gone.
    advance(0.15);
    EXPECT_LT(sauces->getPositionY(), 173.0f) << "the old panel slides down first";
    EXPECT_LT(sauces->getOpacity(), 255) << "and fades";
    EXPECT_EQ(decoration->_listPanel, sauces);
    // 0.4 s after the press: the old panel has gone and the new one is on its way up.
    advance(0.25);
    engine::Sprite* toppings = decoration->_listPanel;
    ASSERT_NE(toppings, sauces);
    EXPECT_LT(toppings->getPositionY(), 173.0f) << "then the new one slides up";
    // 0.7 s after the press, when both slides are over.
    advance(0.3);
    EXPECT_EQ(toppings->getPosition(), Vec2(320, 173));
    EXPECT_EQ(sauces->getParent(), decoration) << "the old panel stays, out of sight";
    // A whole panel height below the bottom edge, so none of it shows.
    EXPECT_EQ(sauces->getPosition(), Vec2(320, -sauces->getContentSize().height));
    EXPECT_EQ(sauces->getOpacity(), 0);
}

// Back, next and reset wait for both panels; a tile acts whenever it is tapped.
TEST_F(DecorationSceneTest, WhileThePanelsSlideBackNextAndResetDoNothingButATileActs) {
    runDecoration();
    AppManager* app = AppManager::getInstance();
    // Leaves a topping in stage 2 and a stick in stage 3, so both stages hold changes before the
    // walk back.
    enterStage(2);
    tapTile(1);
    enterStage(3);
    tapTile(2);
    advance(kSwitchSeconds);
    ASSERT_EQ(app->getIcePopStickIndex(), 2);

    press(decoration->back());
    ASSERT_EQ(decoration->getStage(), 2);
    // Reset stands at full size, so a press on it that opens no dialog below is held back by the
    // sliding panels and not by a hidden button.
    ASSERT_EQ(decoration->reset()->getScale(), 1.0f) << "stickers placed: the stage has changed";
    engine::AudioPlayer::getInstance()->clearRecords();
    const struct {
        double atSeconds;
        std::function<void()> tapTile;
        std::function<bool()> tileActed;
    } moments[] = {
        // The stick panel still slides out.
        {0.1, [this] { tapTile(3); }, [app] { return app->getIcePopStickIndex() == 3; }},
        // The topping panel slides in.
        {0.5, [this] { tapTile(2); }, [this] { return decoration->_decorationWidgets.size() == 2; }},
    };
    double now = 0;
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.atSeconds);
        // The moments count from the switch, so this advances by the difference: 0.1 s first, then
        // 0.4 s to reach 0.5 s.
        advance(moment.atSeconds - now);
        now = moment.atSeconds;
        press(decoration->back());
        press(decoration->next());
        press(decoration->reset());
        EXPECT_EQ(decoration->getStage(), 2);
        EXPECT_EQ(testsupport::dialogsOn(decoration), 0);
        moment.tapTile();
        // At 0.1 s the stick panel is still the one on screen, so its tile changes the stick
        // although the stage is already 2.
        EXPECT_TRUE(moment.tileActed());
    }
    EXPECT_EQ(testsupport::countAudioCalls("effect"), 2) << "the two tiles' add.mp3 alone";

    // The same press on reset that did nothing at 0.1 s and 0.5 s now opens the dialog.
    advance(0.15);
    press(decoration->reset());
    EXPECT_EQ(testsupport::dialogsOn(decoration), 1) << "0.65 s after the switch";
}

// --- Stickers ----------------------------------------------------------------------------------

TEST_F(DecorationSceneTest, ANewStickerStandsInTheMiddleFreeToMoveWhereTheCaptureKeepsAllOfIt) {
    runDecoration();
    enterStage(2);
    tapTile(4);
    ASSERT_EQ(decoration->_decorationWidgets.size(), 1u);
    DecorationWidget* topping = decoration->_decorationWidgets[0];
    EXPECT_EQ(topping->getParent(), decoration->_decorationLayer);
    EXPECT_EQ(topping->getLocalZOrder(), 7);
    EXPECT_EQ(topping->getPosition(), kToppingAt);
    EXPECT_TRUE(topping->getEnable());
    EXPECT_TRUE(PictureFinder::shows(static_cast<engine::ImageView*>(topping->getChildren().front())->getImage(),
                                          "Toppings4.png"));

    // The pop's 420 x 520 around (320, 550), less the topping's 100 x 100: x 160-480, y 340-760.
    const struct {
        // The limits keep the topping's half size of 50 inside the pop's area: x from 110 + 50 =
        // 160 to 530 - 50 = 480, y from 290 + 50 = 340 to 810 - 50 = 760. The first drag asks for
        // x 320 - 400 = -80 and stops at 160.
        Vec2 by;
        Vec2 endsAt;
    } drags[] = {{{-400, 0}, {160, 480}}, {{0, 400}, {160, 760}}, {{400, 0}, {480, 760}}, {{0, -600}, {480, 340}}};
    for (const auto& row : drags) {
        // Each drag starts where the one before ended, so the touch lands on the middle of the
        // topping.
        const Vec2 from = topping->getPosition();
        testsupport::drag(from, from + row.by, 100);
        EXPECT_EQ(topping->getPosition(), row.endsAt);
    }
}

TEST_F(DecorationSceneTest, DeletingTheLastStickerHidesResetAndAResetRemovesEveryStickerQuietly) {
    runDecoration();
    enterStage(2);
    tapTile(1);
    tapTile(2);
    // Reset grows in over a moment, so its scale is read once it has settled.
    advance(0.6);
    ASSERT_EQ(decoration->reset()->getScale(), 1.0f);

    // The newer one takes the touch on their shared corner.
    DecorationWidget* older = decoration->_decorationWidgets[0];
    // Both toppings stand in the middle of the scene, so their delete corners lie on the same spot
    // and the second tap there reaches the one that is left.
    testsupport::tap(kDeleteCorner);
    advance(0.6);
    ASSERT_EQ(decoration->_decorationWidgets.size(), 1u);
    EXPECT_EQ(decoration->_decorationWidgets[0], older);
    EXPECT_EQ(decoration->reset()->getScale(), 1.0f) << "one is left";
    testsupport::tap(kDeleteCorner);
    advance(0.6);
    EXPECT_TRUE(decoration->_decorationWidgets.empty());
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f) << "the last one went";
    EXPECT_EQ(testsupport::countAudioCalls("effect delete.mp3"), 2);

    // One placed on an earlier visit, one now: a reset takes both, without a sound.
    tapTile(3);
    // Leaving and coming back makes the third topping one of an earlier visit before the fifth is
    // added.
    enterStage(3);
    enterStage(2);
    tapTile(5);
    advance(0.6);
    ASSERT_EQ(decoration->_decorationLayer->getChildren().size(), 6u) << "stick, pop, sauce, outline, two stickers";
    engine::AudioPlayer::getInstance()->clearRecords();
    answerReset("btn_yes.png");
    EXPECT_TRUE(decoration->_decorationWidgets.empty());
    // Counting the layer's children shows that the stickers have left the scene and not just the
    // list that tracks them.
    EXPECT_EQ(decoration->_decorationLayer->getChildren().size(), 4u);
    EXPECT_EQ(testsupport::countAudioCalls("effect delete.mp3"), 0);
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f);
    // Entering a stage works reset out anew from the stage's changes. Scale 0 after this round
    // trip shows that the changes themselves are gone, beyond the button having been hidden.
    enterStage(3);
    enterStage(2);
    EXPECT_EQ(decoration->reset()->getScale(), 0.0f) << "the stage is unchanged again";
}

// A topping tapped in the 0.3 s its panel slides out is placed in the stick stage: it stays put
// there and under the eating screen, and moves again in the topping stage.
TEST_F(DecorationSceneTest, AToppingTappedAsItsPanelSlidesOutStaysPutUntilTheToppingStageReturns) {
    runDecoration();
    enterStage(2);
    press(decoration->next());
    // Still inside the 0.3 s slide, so the tile can be tapped, but the stage has already moved on
    // to 3.
    advance(0.1);
    tapTile(6);
    ASSERT_EQ(decoration->_decorationWidgets.size(), 1u);
    DecorationWidget* topping = decoration->_decorationWidgets[0];
    // Turned off from the start, since the stage at the moment of placing is 3 and not 2.
    EXPECT_FALSE(topping->getEnable());
    advance(kSwitchSeconds);
    // The same drag moves the topping by 50 at the end of the test, so staying put here is down to
    // the stage and not to the gesture.
    testsupport::drag(kToppingAt, kToppingAt + Vec2(50, 0), 5);
    EXPECT_EQ(topping->getPosition(), kToppingAt);

    enterStage(4);
    press(decoration->next());
    advance(2.5);
    ASSERT_TRUE(eatingScreenShows());
    // Both touches are aimed at the topping and at its delete corner, in case touches reach
    // through the screen above.
    testsupport::drag(kToppingAt, kToppingAt + Vec2(50, 0), 5);
    testsupport::tap(kDeleteCorner);
    EXPECT_EQ(topping->getPosition(), kToppingAt) << "under the eating screen";
    EXPECT_EQ(decoration->_decorationWidgets.size(), 1u);

    backFromEating();
    // The way back passes stage 3 on purpose: entering the topping stage again is what turns the
    // sticker on.
    enterStage(3);
    enterStage(2);
    EXPECT_TRUE(topping->getEnable());
    testsupport::drag(kToppingAt, kToppingAt + Vec2(50, 0), 5);
    EXPECT_EQ(topping->getPosition(), kToppingAt + Vec2(50, 0));
}

// --- Reset against a running reveal or hide ----------------------------------------------------

// A stage entry sets reset at once; a grow or shrink still under way from the stage before must
// not carry it on.
TEST_F(DecorationSceneTest, AStageEntersWithResetAsItsOwnChangesSayWhateverResetWasDoing) {
    const struct {
        const char* what;
        std::function<void()> before;  // ends 0.1 s after reset started to move
        int entered;
        float resetScale;
    } rows[] = {
        {"a stick picked, then next to the wallpapers",
         [this] {
             enterStage(3);
             tapTile(2);
             advance(0.1);
             // Reset is growing towards 1 for the stick stage, while the wallpapers are unchanged
             // and need 0.
             press(decoration->next());
         },
         4, 0.0f},
        {"the last topping deleted, then next to a changed stick stage",
         [this] {
             // A stick is chosen first so that the stage entered at the end already holds a change
             // and needs reset at 1.
             enterStage(3);
             tapTile(2);
             enterStage(2);
             tapTile(1);
             advance(0.6);
             // Deletes the one topping, so reset starts to shrink towards 0 just before the stage
             // changes.
             testsupport::tap(kDeleteCorner);
             advance(0.1);
             press(decoration->next());
         },
         3, 1.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        runDecoration();
        row.before();
        EXPECT_EQ(decoration->getStage(), row.entered);
        // Read without a wait in between, since entering a stage sets the scale at once.
        EXPECT_EQ(decoration->reset()->getScale(), row.resetScale);
        // Longer than the 0.6 s given elsewhere for reset to settle, so an old grow or shrink that
        // still ran would show in the scale by now.
        advance(1.0);
        EXPECT_EQ(decoration->reset()->getScale(), row.resetScale) << "and it stays so";
    }
    // The wallpapers entered unchanged: the first choice still hides the floor.
    ASSERT_EQ(decoration->getStage(), 3);
    enterStage(4);
    tapTile(1);
    EXPECT_FALSE(decoration->_tableSprite->isVisible());
}

// --- The wallpaper stage -----------------------------------------------------------------------

TEST_F(DecorationSceneTest, WallpapersHideTheFloorFromTheFirstChoiceAndResetBringsBackWallpaperOne) {
    AppManager* app = AppManager::getInstance();
    // A value planted before the set-up, so that the 1 read afterwards must have been stored by
    // the set-up.
    app->setIcePopWallpaperIndex(7);
    runDecoration();
    ASSERT_EQ(app->getIcePopWallpaperIndex(), 1) << "the set-up stores the starting wallpaper";
    const struct {
        const char* action;
        std::function<void()> act;
        const char* backdrop;  // "" for the animated default
        bool floor;
        float resetScale;
        int stored;
    } rows[] = {
        {"enter", [this] { enterStage(4); }, "", true, 0, 1},
        {"choose 1", [this] { tapTile(1); }, "wallpaper1.png", false, 1, 1},
        {"enter again at 1", [this] {
             // Wallpaper 1 is the starting one, so on a new entry it counts as no change: the
             // floor returns and reset hides, although choosing it had hidden the floor.
             enterStage(3);
             enterStage(4);
         }, "wallpaper1.png", true, 0, 1},
        {"choose 5", [this] { tapTile(5); }, "wallpaper5.png", false, 1, 5},
        {"choose 3", [this] { tapTile(3); }, "wallpaper3.png", false, 1, 3},
        {"enter again at 3", [this] {
             // Any wallpaper but the first is a change that lasts: on a new entry the floor stays
             // hidden and reset shows.
             enterStage(3);
             enterStage(4);
         }, "wallpaper3.png", false, 1, 3},
        {"reset", [this] { answerReset("btn_yes.png"); }, "wallpaper1.png", true, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        row.act();
        advance(0.6);
        // Tests the first character, so the empty string selects the check for the animated
        // default.
        if (*row.backdrop) {
            EXPECT_TRUE(backdropShows(row.backdrop));
        } else {
            EXPECT_EQ(decoration->_bgLayer->getChildByTag(IcePopBgLayer::kCustomBgTag), nullptr);
        }
        EXPECT_EQ(decoration->_tableSprite->isVisible(), row.floor);
        EXPECT_EQ(decoration->reset()->getScale(), row.resetScale);
        EXPECT_EQ(app->getIcePopWallpaperIndex(), row.stored);
    }
}

// --- The capture -------------------------------------------------------------------------------

TEST_F(DecorationSceneTest, TheCaptureKeepsThePopWithItsToppingCentredWithoutStickFloorBackdropOrFrame) {
    runDecoration();
    AppManager* app = AppManager::getInstance();
    // The stick and the wallpaper are chosen before the topping, because the topping's frame shows
    // for two seconds after its last touch and has to be up at the capture.
    enterStage(3);
    tapTile(2);
    enterStage(4);
    tapTile(5);
    enterStage(2);
    tapTile(1);
    advance(0.2);
    engine::Node* frame = testsupport::imageViewShowing(decoration->_decorationWidgets[0], "frame.png");
    ASSERT_TRUE(frame && frame->isVisible()) << "the topping's frame is up";
    enterStage(3);
    enterStage(4);
    // Confirms that the two stage changes took less than those two seconds. Without the frame up,
    // its absence from the picture would prove nothing.
    ASSERT_TRUE(frame->isVisible()) << "up to two seconds after the last touch";
    engine::AudioPlayer::getInstance()->clearRecords();

    press(decoration->next());
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    // The stick is left out of the picture but must not stay hidden in the scene afterwards.
    EXPECT_TRUE(decoration->_stickSprite->isVisible()) << "shown again at once";
    engine::Sprite* eaten = app->getIcePopEatSprite();
    ASSERT_NE(eaten, nullptr);
    // The same 420 x 520 area that limits the stickers, so a topping at the limit is still whole
    // in the picture.
    EXPECT_EQ(eaten->getContentSize(), engine::Size(420, 520));

    const engine::RefPtr<engine::Image> picture = picturePixels(eaten);
    engine::RefPtr<engine::Image> toppingFile = testsupport::adopt(new engine::Image());
    ASSERT_TRUE(toppingFile->initWithFile("Toppings1.png"));
    // The middle of the 100 x 100 topping file, to be compared with the pixel where its middle
    // falls in the capture: 320 - 110 = 210 across and 810 - 480 = 330 down.
    const engine::Rgba topping = testsupport::pixelAt(*toppingFile, 50, 50);
    // The capture spans x 110-530 and y 290-810 of the screen: the topping's middle, at (320, 480),
    // is its pixel (210, 330) from the top; the pop shows around it.
    EXPECT_EQ(testsupport::pixelAt(*picture, 210, 330), topping);
    EXPECT_EQ(testsupport::pixelAt(*picture, 210, 100), kPopTopColor) << "upright";
    EXPECT_EQ(testsupport::pixelAt(*picture, 75, 35), kPopTopColor) << "the pop's own corner, where it was";
    EXPECT_EQ(testsupport::pixelAt(*picture, 344, 484), kPopColor);
    // Off the pop everything is clear: no stick below it (columns 185-235), no table, no wallpaper.
    const struct {
        int x, yFromTop;
    } clear[] = {{210, 510}, {190, 495}, {230, 519}, {5, 5}, {415, 515}, {60, 260}};
    // Alpha 0 means nothing was drawn there. Pixel (210, 510) is the screen's (320, 300), inside
    // the stick's columns, so a stick left in the picture would show up at that point.
    for (const auto& point : clear) {
        EXPECT_EQ(testsupport::pixelAt(*picture, point.x, point.yFromTop).a, 0) << point.x << ", " << point.yFromTop;
    }
    // Nothing of the frame or its corner buttons.
    for (const char* piece : {"frame.png", "btn_delete.png", "btn_scale.png"}) {
        SCOPED_TRACE(piece);
        engine::RefPtr<engine::Image> file = testsupport::adopt(new engine::Image());
        ASSERT_TRUE(file->initWithFile(piece));
        const engine::Rgba colour = testsupport::pixelAt(*file, file->getWidth() / 2, 2);
        // The sample has to be opaque, as a clear one could match the empty parts of the capture
        // and make the search below meaningless.
        ASSERT_EQ(colour.a, 255);
        // Searches the whole picture with a small tolerance, so a trace of the piece counts
        // wherever it lies and even if its colour is slightly off.
        EXPECT_EQ(testsupport::countPixels(*picture, [colour](const engine::Rgba& p) { return testsupport::near(p, colour, 2); }),
                  0);
    }
}

TEST_F(DecorationSceneTest, TheEatingScreenGetsThePopAndTheSceneStaysBusyUntilItShowsAgain) {
    runDecoration();
    AppManager* app = AppManager::getInstance();
    enterStage(4);
    press(decoration->next());
    // The reference keeps the first picture alive. Its address cannot be reused by the second one,
    // and its count can still be read at the end.
    const engine::RefPtr<engine::Sprite> first(app->getIcePopEatSprite());
    ASSERT_NE(first, nullptr);
    testsupport::step();
    ASSERT_TRUE(eatingScreenShows());
    auto* eat = static_cast<EatScene*>(manager()->getRunningScene()->getChildren().front());
    bool popEaten = false;
    // The pop is recognised by its component named "eat". One child that has it is enough,
    // whatever its place among the children.
    for (engine::Node* child : eat->getChildren()) popEaten |= child->getComponent("eat") != nullptr;
    EXPECT_TRUE(popEaten);
    EXPECT_EQ(manager()->getSceneStack().size(), 2u) << "pushed over the decoration";
    EXPECT_TRUE(manager()->isTransitionRunning());
    advance(0.5);
    EXPECT_FALSE(manager()->isTransitionRunning()) << "a fade of 0.5 s";

    // With the 0.5 s above this makes 2.5 s under the eating screen, so the busy flag is not
    // merely left over from the fade.
    advance(2.0);
    EXPECT_TRUE(decoration->_isBusy) << "still busy under the eating screen";
    backFromEating();
    // The very same scene comes back, as it was waiting on the stack and is not built again.
    EXPECT_EQ(manager()->getRunningScene(), decoration->getParent());
    EXPECT_FALSE(decoration->_isBusy);
    EXPECT_EQ(decoration->getStage(), 4);

    // Captured again: the first picture is let go.
    press(decoration->next());
    // A new capture makes a new sprite and does not redraw the old one.
    EXPECT_NE(app->getIcePopEatSprite(), first.get());
    // A count of 1 shows that neither AppManager nor the eating screen that was left still holds
    // the first picture.
    EXPECT_EQ(first->getReferenceCount(), 1u) << "held by this test alone";
}

}  // namespace
