/*
 * Builds picture buttons in the fixture's scene and checks their size, the picture shown in each
 * tested state, drawing order, fading and touch handling. The tests drive a button through
 * setters, actions or simulated touches, then look at its properties, at pixels of a rendered
 * frame, or at the journal of touch events. Coordinates count from the lower-left corner, and the
 * expected numbers rest on three flat squares: green.png of 10 x 10, red.png of 20 x 20 and
 * blue.png of 30 x 30. A button is anchored at its centre, so a blue one at (40, 40) covers 25..55
 * both ways.
 */
#include "engine/widgets/ImageButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/Sprite.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"
#include "support/TouchInput.h"
#include "WidgetTest.h"

namespace {

using engine::ImageButton;
using engine::PlatformInput;
using engine::Rgba;
using engine::Size;
using engine::Vec2;
using testsupport::pixelAtFromBottom;
using Lines = std::vector<std::string>;

using ImageButtonTest = PictureWidgetTest;

TEST_F(ImageButtonTest, TheBoxIsTheNormalPicturesAndMissingPicturesAreQuietlyLeftOut) {
    struct Case {
        const char* what;
        // A factory, so the button is created inside the loop and not while the table is being
        // built.
        std::function<ImageButton*()> make;
        Size size;
    } cases[] = {
        {"no pictures", [] { return ImageButton::create(); }, {0, 0}},
        {"normal only", [] { return ImageButton::create("red.png"); }, {20, 20}},
        {"all three", [] { return ImageButton::create("red.png", "green.png", "blue.png"); }, {20, 20}},
        {"a missing normal picture", [] { return ImageButton::create("no such.png", "green.png"); }, {0, 0}},
        {"missing selected and disabled pictures",
         [] { return ImageButton::create("blue.png", "no such.png", "none either.png"); },
         {30, 30}},
    };
    for (const Case& c : cases) {
        ImageButton* button = c.make();
        ASSERT_NE(button, nullptr) << c.what;
        EXPECT_EQ(button->getContentSize(), c.size) << c.what;
        EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f)) << c.what;
        EXPECT_TRUE(button->isTouchEnabled()) << c.what;
        EXPECT_TRUE(button->isCascadeOpacityEnabled()) << c.what;
    }
    // The message calls front() on what may be an empty list, but gtest evaluates it only when the
    // check fails, and then there is at least one record.
    EXPECT_TRUE(log.records().empty()) << log.records().front().text;
}

TEST_F(ImageButtonTest, ANewNormalPictureBringsItsSize) {
    // An empty corner slot gets its picture later.
    ImageButton* slot = ImageButton::create();
    slot->setPosition(40, 40);
    scene->addChild(slot);
    slot->setNormalImage("blue.png");
    EXPECT_EQ(slot->getContentSize(), Size(30, 30));
    slot->setNormalImage("green.png");
    EXPECT_EQ(slot->getContentSize(), Size(10, 10));
    EXPECT_EQ(pixelAtFromBottom(*frame(), 40, 40), kGreen);
    // The blue picture covered 25..55 and the green one covers 35..45, so x = 50 is black only if
    // the old picture is really gone.
    EXPECT_EQ(pixelAtFromBottom(*frame(), 50, 40), kBlack);
    slot->setNormalImage("no such.png");
    // A missing picture does not leave the previous one in place: the size falls to zero and the
    // green pixel disappears.
    EXPECT_EQ(slot->getContentSize(), Size(0, 0));
    EXPECT_EQ(pixelAtFromBottom(*frame(), 40, 40), kBlack);
    EXPECT_TRUE(log.records().empty());
}

TEST_F(ImageButtonTest, ShowsTheSelectedPictureWhileHeldAndTheDisabledOneWhileDisabled) {
    // The button stands at (40, 40) with a 20 x 20 red normal picture; (32, 40) lies on the
    // normal picture but outside the 10 x 10 green selected one, which is centred.
    struct Case {
        const char* what;
        std::string selected, disabled;
        std::function<void(ImageButton*)> act;
        // Colours expected at (40, 40) and (32, 40). Red spans 30..50 and covers both points.
        // While held, the side must be black and not red, which proves that the selected picture
        // replaces the normal one instead of lying over it.
        Rgba centre, side;
    } cases[] = {
        {"at rest", "green.png", "blue.png", [](ImageButton*) {}, kRed, kRed},
        {"held", "green.png", "", [](ImageButton*) { PlatformInput::touchBegan(0, {40, 40}); }, kGreen, kBlack},
        {"held, finger moved off",
         "green.png",
         "",
         [](ImageButton*) {
             PlatformInput::touchBegan(0, {40, 40});
             PlatformInput::touchMoved(0, {70, 70});
         },
         kRed, kRed},
        {"released", "green.png", "", [](ImageButton*) { testsupport::tap({40, 40}); }, kRed, kRed},
        {"held without a selected picture", "", "",
         [](ImageButton*) { PlatformInput::touchBegan(0, {40, 40}); }, kRed, kRed},
        {"disabled", "green.png", "blue.png", [](ImageButton* b) { b->setEnabled(false); }, kBlue, kBlue},
        {"disabled without a disabled picture", "green.png", "",
         [](ImageButton* b) { b->setEnabled(false); }, kRed, kRed},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        ImageButton* button = ImageButton::create("red.png", c.selected, c.disabled);
        button->setPosition(40, 40);
        scene->addChild(button);
        // The state change comes after the button is placed and added to the scene, because the
        // simulated touches have to find it at (40, 40).
        c.act(button);
        auto shot = frame();
        EXPECT_EQ(pixelAtFromBottom(*shot, 40, 40), c.centre) << c.what;
        EXPECT_EQ(pixelAtFromBottom(*shot, 32, 40), c.side) << c.what;
        // The held cases never lift finger 0, so the input is reset before another case puts the
        // same finger down.
        PlatformInput::reset();
    }
}

