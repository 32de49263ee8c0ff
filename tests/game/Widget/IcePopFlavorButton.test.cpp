#include "Widget/IcePopFlavorButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"

namespace {

using engine::ImageView;

class IcePopFlavorButtonTest : public testsupport::GameSceneFixture {
protected:
    // A button of the lists as the choosers make it.
    static IcePopFlavorButton* makeButton() {
        return BaseButton::create<IcePopFlavorButton>("flavor_frame.png", "flavor_frame.png", "");
    }
    // The button's picture at that z: the glow at 1, the icon at 2; null when there is none.
    static ImageView* pieceAt(const IcePopFlavorButton* button, int zOrder) {
        ImageView* found = nullptr;
        for (engine::Node* child : button->getChildren()) {
            if (child->getLocalZOrder() == zOrder) found = dynamic_cast<ImageView*>(child);
        }
        return found;
    }
};

// Each step on one button, and how it looks after it: its pieces, whether it takes touches,
// whether the glow shows and which icon picture shows.
TEST_F(IcePopFlavorButtonTest, TheStylesSwitchTheIconTheGlowAndTheTouchesOnlyOnceSetUp) {
    IcePopFlavorButton* button = makeButton();
    ASSERT_NE(button, nullptr);
    const struct {
        const char* step;
        std::function<void()> act;
        std::size_t pieces;
        bool enabled;
        bool glowShows;
        const char* icon;  // null: no icon picture
    } steps[] = {
        {"a style before the set-up", [&] { button->changeToSelectStyle(); }, 0, true, false, nullptr},
        {"set up, no style yet", [&] { button->setup("icon_fruit2.png", "icon_fruit_2.png"); }, 2, true, true, nullptr},
        {"unselected", [&] { button->changeToUnSelectStyle(); }, 2, true, false, "icon_fruit2.png"},
        {"selected", [&] { button->changeToSelectStyle(); }, 2, false, true, "icon_fruit_2.png"},
        {"set up again", [&] { button->setup("icon_fruit7.png", "icon_fruit_7.png"); }, 2, false, true,
         "icon_fruit_2.png"},
        {"unselected again", [&] { button->changeToUnSelectStyle(); }, 2, true, false, "icon_fruit7.png"},
    };
    for (const auto& row : steps) {
        SCOPED_TRACE(row.step);
        row.act();
        ASSERT_EQ(button->getChildrenCount(), row.pieces);
        EXPECT_EQ(button->isEnabled(), row.enabled);
        if (row.pieces == 0) continue;
        ImageView* glow = pieceAt(button, 1);
        ImageView* icon = pieceAt(button, 2);
        ASSERT_NE(glow, nullptr);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(engine::PictureFinder::shows(glow->getImage(), "projection.png"));
        EXPECT_EQ(glow->isVisible(), row.glowShows);
        EXPECT_EQ(glow->getPosition(), engine::Vec2(60, 67.5)) << "at the centre of the 120 x 135 frame";
        EXPECT_EQ(icon->getPosition(), engine::Vec2(60, 67.5));
        if (row.icon) {
            EXPECT_TRUE(engine::PictureFinder::shows(icon->getImage(), row.icon));
        } else {
            EXPECT_EQ(icon->getImage()->getTexture(), nullptr);
        }
    }
}

}  // namespace
