/*
 * Opens the question dialog on a running scene through the static showWithMessage, taps it with
 * synthetic touches and judges it by its node tree, its callbacks, its sounds and the touches that
 * still reach the scene below. The fixture's answers write into journal, while ListeningScene
 * counts its touches in s_sceneTouches. Tests step or advance the frame clock to move through the
 * opening bounce and the closing shrink. A dialog must be open before the mask, board, label or
 * button helpers are used, because they start from dialog().
 */
#include "Layer/DialogLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scene/BaseScene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/TouchListener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "game/DialogLookup.h"
#include "game/GameSceneFixture.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::PlatformInput;
using engine::Vec2;
using testsupport::centreOf;
using Lines = std::vector<std::string>;

// Shared by every ListeningScene, since the tests hold the scene only as a BaseScene. TearDown
// sets it back to 0, so the counts expected below are totals for one test or one restarted row.
int s_sceneTouches = 0;

// A scene of the game with its own touch listener on, counting what reaches it.
class ListeningScene : public BaseScene {
public:
    bool init() override {
        if (!BaseScene::init()) return false;
        setTouchEnable(true);
        return true;
    }
    bool dispatchTouchBegan(engine::Touch*, engine::Event*) override {
        ++s_sceneTouches;
        return true;
    }
};

// The dialog opens on a running scene of the game, with the game's pictures and font.
class DialogLayerTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        engine::Scene* scene = BaseScene::createScene<ListeningScene>(false);
        runScene(scene);
        // The scene holds the ListeningScene as its first child. The cast is unchecked, so this
        // relies on createScene putting nothing ahead of it.
        container = static_cast<BaseScene*>(scene->getChildren().front());
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        // Cleared after the base has torn down, so that no touch counted up to then leaks into the
        // next test or row.
        s_sceneTouches = 0;
    }
    // Back to a fresh scene, for tables that open a dialog per row.
    void restart() {
        TearDown();
        // The fixture object itself lives on through a restart, so the answers of the row before
        // have to be dropped by hand.
        journal.clear();
        SetUp();
    }

    // Opens the reset question with answers that write into the journal.
    void open(bool closeAnimated) {
        // The yes answer comes before the no answer in the argument list. Both capture the
        // fixture, which outlives the dialogs opened here.
        DialogLayer::showWithMessage(
            "Do you want to\n reset?", [this] { journal.add("yes"); }, [this] { journal.add("no"); }, container,
            closeAnimated);
    }

    // The dialog on the container, or null.
    DialogLayer* dialog() const { return testsupport::dialogOn(container); }
    // Dereferences dialog() unchecked and casts its first child, so call it only while a dialog is
    // open.
    engine::ColorLayer* mask() const { return static_cast<engine::ColorLayer*>(dialog()->getChildren().at(0)); }
    engine::Sprite* board() const { return testsupport::boardOf(dialog()); }
    engine::Label* label() const { return testsupport::messageLabelOf(dialog()); }
    // The board's button showing that picture.
    engine::ImageButton* button(const std::string& picture) const {
        return testsupport::answerButtonOf(dialog(), picture);
    }
    // A tap on the centre of the board's button, with no frame in between.
    void press(const std::string& picture) { testsupport::tap(centreOf(button(picture))); }

    // Belongs to the running scene and is replaced by each SetUp, so a copy taken before restart()
    // is stale afterwards.
    BaseScene* container = nullptr;
};

// Follows the nesting from the outside in: the dialog holds only the mask, the mask holds only the
// board, and the message and buttons are found from there. The ASSERTs guard the pointers and
// children that the next checks dereference.
TEST_F(DialogLayerTest, LaysOutTheMaskTheBoardTheMessageAndTwoButtons) {
    open(true);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getLocalZOrder(), 100);
    ASSERT_EQ(dialog()->getChildrenCount(), 1u);
    EXPECT_EQ(mask()->getLocalZOrder(), 1);
    EXPECT_EQ(mask()->getOpacity(), 200);
    EXPECT_EQ(mask()->getColor(), engine::Rgb(0, 0, 0));

    ASSERT_EQ(mask()->getChildrenCount(), 1u);
    EXPECT_EQ(board()->getLocalZOrder(), 2);
    EXPECT_EQ(board()->getTexture(), engine::TextureCache::getInstance()->find("dialog_bg.png"));
    // The middle of the 640 x 960 screen.
    EXPECT_EQ(board()->getPosition(), Vec2(320, 480));

    ASSERT_NE(label(), nullptr);
    EXPECT_EQ(label()->getString(), "Do you want to\n reset?");
    EXPECT_EQ(label()->getFontSize(), 48);
    EXPECT_EQ(label()->getAlignment(), engine::TextAlignment::Center);
    EXPECT_EQ(label()->getMaxLineWidth(), 464);
    EXPECT_TRUE(label()->isLineBreakWithoutSpace());
    EXPECT_EQ(label()->getTextColor(), engine::Rgba(210, 248, 255, 255));
    EXPECT_EQ(label()->getPosition(), Vec2(board()->getContentSize().width / 2, 280));
    // The line feed alone breaks the text here. The space after it stays, so the second line
    // starts with a blank.
    EXPECT_EQ(label()->getLayout().getLineTexts(), (Lines{"Do you want to", " reset?"}));

    ASSERT_NE(button("btn_yes.png"), nullptr);
    ASSERT_NE(button("btn_no.png"), nullptr);
    EXPECT_EQ(button("btn_yes.png")->getPosition(), Vec2(157, 113));
    EXPECT_EQ(button("btn_no.png")->getPosition(), Vec2(412, 113));
}

