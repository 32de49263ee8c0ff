/*
 * Covers making a sprite from a picture file and the two values it keeps for its user, the
 * original position and the touched-in flag. Creation is judged from three sides: the pointer
 * returned, the lines the log captured and the fixture's journal of set-ups and destructions.
 */
#include "Widget/BaseSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "game/Widget/WidgetBaseFixture.h"

namespace {

using engine::Vec2;
using Lines = std::vector<std::string>;

class BaseSpriteTest : public testsupport::WidgetBaseFixture {
protected:
    // How many captured log lines contain `fragment`.
    int linesWith(const std::string& fragment) const {
        int lines = 0;
        // The comparison yields a bool, which adds 1 for a record that contains the fragment and 0
        // otherwise; a record with two hits still counts once.
        for (const engine::LogRecord& record : log.records()) lines += record.text.find(fragment) != std::string::npos;
        return lines;
    }
};

TEST_F(BaseSpriteTest, CreateShowsThePictureOrGivesNone) {
    const struct {
        const char* what;
        const char* file;
        bool made;
        // A missing file fails without an assertion, while an empty name also logs one; either way
        // no sprite comes back.
        int assertions;
    } cases[] = {
        {"a picture of the game", "btn_yes.png", true, 0},
        {"a file that is not there", "no-such-hand.png", false, 0},
        {"an empty name", "", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Log and journal are both emptied for each case, so the counts below belong to this case
        // alone.
        engine::LogSink::clear();
        journal.clear();
        HintSprite* sprite = BaseSprite::create<HintSprite>(c.file);
        EXPECT_EQ(sprite != nullptr, c.made);
        EXPECT_EQ(linesWith("Assert failed: Invalid filename for sprite"), c.assertions);
        EXPECT_EQ(linesWith("BaseSprite.cpp function:initWithFile line:"), c.assertions);
        if (sprite) {
            EXPECT_EQ(sprite->getTexture(), engine::TextureCache::getInstance()->find(c.file));
            EXPECT_EQ(sprite->getContentSize(), sprite->getTexture()->getContentSize());
            EXPECT_EQ(journal.entries(), Lines{std::string("set up with ") + c.file});
        } else {
            // No set-up entry precedes it: the picture fails before the object's own set-up is
            // reached.
            EXPECT_EQ(journal.entries(), Lines{"destroyed"}) << "the half-made sprite goes at once";
        }
    }
}

TEST_F(BaseSpriteTest, ANewSpriteStartsAtTheOriginUntouchedAndKeepsWhatItIsTold) {
    HintSprite* sprite = BaseSprite::create<HintSprite>("btn_yes.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getOriginalPosition(), Vec2(0, 0));
    EXPECT_FALSE(sprite->getIsTouchedIn());

    sprite->setPosition(300, 200);
    EXPECT_EQ(sprite->getOriginalPosition(), Vec2(0, 0)) << "moving it is not where it belongs";
    sprite->setOriginalPosition({120, 480});
    sprite->setIsTouchedIn(true);
    EXPECT_EQ(sprite->getOriginalPosition(), Vec2(120, 480));
    EXPECT_TRUE(sprite->getIsTouchedIn());
}

}  // namespace
