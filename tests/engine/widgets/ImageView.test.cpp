/*
 * Checks that an image view takes its size from its picture, falls back to zero size when the
 * picture is missing, and does not take touches. The second test stacks a button and a
 * half-transparent view on a tile, then reads the blended pixels and the touch journal.
 */
#include "engine/widgets/ImageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/ImageButton.h"
#include "support/Pixels.h"
#include "support/TouchInput.h"
#include "WidgetTest.h"

namespace {

using engine::ImageButton;
using engine::ImageView;
using engine::Size;
using testsupport::pixelAtFromBottom;
using Lines = std::vector<std::string>;

using ImageViewTest = PictureWidgetTest;

TEST_F(ImageViewTest, TheSizeFollowsThePictureAndMissingPicturesAreQuietlyLeftOut) {
    ImageView* empty = ImageView::create();
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_FALSE(empty->isTouchEnabled());
    ImageView* view = ImageView::create("blue.png");
    EXPECT_EQ(view->getContentSize(), Size(30, 30));
    view->setImage("green.png");
    EXPECT_EQ(view->getContentSize(), Size(10, 10));
    EXPECT_EQ(ImageView::create("no such.png")->getContentSize(), Size(0, 0));
    // Replacing a good picture with a missing one clears the size as well, just as creating a view
    // with a missing one does.
    view->setImage("no such.png");
    EXPECT_EQ(view->getContentSize(), Size(0, 0));
    EXPECT_TRUE(log.records().empty());
}

TEST_F(ImageViewTest, ATileShowsItsPictureUnderItsButtonAndLetsTouchesThrough) {
    // A decoration tile: the picture, a button at its centre, and an image view laid over it all.
    ImageView* tile = ImageView::create("blue.png");
    tile->setPosition(40, 40);
    scene->addChild(tile);
    ImageButton* button = ImageButton::create("green.png");
    button->setPosition(15, 15);
    record(button, "icon");
    tile->addChild(button, 1);
    ImageView* ice = ImageView::create("red.png");
    ice->setPosition(15, 15);
    ice->setOpacity(128);
    tile->addChild(ice, 3);

    auto shot = frame();
    // Red at opacity 128 over green gives 255 * 128 / 255 = 128 red and 127 green; the tolerance
    // of 2 absorbs rounding.
    EXPECT_TRUE(testsupport::near(pixelAtFromBottom(*shot, 40, 40), engine::Rgba(128, 127, 0, 255), 2))
        << testing::PrintToString(pixelAtFromBottom(*shot, 40, 40));
    EXPECT_EQ(pixelAtFromBottom(*shot, 27, 27), kBlue);
    // The red view lies above the button, yet the button gets the tap because image views have
    // touch off by default.
    testsupport::tap({40, 40});
    EXPECT_EQ(journal.entries(), (Lines{"icon Began", "icon Ended"}));
}

}  // namespace