TEST_F(DialogLayerTest, TheBoardSitsInTheMiddleOfATallScreen) {
    // 720 x 1280 shown 640 units wide is 1280 * 640 / 720 = 1137.8 units high. Taken as 1138, its
    // middle is at 569, while the board's x stays at 320.
    useScreen({720, 1280});
    engine::Node* tall = engine::Layer::create();
    container->addChild(tall);
    DialogLayer::showWithMessage("Do you want to\n go home?", nullptr, nullptr, tall, false);
    auto* opened = static_cast<DialogLayer*>(tall->getChildren().at(0));
    auto* tallBoard = opened->getChildren().at(0)->getChildren().at(0);
    EXPECT_EQ(tallBoard->getPosition(), Vec2(320, 569));
}

TEST_F(DialogLayerTest, WithoutAContainerItAssertsAndMakesNoDialog) {
    DialogLayer::showWithMessage("Do you want to\n reset?", [this] { journal.add("yes"); }, nullptr, nullptr, true);
    EXPECT_TRUE(log.contains("Assert failed: container must not be nil!"));
    // Stops before the number, so that moving the assertion within its source file does not break
    // the test.
    EXPECT_TRUE(log.contains("function:showWithMessage line:"));
    // find only looks in the cache, so null means the board's picture was not loaded on the way to
    // the assertion.
    EXPECT_EQ(engine::TextureCache::getInstance()->find("dialog_bg.png"), nullptr) << "no dialog was even made";
    // Leaves time for a late callback, so the empty journal also rules out an answer that is
    // merely delayed.
    testsupport::advance(1.0);
    EXPECT_TRUE(journal.entries().empty());
}

TEST_F(DialogLayerTest, SaysWhetherItOpenedAndOpensNothingWithoutItsBoardOrItsFont) {
    EXPECT_TRUE(DialogLayer::showWithMessage("Do you want to\n reset?", nullptr, nullptr, container, true));
    EXPECT_EQ(testsupport::dialogsOn(container), 1);
    EXPECT_FALSE(DialogLayer::showWithMessage("Do you want to\n reset?", nullptr, nullptr, nullptr, true));

    for (const char* file : {"dialog_bg.png", "427-CAI978.ttf"}) {
        SCOPED_TRACE(file);
        restart();
        // Done after the restart, so that the damage applies to the set-up on which this row's
        // dialog is opened.
        damageResource(file);
        EXPECT_FALSE(DialogLayer::showWithMessage(
            "Do you want to\n reset?", [this] { journal.add("yes"); }, [this] { journal.add("no"); }, container,
            false));
        EXPECT_EQ(testsupport::dialogsOn(container), 0);
        // The spot where the board would stand. restart() has set the count to 0, so exactly 1
        // means this tap went through to the scene.
        testsupport::tap({320, 480});
        EXPECT_EQ(s_sceneTouches, 1) << "no mask swallows the touch";
        EXPECT_TRUE(journal.entries().empty());
    }
}

TEST_F(DialogLayerTest, TheBoardBouncesOpenFromNothingInHalfASecond) {
    open(true);
    // Read before any frame has run: the board must already be at nothing when the dialog opens,
    // or it would flash at full size.
    EXPECT_EQ(board()->getScale(), 0.0f);
    float largest = 0.0f;
    // These frames take the action to 24/60 = 0.4 s, which is long enough to catch the swing past
    // full size.
    for (int frame = 0; frame < 25; ++frame) {
        testsupport::step();
        largest = std::max(largest, board()->getScale());
    }
    EXPECT_GT(largest, 1.05f) << "an elastic swing past full size";
    // The first frame starts the action; 30 more make its 0.5 s.
    testsupport::step(5);
    EXPECT_NE(board()->getScale(), 1.0f);
    // The 30 steps so far leave the action at 29/60 s; this one brings it to 30/60 = 0.5 s, where
    // the scale must land on 1.
    testsupport::step();
    EXPECT_FLOAT_EQ(board()->getScale(), 1.0f);
}

