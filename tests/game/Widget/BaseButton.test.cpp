#include "Widget/BaseButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/GameSceneFixture.h"

namespace {

using Lines = std::vector<std::string>;
using TextureSource = engine::Widget::TextureSource;

testsupport::Journal* s_journal = nullptr;

// A button with state of its own, set up after the base as the game's buttons are; it writes
// down the pictures it was given.
class StatefulButton : public BaseButton {
public:
    static bool s_failSetUp;

    ~StatefulButton() override { s_journal->add("destroyed"); }
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              TextureSource source) override {
        if (!BaseButton::init(normal, selected, disabled, source)) return false;
        s_journal->add("set up with " + normal + ", " + selected + ", " + disabled +
                       (source == TextureSource::Local ? ", plain files" : ", elsewhere"));
        return !s_failSetUp;
    }

};

bool StatefulButton::s_failSetUp = false;

class BaseButtonTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        s_journal = &journal;
        StatefulButton::s_failSetUp = false;
    }
};

TEST_F(BaseButtonTest, CreateSetsTheButtonUpWithItsFourArguments) {
    StatefulButton* button =
        BaseButton::create<StatefulButton>("btn_yes.png", "btn_no.png", "btn_next.png", TextureSource::Local);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(journal.entries(), Lines{"set up with btn_yes.png, btn_no.png, btn_next.png, plain files"});
    // It is the engine's button underneath: the normal picture shows, at its size.
    engine::Texture2D* normal = engine::TextureCache::getInstance()->find("btn_yes.png");
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(button->getShownImage()->getTexture(), normal);
    EXPECT_EQ(button->getContentSize(), button->getShownImage()->getContentSize());
    EXPECT_EQ(button->getReferenceCount(), 1u) << "handed out for deferred release";
}

TEST_F(BaseButtonTest, OnlyTheNormalPictureIsNeeded) {
    StatefulButton* button = BaseButton::create<StatefulButton>("btn_yes.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(journal.entries(), Lines{"set up with btn_yes.png, , , plain files"});
}

TEST_F(BaseButtonTest, AFailedSetUpGivesNoneAndDestroysTheHalfMadeButton) {
    StatefulButton::s_failSetUp = true;
    EXPECT_EQ(BaseButton::create<StatefulButton>("btn_yes.png", "", "", TextureSource::Local), nullptr);
    EXPECT_EQ(journal.entries(), (Lines{"set up with btn_yes.png, , , plain files", "destroyed"}));
}

}  // namespace
