#include "Scene/HomeScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "App/ProcessExit.h"
#include "Scene/ChooseScene.h"
#include "engine/actions/Easing.h"
#include "engine/events/KeyCode.h"
#include "engine/events/PlatformInput.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/AdLoadingLookup.h"
#include "game/DialogLookup.h"
#include "game/GameLaunchFixture.h"
#include "game/GameSceneFixture.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::KeyCode;
using engine::PictureFinder;
using engine::PlatformInput;
using engine::Vec2;
using Lines = std::vector<std::string>;

// The home screen with its busy flag in view.
class HomeProbe : public HomeScene {
public:
    using BaseScene::_isBusy;
};

// The file whose picture the sprite shows now.
std::string shownFile(const engine::Sprite* sprite, const std::vector<std::string>& candidates) {
    for (const std::string& file : candidates) {
        if (PictureFinder::shows(sprite, file)) return file;
    }
    return "?";
}

// The centre of the button showing `picture` on the dialog open over the home screen.
Vec2 dialogButton(engine::Node* home, const std::string& picture) {
    return testsupport::centreOf(testsupport::answerButtonOf(testsupport::dialogOn(home), picture));
}

void pressBack() {
    PlatformInput::keyPressed(KeyCode::Back);
    PlatformInput::keyReleased(KeyCode::Back);
}

// The home screen built and run on its own, with the game's resources and a screen of 640 x 960;
// the process exit is caught.
class HomeSceneTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ProcessExit::setHandler([this](int status) { journal.add("exit " + std::to_string(status)); });
    }
    void TearDown() override {
        ProcessExit::setHandler(nullptr);
        ChooseScene::needShowCrossAds = false;
        GameSceneFixture::TearDown();
    }

    // Makes the home screen and runs two frames: the first enters it, the second starts its
    // actions, so that the screen's own clock stands at 0 s.
    HomeProbe* runHome() {
        engine::Scene* scene = BaseScene::createScene<HomeProbe>(false);
        home = static_cast<HomeProbe*>(scene->getChildren().front());
        runScene(scene);
        testsupport::step();
        return home;
    }
    engine::Sprite* sprite(const std::string& picture) const {
        return static_cast<engine::Sprite*>(PictureFinder::findShowing(home, picture));
    }
    engine::ImageButton* playButton() const {
        return static_cast<engine::ImageButton*>(PictureFinder::findShowing(home, "play.png"));
    }

    HomeProbe* home = nullptr;
};

TEST_F(HomeSceneTest, SetsOutTheScreenAndStartsTheTitleMusicInItsSetUp) {
    engine::Scene* scene = BaseScene::createScene<HomeProbe>(false);
    ASSERT_NE(scene, nullptr);
    home = static_cast<HomeProbe*>(scene->getChildren().front());
    // Before any frame: the music has started and the play button waits, busy and collapsed.
    EXPECT_EQ(testsupport::audioCalls(), Lines{"music 1_music_start.mp3"});
    EXPECT_TRUE(home->_isBusy);
    ASSERT_NE(playButton(), nullptr);
    EXPECT_EQ(playButton()->getScale(), 0.0f);

    const struct {
        const char* picture;
        Vec2 position;
        int z;
    } pieces[] = {
        {"home_bg.jpg", {320, 480}, 1},      {"items.png", {320, 504}, 3},       {"sun1.png", {26, 932}, 2},
        {"sun2.png", {26, 932}, 2},          {"logo.png", {320, 960 + 280}, 5},  {"play.png", {320, 240}, 5},
        {"home_sandwich1.png", {458, 224}, 3}, {"home_sandwich.png", {536, 237}, 3},
        {"home_tree1.png", {42, 580}, 2},    {"home_tree2.png", {581, 805}, 2},  {"home_shadow.png", {320, 295}, 2},
    };
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.picture);
        engine::Node* node = PictureFinder::findShowing(home, piece.picture);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getPosition(), piece.position);
        EXPECT_EQ(node->getLocalZOrder(), piece.z);
    }
    // Besides play, only the three buttons that lead out of the game show.
    int shown = 0;
    for (engine::Node* child : home->getChildren()) {
        auto* button = dynamic_cast<engine::ImageButton*>(child);
        if (!button || button == playButton() || !button->isVisible()) continue;
        ++shown;
        EXPECT_TRUE(PictureFinder::shows(button, "btn_rateus.png") ||
                    PictureFinder::shows(button, "resource/home/home_btn_privacy.png") ||
                    PictureFinder::shows(button, "home_btn_moregame.png"));
    }
    EXPECT_EQ(shown, 3);
}