// Touches on and off the board, on the mask's empty corner and on the buttons' spots.
TEST_F(DialogLayerTest, WhileOpenTheSceneGetsNoTouchButFixedListenersAheadStillDo) {
    int ahead = 0;
    engine::TouchListener* component = engine::TouchListener::create();
    component->onTouchBegan = [&ahead](engine::Touch*, engine::Event*) {
        ++ahead;
        return true;
    };
    // Fixed priorities below 0 are served before the listeners of the scene graph, so this one
    // hears a touch ahead of the dialog's mask. It claims its touches without swallowing them,
    // which is why the scene can still count the first tap.
    engine::SceneManager::getInstance()->getEventDispatcher()->addFixedPriorityListener(component, -1);

    testsupport::tap({20, 20});
    ASSERT_EQ(s_sceneTouches, 1) << "the scene listens before the dialog opens";
    open(false);
    testsupport::advance(0.5);
    for (const Vec2 point : {Vec2(20, 20), Vec2(320, 480), Vec2(620, 940), centreOf(board())}) testsupport::tap(point);
    EXPECT_EQ(s_sceneTouches, 1);
    // One tap before the dialog opened and four while it was open.
    EXPECT_EQ(ahead, 5);
    EXPECT_TRUE(journal.entries().empty());

    // This dialog closes without animation, so it must be gone as soon as the tap returns, with no
    // frame run.
    press("btn_no.png");
    ASSERT_EQ(dialog(), nullptr);
    testsupport::tap({20, 20});
    EXPECT_EQ(s_sceneTouches, 2) << "the scene hears again once the dialog is gone";
}

TEST_F(DialogLayerTest, EachAnswerRunsItsOwnCallbackOnceWithOneClick) {
    const struct {
        const char* button;
        bool closeAnimated;
        const char* answer;
    } cases[] = {
        {"btn_yes.png", false, "yes"},
        {"btn_no.png", false, "no"},
        {"btn_yes.png", true, "yes"},
        {"btn_no.png", true, "no"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << (c.closeAnimated ? " animated" : " at once"));
        restart();
        open(c.closeAnimated);
        testsupport::advance(0.5);
        // Both spots are kept as points, because without the animation the first tap already
        // removes the dialog and its buttons could not be looked up again.
        const Vec2 spot = centreOf(button(c.button));
        // The std::string makes this a comparison of text; two const char pointers would compare
        // addresses.
        const Vec2 otherSpot = centreOf(button(c.button == std::string("btn_yes.png") ? "btn_no.png" : "btn_yes.png"));
        testsupport::tap(spot);
        // Quick second presses, on the same answer and on the other, while the board shrinks.
        testsupport::tap(spot);
        testsupport::tap(otherSpot);
        testsupport::step();
        testsupport::tap(spot);
        testsupport::advance(1.0);
        // Four taps, one entry: the first answer wins, and neither a repeat nor the other button
        // adds to it. The single click sound below shows the same for the audio.
        EXPECT_EQ(journal.entries(), Lines{c.answer});
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(testsupport::audioCalls(), Lines{"effect add.mp3 #1"});
    }
}

TEST_F(DialogLayerTest, WithoutTheAnimationTheCallbackRunsInTheButtonsHandlerAndTheDialogIsGoneAtOnce) {
    // Holds a reference of its own, so the dialog can still be questioned after it has left the
    // container.
    engine::RefPtr<DialogLayer> watched;
    bool attachedDuringCallback = false;
    Lines soundsBeforeCallback;
    DialogLayer::showWithMessage(
        "Do you want to\n leave this page\n now?",
        [&] {
            attachedDuringCallback = watched->getParent() == container;
            soundsBeforeCallback = testsupport::audioCalls();
        },
        nullptr, container, false);
    // Filled only after the dialog has opened. The callback captures watched by reference and runs
    // on the later tap, so it sees the dialog and not null.
    watched = dialog();
    testsupport::advance(0.5);

    const Vec2 yes = centreOf(button("btn_yes.png"));
    // The touch is sent in two halves so that no frame follows the lift. Whatever holds right
    // after touchEnded was done inside the button's handler.
    PlatformInput::touchBegan(0, yes);
    testsupport::step();
    PlatformInput::touchEnded(0, yes);
    // No frame has run since the finger lifted.
    EXPECT_TRUE(attachedDuringCallback) << "the answer runs before the dialog leaves";
    EXPECT_EQ(soundsBeforeCallback, Lines{"effect add.mp3 #1"}) << "the click comes first";
    EXPECT_EQ(watched->getParent(), nullptr);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(watched->getReferenceCount(), 1u) << "only the test holds it now";
}

