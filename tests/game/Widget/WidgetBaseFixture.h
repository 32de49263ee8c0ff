#pragma once

#include <string>

#include "Widget/BaseButton.h"
#include "Widget/BaseNode.h"
#include "Widget/BaseSprite.h"
#include "game/GameSceneFixture.h"
#include "support/Journal.h"

namespace testsupport {

// The base of the widget-base tests: the game's own set-up (GameSceneFixture), and one game
// object per base that writes into the case's journal when it is set up and destroyed, and
// whose own set-up fails while `failSetUp` is true. Both are cleared when the case ends.
class WidgetBaseFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        s_journal = &journal;
    }
    void TearDown() override {
        // The engine's reset lets the last objects go, and they write into the journal as they do.
        GameSceneFixture::TearDown();
        s_journal = nullptr;
        s_failSetUp = false;
    }

    // The journal of the running case; null between cases.
    static inline Journal* s_journal = nullptr;
    // Makes the next set-ups of the three objects below fail after the base's.
    static inline bool s_failSetUp = false;

public:
    // A game object made of a part of its own, set up after the base as the game's objects are.
    class TwoPartObject : public BaseNode {
    public:
        ~TwoPartObject() override { s_journal->add("destroyed"); }
        bool init() override {
            if (!BaseNode::init()) return false;
            s_journal->add("set up");
            if (s_failSetUp) return false;
            addChild(engine::Node::create());
            return true;
        }
    };

    // A button with state of its own, set up after the base; it writes down the pictures it was given.
    class StatefulButton : public BaseButton {
    public:
        ~StatefulButton() override { s_journal->add("destroyed"); }
        bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
                  TextureSource source) override {
            if (!BaseButton::init(normal, selected, disabled, source)) return false;
            s_journal->add("set up with " + normal + ", " + selected + ", " + disabled +
                           (source == TextureSource::Local ? ", plain files" : ", elsewhere"));
            return !s_failSetUp;
        }
    };

    // A sprite of the game, as the hand hint is one.
    class HintSprite : public BaseSprite {
    public:
        ~HintSprite() override { s_journal->add("destroyed"); }
        bool initWithFile(const std::string& file) override {
            if (!BaseSprite::initWithFile(file)) return false;
            s_journal->add("set up with " + file);
            return !s_failSetUp;
        }
    };
};

}  // namespace testsupport
