/*
 * Checks which pieces a mould button holds at each stage of its life. Creating it gives just the
 * frame, and setup then adds a clip and an icon as children and keeps the mould's file name. The
 * tests inspect the button straight after each call, without putting it into a scene or advancing
 * the clock.
 */
#include "Widget/IcePopCupButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"

namespace {

using engine::ImageView;
using engine::Vec2;

class IcePopCupButtonTest : public testsupport::GameSceneFixture {
protected:
    // A mould button as the chooser makes it: the 150 x 170 frame, pressed or not.
    static IcePopCupButton* makeButton() {
        return BaseButton::create<IcePopCupButton>("model_frame2.png", "model_frame2.png", "");
    }
    // A missing view counts as not showing the picture, so a null clip or icon fails the
    // expectation instead of crashing the test.
    static bool shows(const ImageView* view, const std::string& picture) {
        return view && engine::PictureFinder::shows(view->getImage(), picture);
    }
};

TEST_F(IcePopCupButtonTest, ANewButtonHasNoMouldYet) {
    IcePopCupButton* button = makeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(150, 170));
    EXPECT_EQ(button->getCupIcon(), nullptr);
    EXPECT_EQ(button->getClip(), nullptr);
    EXPECT_EQ(button->getCupSprite(), nullptr);
    EXPECT_EQ(button->getCupFile(), "");
    // The frame pictures do not count as children, so after setup the count covers the clip and
    // the icon alone.
    EXPECT_EQ(button->getChildrenCount(), 0u);
}

TEST_F(IcePopCupButtonTest, SetupHangsTheClipAboveTheTopEdgeAndTheIconInTheMiddle) {
    IcePopCupButton* button = makeButton();
    button->setup("clip_2.png", "icon_mould2.png", "model_2.png");

    EXPECT_EQ(button->getCupFile(), "model_2.png");
    ImageView* clip = button->getClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(shows(clip, "clip_2.png"));
    EXPECT_EQ(clip->getParent(), button);
    // Half the frame's width of 150 gives x 75, and y 175 is 5 above its top edge at 170. The
    // icon's (75, 85) is half of both sides.
    EXPECT_EQ(clip->getPosition(), Vec2(75, 175));
    EXPECT_EQ(clip->getLocalZOrder(), 10);
    ImageView* icon = button->getCupIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(shows(icon, "icon_mould2.png"));
    EXPECT_EQ(icon->getParent(), button);
    EXPECT_EQ(icon->getPosition(), Vec2(75, 85));
    EXPECT_EQ(icon->getLocalZOrder(), 10);
    EXPECT_EQ(button->getCupSprite(), nullptr) << "the flying mould comes with a choice";
}

TEST_F(IcePopCupButtonTest, ASecondSetupReplacesTheClipAndTheIcon) {
    IcePopCupButton* button = makeButton();
    button->setup("clip_2.png", "icon_mould2.png", "model_2.png");
    button->setup("clip_1.png", "icon_mould6.png", "model_6.png");

    // Checked before the getters, which would name the new pieces even if the old ones were still
    // attached.
    ASSERT_EQ(button->getChildrenCount(), 2u) << "one clip, one icon";
    EXPECT_TRUE(shows(button->getClip(), "clip_1.png"));
    EXPECT_TRUE(shows(button->getCupIcon(), "icon_mould6.png"));
    EXPECT_EQ(button->getCupFile(), "model_6.png");
}

}  // namespace