TEST_F(DialogLayerTest, WithTheAnimationTheCallbackRunsOnceTheBoardHasShrunkJustBeforeRemoval) {
    engine::RefPtr<DialogLayer> watched;
    // A list rather than a single value, so that it shows both how often the callback ran and how
    // far the board had shrunk each time.
    std::vector<float> boardScaleDuringCallback;
    bool attachedDuringCallback = false;
    DialogLayer::showWithMessage(
        "Do you want to\n quit the game?",
        [&] {
            attachedDuringCallback = watched->getParent() == container;
            // board() finds the dialog through the container, so this works only because the
            // dialog is still attached while the callback runs.
            boardScaleDuringCallback.push_back(board()->getScale());
        },
        nullptr, container, true);
    watched = dialog();
    testsupport::advance(0.5);

    press("btn_yes.png");
    // Part of the way through the shrink: the board is under half size but not gone, and the
    // answer must still be waiting.
    testsupport::advance(0.25);
    EXPECT_TRUE(boardScaleDuringCallback.empty());
    EXPECT_LT(board()->getScale(), 0.5f);
    EXPECT_GT(board()->getScale(), 0.0f);
    testsupport::advance(0.1);
    // By 0.35 s after the press there is exactly one call, made with the board at scale 0.
    EXPECT_EQ(boardScaleDuringCallback, std::vector<float>{0.0f});
    EXPECT_TRUE(attachedDuringCallback);
    EXPECT_EQ(watched->getParent(), nullptr);
}

TEST_F(DialogLayerTest, OnlyTheEndOfATouchOnAButtonAnswers) {
    open(false);
    testsupport::advance(0.5);
    const Vec2 yes = centreOf(button("btn_yes.png"));
    // Began and moved, held for a while: nothing yet.
    PlatformInput::touchBegan(0, yes);
    testsupport::advance(0.5);
    // A slip of 3 units stays on the button, so the touch goes on and still gives no answer.
    PlatformInput::touchMoved(0, yes + Vec2(3, 3));
    testsupport::step();
    EXPECT_TRUE(journal.entries().empty());
    // Slid off and lifted elsewhere: cancelled, nothing.
    PlatformInput::touchMoved(0, {20, 20});
    PlatformInput::touchEnded(0, {20, 20});
    // Taken away by the system: nothing.
    PlatformInput::touchBegan(1, yes);
    PlatformInput::touchCancelled(1, yes);
    testsupport::step();
    EXPECT_TRUE(journal.entries().empty());
    // Cancelled touches make no click either; the sound belongs to an answer, not to the press.
    EXPECT_TRUE(testsupport::audioCalls().empty());
    ASSERT_NE(dialog(), nullptr);

    // The same dialog still answers after the two cancelled touches, so they leave no button
    // stuck.
    press("btn_yes.png");
    EXPECT_EQ(journal.entries(), Lines{"yes"});
}

TEST_F(DialogLayerTest, TheButtonsAnswerWhileTheBoardIsStillBouncingIn) {
    open(false);
    // Well inside the 0.5 s bounce. press() looks the button up at this moment, so the tap lands
    // where it is now.
    testsupport::advance(0.2);
    press("btn_no.png");
    EXPECT_EQ(journal.entries(), Lines{"no"});
}

TEST_F(DialogLayerTest, AnAnswerWithoutACallbackOnlyCloses) {
    DialogLayer::showWithMessage("Do you want to\n reset?", nullptr, nullptr, container, true);
    testsupport::advance(0.5);
    press("btn_yes.png");
    // Longer than the closing shrink, so an empty callback must not keep the dialog from being
    // removed.
    testsupport::advance(0.4);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(testsupport::audioCalls(), Lines{"effect add.mp3 #1"});
}

TEST_F(DialogLayerTest, ALongMessageWrapsAt464UnitsEvenInsideAWord) {
    const std::string word = "Supercalifragilisticexpialidocious";
    DialogLayer::showWithMessage(word, nullptr, nullptr, container, false);
    const Lines lines = label()->getLayout().getLineTexts();
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& line : lines) joined += line;
    // Joining the pieces gives back the word exactly, so a break inside it neither loses a letter
    // nor adds a hyphen.
    EXPECT_EQ(joined, word);
    for (const auto& line : label()->getLayout().getLines()) EXPECT_LE(line.width, 464.0f);
    EXPECT_LE(label()->getContentSize().width, 464.0f);
}

}  // namespace
