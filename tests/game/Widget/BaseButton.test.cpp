/*
 * Shows that BaseButton::create passes its picture names and texture source on to the object's own
 * set-up, which the fixture's journal records, and hands back a working engine button that holds
 * one reference.
 */
#include "Widget/BaseButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/Widget/WidgetBaseFixture.h"

namespace {

using Lines = std::vector<std::string>;
using TextureSource = engine::Widget::TextureSource;

class BaseButtonTest : public testsupport::WidgetBaseFixture {};

TEST_F(BaseButtonTest, CreateSetsTheButtonUpWithItsFourArguments) {
    StatefulButton* button =
        BaseButton::create<StatefulButton>("btn_yes.png", "btn_no.png", "btn_next.png", TextureSource::Local);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(journal.entries(), Lines{"set up with btn_yes.png, btn_no.png, btn_next.png, plain files"});
    // It is the engine's button underneath: the normal picture shows, at its size.
    engine::Texture2D* normal = engine::TextureCache::getInstance()->find("btn_yes.png");
    ASSERT_NE(normal, nullptr);
    // The comparison is by pointer, so the shown picture must use the very texture the cache
    // holds, not an equal copy.
    EXPECT_EQ(button->getShownImage()->getTexture(), normal);
    EXPECT_EQ(button->getContentSize(), button->getShownImage()->getContentSize());
    EXPECT_EQ(button->getReferenceCount(), 1u) << "handed out for deferred release";
}

TEST_F(BaseButtonTest, OnlyTheNormalPictureIsNeeded) {
    StatefulButton* button = BaseButton::create<StatefulButton>("btn_yes.png");
    ASSERT_NE(button, nullptr);
    // The pictures left out arrive as empty names, hence nothing between the commas, and the
    // source falls back to plain files.
    EXPECT_EQ(journal.entries(), Lines{"set up with btn_yes.png, , , plain files"});
}

}  // namespace