TEST_F(HomeSceneTest, ASetUpThatFailsOnTheLogoLeavesNothingOfTheHalfMadeScreenTurning) {
    damageResource("logo.png");
    EXPECT_EQ(BaseScene::createScene<HomeProbe>(false), nullptr);
    testsupport::step();
    // The sun's rays had begun to turn before the logo was looked for: no sprite of them lives on.
    engine::Texture2D* rays = engine::TextureCache::getInstance()->find("sun2.png");
    ASSERT_NE(rays, nullptr);
    EXPECT_EQ(rays->getReferenceCount(), 1u) << "only the cache still holds the picture";
}

// Frames of 1/60 s on the screen's clock: the logo drops for 1 s with a bounce; the play button
// waits 0.1 s (the landing sound), spins half a turn and grows for 1.2 s, then pulses to 1.2 and
// back, 1.5 s each way. An action started from a step of another begins a frame later, so the
// button's steps trail the landing by one frame and the pulse trails the growth by another.
TEST_F(HomeSceneTest, TheLogoDropsThenThePlayButtonSpinsInAndPulses) {
    runHome();
    constexpr double kFrame = 1.0 / 60;
    constexpr double kLanded = 1.0;
    constexpr double kGrowFrom = kLanded + kFrame + 0.1;
    constexpr double kGrown = kGrowFrom + 1.2;
    constexpr double kPulseFrom = kGrown + kFrame;
    const float startY = 960 + 280;
    const float restY = 788;
    auto logoY = [&](double t) {
        return startY + (restY - startY) * engine::Easing::bounceOut().apply(static_cast<float>(std::min(t, kLanded)));
    };
    auto grown = [&](double t) {
        return engine::Easing::exponentialOut().apply(static_cast<float>(std::clamp((t - kGrowFrom) / 1.2, 0.0, 1.0)));
    };
    auto playScale = [&](double t) {
        if (t < kPulseFrom) return grown(t);
        const double phase = std::fmod(t - kPulseFrom, 3.0);
        return static_cast<float>(phase < 1.5 ? 1.0 + 0.2 * phase / 1.5 : 1.2 - 0.2 * (phase - 1.5) / 1.5);
    };
    auto playRotation = [&](double t) { return t < kLanded ? 0.0f : -180.0f + 180.0f * grown(t); };
    const Lines music{"music 1_music_start.mp3"};
    const Lines landed{"music 1_music_start.mp3", "effect 2_logo.mp3 #1"};
    const struct {
        int frame;
        bool busy;
        Lines sounds;
    } checkpoints[] = {
        {0, true, music},     {30, true, music},     {57, true, music},     {60, true, music},
        {63, true, music},    {66, true, music},     {67, true, landed},    {69, true, landed},
        {102, true, landed},  {138, true, landed},   {139, false, landed},  {140, false, landed},
        {185, false, landed}, {230, false, landed},  {275, false, landed},  {320, false, landed},
        {410, false, landed}, {590, false, landed},
    };
    int now = 0;
    for (const auto& at : checkpoints) {
        SCOPED_TRACE(testing::Message() << "frame " << at.frame);
        testsupport::step(at.frame - now);
        now = at.frame;
        const double t = at.frame * kFrame;
        EXPECT_NEAR(sprite("logo.png")->getPositionY(), logoY(t), 0.5f);
        EXPECT_EQ(sprite("logo.png")->getPositionX(), 320.0f);
        EXPECT_NEAR(playButton()->getScale(), playScale(t), 0.005f);
        EXPECT_NEAR(playButton()->getRotation(), playRotation(t), 0.5f);
        EXPECT_EQ(home->_isBusy, at.busy);
        EXPECT_EQ(testsupport::audioCalls(), at.sounds);
    }
}

TEST_F(HomeSceneTest, TheLogoBouncesOnItsWayDown) {
    runHome();
    float lowest = sprite("logo.png")->getPositionY();
    bool roseAgain = false;
    for (int frame = 0; frame < 60; ++frame) {
        testsupport::step();
        const float y = sprite("logo.png")->getPositionY();
        if (y > lowest + 1.0f) roseAgain = true;
        lowest = std::min(lowest, y);
    }
    EXPECT_TRUE(roseAgain);
    EXPECT_GE(lowest, 788.0f) << "it never sinks below its resting place";
    EXPECT_EQ(sprite("logo.png")->getPositionY(), 788.0f);
}