TEST_F(ImageButtonTest, ThePicturesAreDrawnBeforeEveryChildAndChildrenSitInTheLowerLeftSpace) {
    ImageButton* button = ImageButton::create("blue.png");
    button->setPosition(40, 40);  // covers 25..55
    scene->addChild(button);
    engine::Sprite* behind = engine::Sprite::create("green.png");
    behind->setAnchorPoint(Vec2::ZERO);
    // A negative order would normally put a child behind its parent's own drawing. Here the child
    // must still show over the button's picture.
    button->addChild(behind, -1);  // the button's lower-left corner: 25..35
    engine::Sprite* mark = engine::Sprite::create("red.png");
    mark->setPosition(30, 30);  // centred on the upper-right corner: 45..65
    button->addChild(mark, 0);
    auto shot = frame();
    // Both the blue picture (25..55) and the green child (25..35) cover this point, so green
    // proves that the picture was drawn first.
    EXPECT_EQ(pixelAtFromBottom(*shot, 27, 27), kGreen);
    EXPECT_EQ(pixelAtFromBottom(*shot, 40, 40), kBlue);
    EXPECT_EQ(pixelAtFromBottom(*shot, 50, 50), kRed);
    // Outside the button's box but inside the mark's 45..65: a button does not cut its children.
    EXPECT_EQ(pixelAtFromBottom(*shot, 60, 60), kRed);
}

TEST_F(ImageButtonTest, FadingTheButtonFadesItsPicturesAndChildren) {
    ImageButton* button = ImageButton::create("blue.png");
    button->setPosition(40, 40);
    scene->addChild(button);
    engine::Sprite* child = engine::Sprite::create("red.png");
    // In the button's space (15, 15) is the centre of the 30 x 30 box, so the child covers 30..50
    // in the scene and x = 28 shows the button's own picture alone.
    child->setPosition(15, 15);
    button->addChild(child);
    button->runAction(engine::Sequence::create({engine::FadeOut::create(0), engine::FadeIn::create(0.3f)}));
    auto hidden = frame();
    EXPECT_EQ(pixelAtFromBottom(*hidden, 40, 40), kBlack);
    EXPECT_EQ(pixelAtFromBottom(*hidden, 28, 40), kBlack);
    // Half of the 0.3 second fade gives a blue near 128 over black. The band of 100 to 160 leaves
    // room for the fade being a frame early or late.
    testsupport::advance(0.15);
    const Rgba halfway = pixelAtFromBottom(*frame(), 28, 40);
    EXPECT_GT(halfway.b, 100);
    EXPECT_LT(halfway.b, 160);
    testsupport::advance(0.2);
    auto shown = frame();
    EXPECT_EQ(pixelAtFromBottom(*shown, 40, 40), kRed);
    EXPECT_EQ(pixelAtFromBottom(*shown, 28, 40), kBlue);
}

TEST_F(ImageButtonTest, AButtonAnswersTouchesOnItsPictureOnlyAndSwallowsThem) {
    ImageButton* under = ImageButton::create("blue.png");
    under->setPosition(40, 40);
    record(under, "under");
    scene->addChild(under);
    ImageButton* over = ImageButton::create("green.png");
    over->setPosition(40, 40);
    record(over, "over");
    // Added last, so it lies on top and is offered touches first.
    scene->addChild(over);
    testsupport::tap({40, 40});
    // Outside the green 35..45 but inside the blue 25..55, so this tap falls through to the lower
    // button. The first tap hits both and must reach the upper one alone; the third, at (60, 60),
    // misses both and leaves no entry.
    testsupport::tap({52, 52});
    testsupport::tap({60, 60});
    EXPECT_EQ(journal.entries(), (Lines{"over Began", "over Ended", "under Began", "under Ended"}));
}

}  // namespace