TEST_F(HomeSceneTest, TheTreesBlinkOnceWaitThenBlinkTwiceAndTheSunTurns) {
    runHome();
    const struct {
        const char* still;
        const char* closed;
    } trees[] = {{"home_tree1.png", "home_tree1_1.png"}, {"home_tree2.png", "home_tree2_1.png"}};
    // One round: frames of 0.3 s, the wait of 5 s, the frames again; 6.2 s in all. The last frame
    // stays up through the wait.
    const struct {
        double seconds;
        bool closed;
    } checkpoints[] = {
        {0.1, false}, {0.4, true}, {3.0, true}, {5.7, false}, {6.0, true},
        {6.3, false}, {6.55, true}, {12.0, false}, {12.25, true}, {12.5, false},
    };
    std::vector<engine::Sprite*> treeSprites;
    for (const auto& tree : trees) treeSprites.push_back(sprite(tree.still));
    engine::Sprite* rays = sprite("sun2.png");
    double now = 0.0;
    for (const auto& at : checkpoints) {
        SCOPED_TRACE(testing::Message() << at.seconds << " s");
        testsupport::advance(at.seconds - now);
        now = at.seconds;
        for (std::size_t i = 0; i < treeSprites.size(); ++i) {
            EXPECT_EQ(shownFile(treeSprites[i], {trees[i].still, trees[i].closed}),
                      at.closed ? trees[i].closed : trees[i].still);
        }
        // 2 degrees every 0.3 s, round after round.
        EXPECT_NEAR(rays->getRotation(), at.seconds / 0.3 * 2.0, 2.0);
    }
}

TEST_F(HomeSceneTest, PlayClicksOnTheEndOfATouchEvenWhileTheButtonStillGrows) {
    runHome();
    // While collapsed it cannot be hit.
    testsupport::tap({320, 240});
    EXPECT_EQ(testsupport::audioCalls(), Lines{"music 1_music_start.mp3"});

    testsupport::advance(1.4);
    ASSERT_TRUE(home->_isBusy);
    PlatformInput::touchBegan(0, {320, 240});
    testsupport::step();
    EXPECT_EQ(testsupport::audioCalls().size(), 2u) << "not on the touch's start";
    PlatformInput::touchEnded(0, {320, 240});
    EXPECT_EQ(testsupport::audioCalls(), (Lines{"music 1_music_start.mp3", "effect 2_logo.mp3 #1", "effect start.mp3 #2"}));
}

TEST_F(HomeSceneTest, PlayFadesOverPointOneSecondsToAChooserThatKnowsThePlayerCameFromHome) {
    runHome();
    testsupport::advance(1.2);  // the play button has just started to grow
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    engine::Scene* homeScene = manager->getRunningScene();
    testsupport::tap({320, 240});
    EXPECT_TRUE(ChooseScene::needShowCrossAds) << "set as soon as the chooser is made";

    testsupport::step();
    ASSERT_TRUE(manager->isTransitionRunning());
    ASSERT_NE(manager->getRunningScene(), homeScene);
    EXPECT_NE(dynamic_cast<ChooseScene*>(manager->getRunningScene()->getChildren().front()), nullptr);
    EXPECT_TRUE(ChooseScene::needShowCrossAds) << "until the chooser runs its first step";
    int fadeFrames = 1;
    while (manager->isTransitionRunning() && fadeFrames < 60) {
        testsupport::step();
        ++fadeFrames;
    }
    EXPECT_NEAR(fadeFrames / 60.0, 0.1, 1.5 / 60);
    EXPECT_FALSE(ChooseScene::needShowCrossAds) << "read and cleared by the chooser";
    EXPECT_EQ(manager->getSceneStack().size(), 1u) << "the home screen is dropped";
    // The title music goes on: the chooser starts none of its own.
    EXPECT_EQ(testsupport::audioCalls(),
              (Lines{"music 1_music_start.mp3", "effect 2_logo.mp3 #1", "effect start.mp3 #2"}));
}

// The first home screen of a launch asks for no cross-promotion ad; one the player comes back to
// from the eating screen asks for one once it runs. Either way the banner is marked hidden.
TEST_F(HomeSceneTest, AsksForACrossPromotionAdOnlyWhenThePlayerComesHomeFromEating) {
    for (const bool fromEating : {false, true}) {
        SCOPED_TRACE(fromEating ? "from eating" : "at launch");
        TearDown();
        SetUp();
        HomeScene::needShowCrossAds = fromEating;
        runHome();
        testsupport::step();
        EXPECT_FALSE(HomeScene::needShowCrossAds);
        EXPECT_EQ(testsupport::loadingLayer() != nullptr, fromEating);
        EXPECT_TRUE(log.contains("KQ: set shown banner ads?0"));
    }
}

TEST_F(HomeSceneTest, TheBackKeyAsksOnceWhetherToQuitAndNoLetsItAskAgain) {
    runHome();
    // Busy with the drop, yet the back key asks; only its release counts.
    PlatformInput::keyPressed(KeyCode::Back);
    testsupport::step();
    EXPECT_EQ(testsupport::dialogsOn(home), 0);
    PlatformInput::keyReleased(KeyCode::Back);
    ASSERT_EQ(testsupport::dialogsOn(home), 1);
    EXPECT_EQ(testsupport::dialogOn(home)->getLocalZOrder(), 100);
    engine::Label* question = testsupport::messageLabelOf(testsupport::dialogOn(home));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getString(), "Do you want to\n quit the game?");

    pressBack();
    testsupport::step();
    pressBack();
    EXPECT_EQ(testsupport::dialogsOn(home), 1) << "one question at a time";

    testsupport::advance(0.5);
    testsupport::tap(dialogButton(home, "btn_no.png"));
    pressBack();
    EXPECT_EQ(testsupport::dialogsOn(home), 1) << "the answer is still being carried out";
    testsupport::advance(0.35);
    EXPECT_EQ(testsupport::dialogsOn(home), 0) << "the board shrank away";
    EXPECT_TRUE(journal.entries().empty()) << "no quit";

    pressBack();
    EXPECT_EQ(testsupport::dialogsOn(home), 1);
}

TEST_F(HomeSceneTest, ABackKeyWhoseQuestionCannotOpenLeavesTheNextBackKeyToAsk) {
    runHome();
    damageResource("dialog_bg.png");
    pressBack();
    EXPECT_EQ(testsupport::dialogsOn(home), 0);

    repairResources();
    pressBack();
    EXPECT_EQ(testsupport::dialogsOn(home), 1);
}

TEST_F(HomeSceneTest, KeysOtherThanBackDoNothing) {
    runHome();
    for (const KeyCode key : {KeyCode::Menu, KeyCode::Enter, KeyCode::Space, KeyCode::Escape, KeyCode::None}) {
        PlatformInput::keyPressed(key);
        PlatformInput::keyReleased(key);
    }
    testsupport::step();
    EXPECT_EQ(testsupport::dialogsOn(home), 0);
}

TEST_F(HomeSceneTest, YesToQuittingEndsTheSceneManagerAndExitsWithStatusZero) {
    runHome();
    pressBack();
    testsupport::advance(0.5);
    testsupport::tap(dialogButton(home, "btn_yes.png"));
    testsupport::advance(0.25);
    EXPECT_TRUE(journal.entries().empty()) << "the board shrinks first";
    EXPECT_FALSE(engine::SceneManager::getInstance()->isEnded());
    testsupport::advance(0.1);
    EXPECT_EQ(journal.entries(), Lines{"exit 0"});
    EXPECT_TRUE(engine::SceneManager::getInstance()->isEnded());
    EXPECT_EQ(engine::SceneManager::getInstance()->getRunningScene(), nullptr);
}

// The privacy button keeps 15 points to the screen's top-left corner, the rate-us button 20 to the
// right edge with its centre 40 below the top, the more-games button its corner slot: on every
// screen shape.
TEST_F(HomeSceneTest, TheButtonsThatLeadOutOfTheGameKeepTheirDistanceToTheScreensEdges) {
    const struct {
        engine::Size frame;
        float height;  // of the visible area
    } screens[] = {{{640, 960}, 960}, {{720, 1280}, 1138}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.height);
        TearDown();
        SetUp();
        useScreen(screen.frame);
        runHome();
        ASSERT_EQ(home->getContentSize().height, screen.height);
        // The privacy picture is 120 x 50, rate us 80 x 80, more games 100 x 100.
        const struct {
            const char* picture;
            Vec2 centre;
            int z;
        } buttons[] = {
            {"resource/home/home_btn_privacy.png", {15 + 60, screen.height - 15 - 25}, 210},
            {"btn_rateus.png", {640 - 20 - 40, screen.height - 40}, 20},
            {"home_btn_moregame.png", {20 + 50, 70}, 20},
        };
        for (const auto& button : buttons) {
            SCOPED_TRACE(button.picture);
            engine::Node* node = PictureFinder::findShowing(home, button.picture);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->getPosition(), button.centre);
            EXPECT_EQ(node->getLocalZOrder(), button.z);
            EXPECT_TRUE(node->isVisible());
        }
    }
}

// The whole game started as a device starts it.
class HomeSceneLaunchTest : public testsupport::GameLaunchFixture {};

TEST_F(HomeSceneLaunchTest, TheGameOpensOnItAndATallScreenLiftsTheLogoAndThePlayButton) {
    launch(configFor({720, 1280}));
    glue->frame();
    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    auto* home = dynamic_cast<HomeScene*>(running->getChildren().front());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getContentSize(), engine::Size(640, 1138));

    glue->run(3.0);
    // The design area is 89 units up on a 640 x 1138 world.
    const struct {
        const char* picture;
        Vec2 position;
    } pieces[] = {
        {"home_bg.jpg", {320, 569}},   {"logo.png", {320, 877}},        {"play.png", {320, 329}},
        {"sun1.png", {26, 1021}},      {"items.png", {320, 593}},       {"home_shadow.png", {320, 384}},
    };
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.picture);
        engine::Node* node = PictureFinder::findShowing(home, piece.picture);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getPosition(), piece.position);
    }
}

}  // namespace
