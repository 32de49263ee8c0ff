/*
 * Drives the eating screen frame by frame through simulated touches and checks its layout, its
 * sounds, its moving parts and the ways out of it. A test stores a finished treat, opens the
 * screen on it and then eats, drinks or taps while stepping the clock. Two pieces of state run
 * through the cases: _isBusy, which keeps the buttons from acting while the hint or the eat-again
 * button moves, and the treat's eat or drink component, which is switched off while a question
 * shows. Tests that loop over several treats call restart() before each round, so the pointers in
 * eat and the recorded sounds belong to that round alone. Times are counted at 60 frames a second.
 */
#include "Scene/EatScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Layer/DialogLayer.h"
#include "Layer/IcePopBgLayer.h"
#include "Model/ComponentDrink.h"
#include "Model/ComponentEat.h"
#include "Scene/ChooseScene.h"
#include "Scene/HomeScene.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/AdLoadingLookup.h"
#include "game/DialogLookup.h"
#include "game/EatSceneFixture.h"
#include "game/GameSceneFixture.h"
#include "game/Model/ComponentFixture.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::PictureFinder;
using engine::Vec2;
using FoodType = EatScene::FoodType;
using testsupport::centreOf;

using testsupport::EatProbe;
using EatSceneTest = testsupport::EatSceneFixture;

// The treats that are bitten and so have a ComponentEat. The slushy is drunk through its straw and
// has a drinker instead, so cases about a finished eater leave it out.
const FoodType kEaten[] = {FoodType::IcePop, FoodType::IceCream};
const FoodType kAllTreats[] = {FoodType::IcePop, FoodType::IceCream, FoodType::Slushy};

// Used for trace labels, so that a failure inside a loop tells which treat it was about.
const char* nameOf(FoodType type) {
    switch (type) {
        case FoodType::IcePop:
            return "ice pop";
        case FoodType::IceCream:
            return "sandwich";
        case FoodType::Slushy:
            // Leaves the switch for the return below it, which also gives a value outside the enum
            // a name, so no path ends without one.
            break;
    }
    return "slushy";
}

// Looks at the screen before a treat is chosen: the scene is created, but setupWithFoodType() has
// not been called.
TEST_F(EatSceneTest, TheSetUpPlacesTheCornerButtonsTheHiddenEatAgainButtonAndTheFirstBackdrop) {
    useScreen({640, 1138});
    engine::Scene* scene = BaseScene::createScene<EatProbe>(false);
    // The screen is a layer inside the engine scene and its first child, so the scene has to be
    // unwrapped before the probe can be used.
    eat = static_cast<EatProbe*>(scene->getChildren().front());
    const struct {
        engine::ImageButton* button;
        const char* picture;
    } corners[] = {
        {eat->_topLeftButton, "btn_back.png"},
        {eat->_topLeftButton2, "btn_email.png"},
        {eat->_topRightButton, "btn_next.png"},
        {eat->_topRightButton2, "btn_home.png"},
    };
    for (const auto& corner : corners) {
        SCOPED_TRACE(corner.picture);
        EXPECT_TRUE(corner.button->isVisible());
        EXPECT_TRUE(PictureFinder::shows(corner.button, corner.picture));
    }
    // 100 x 100 buttons, 20 from the top and the sides of a 640 x 1138 screen; the save button
    // 20 under the share button.
    EXPECT_EQ(eat->_topLeftButton->getPosition(), Vec2(70, 1068));
    // Worked from the top: 1138 - 20 - 50 = 1068 is the centre of the upper button, and one button
    // height and a gap further down, 1068 - 100 - 20 = 948, is the centre of the lower one.
    EXPECT_EQ(eat->_topLeftButton2->getPosition(), Vec2(70, 948));
    EXPECT_EQ(eat->_topRightButton->getPosition(), Vec2(570, 1068));
    EXPECT_EQ(eat->_topRightButton2->getPosition(), Vec2(570, 948));
    EXPECT_TRUE(PictureFinder::shows(eat->_saveButton, "btn_download.png"));
    EXPECT_TRUE(eat->_saveButton->isVisible());
    EXPECT_EQ(eat->_saveButton->getParent(), eat);
    // From the share button's centre at 948, half its height, the gap and half the save button's
    // own height lead down to 828.
    EXPECT_EQ(eat->_saveButton->getPosition(), Vec2(70, 948 - 50 - 20 - 50));
    EXPECT_EQ(eat->_saveButton->getLocalZOrder(), 20);

    EXPECT_TRUE(PictureFinder::shows(eat->_eatAgainButton, "btn_eat.png"));
    EXPECT_EQ(eat->_eatAgainButton->getPosition(), Vec2(320, 569));
    // The button is hidden by its scale and not by its visibility, so the later cases read the
    // scale to tell whether it shows.
    EXPECT_EQ(eat->_eatAgainButton->getScale(), 0.0f);
    EXPECT_EQ(eat->_eatAgainButton->getLocalZOrder(), 20);

    EXPECT_EQ(eat->_background->getLocalZOrder(), 1);
    EXPECT_TRUE(PictureFinder::shows(wallpaper(), "icepop_bg.jpg"));
    // An assert and not an expectation, because the next lines read through the pointer.
    ASSERT_NE(eat->_hint, nullptr);
    EXPECT_EQ(eat->_hint->getTexture(), nullptr) << "no picture until the treat is set up";
    EXPECT_EQ(eat->_hint->getLocalZOrder(), 20);
    EXPECT_EQ(food(), nullptr);
    EXPECT_FALSE(eat->_isBusy);
}

// Each treat on a tall phone (the design area 89 up) and on a tablet (40 in from the left).
TEST_F(EatSceneTest, EachTreatStandsOnItsWallpaperWithTheRightEaterOrDrinker) {
    // The offset is how far the 640 x 960 design area lies from the screen's corner. The phone
    // leaves (1138 - 960) / 2 = 89 below it. The tablet's 768 x 1024 scales to 720 x 960, which
    // leaves (720 - 640) / 2 = 40 at each side.
    const struct {
        engine::Size screen;
        Vec2 offset;
    } screens[] = {{{640, 1138}, {0, 89}}, {{768, 1024}, {40, 0}}};
    for (const auto& screen : screens) {
        for (const FoodType type : kAllTreats) {
            SCOPED_TRACE(testing::Message() << nameOf(type) << " on " << screen.screen.width << " x "
                                            << screen.screen.height);
            // The order matters: start over, set the screen size, store the treat and only then
            // open the scene, whose layout and treat are checked against both.
            restart();
            useScreen(screen.screen);
            storeTreat(type, fullSizeTreat(type));
            openEatScene(type);
            testsupport::advance(0.5);  // the wallpaper has faded in
            AppManager* app = AppManager::getInstance();
            // The treats are centred on the real width and not on the design area. On the tablet
            // that is 720 / 2 = 360, the same as the offset 40 plus half of 640.
            const float midX = eat->getContentSize().width / 2;
            const float oy = screen.offset.y;

            EXPECT_EQ(eat->_foodType, type);
            EXPECT_TRUE(PictureFinder::shows(wallpaper(), "wallpaper1.png"));
            Node* node = food();
            ASSERT_NE(node, nullptr);
            const bool drinking = type == FoodType::Slushy;
            // These three checks together demand exactly one component: the one that fits the
            // treat, with the other two pointers left null.
            EXPECT_EQ(eat->_icePopEater != nullptr, type == FoodType::IcePop);
            EXPECT_EQ(eat->_iceCreamEater != nullptr, type == FoodType::IceCream);
            EXPECT_EQ(eat->_drinker != nullptr, drinking);
            EXPECT_TRUE(PictureFinder::shows(eat->_hint, drinking ? "text_drink.png" : "text_eat.png"));
            EXPECT_TRUE(PictureFinder::shows(eat->_eatAgainButton, drinking ? "btn_drink.png" : "btn_eat.png"));

            switch (type) {
                case FoodType::IcePop: {
                    EXPECT_EQ(node->getPosition(), Vec2(midX, oy + 550));
                    EXPECT_EQ(node->getLocalZOrder(), 5);
                    EXPECT_EQ(node->getComponent("eat"), eat->_icePopEater);
                    // The pop lies centred in the bitten clipping; the stick stands behind it.
                    engine::Sprite* pop = app->getIcePopEatSprite();
                    // Two levels up, because the clipping node that cuts out the bites sits
                    // between the pop's picture and the treat's node.
                    EXPECT_EQ(pop->getParent()->getParent(), node);
                    EXPECT_EQ(pop->getPosition(), Vec2(0, 0));
                    // The stick is a child of the screen and not of the treat, so it is found by
                    // its tag. It has to stay outside the clipping to remain whole while the pop
                    // is bitten away.
                    auto* stick = dynamic_cast<engine::Sprite*>(eat->getChildByTag(123));
                    ASSERT_NE(stick, nullptr);
                    EXPECT_TRUE(PictureFinder::shows(stick, "Ice Pop Sticks1.png"));
                    EXPECT_EQ(stick->getPosition(), Vec2(midX, oy + 470));
                    EXPECT_EQ(stick->getLocalZOrder(), 4);
                    break;
                }
                case FoodType::IceCream: {
                    EXPECT_EQ(node->getPosition(), Vec2(midX, oy + 335));
                    EXPECT_EQ(node->getLocalZOrder(), 5);
                    EXPECT_EQ(node->getComponent("eat"), eat->_iceCreamEater);
                    EXPECT_EQ(app->getIceCreamEatSprite()->getParent()->getParent(), node);
                    EXPECT_EQ(eat->getChildByTag(123), nullptr) << "no stick";
                    break;
                }
                case FoodType::Slushy: {
                    EXPECT_EQ(node->getPosition(), Vec2(midX, oy + 450));
                    // The slushy stands lower in the drawing order than the other treats, at 3 and
                    // not 5, but still in front of its table at 2.
                    EXPECT_EQ(node->getLocalZOrder(), 3);
                    EXPECT_EQ(node->getComponent("drink"), eat->_drinker);
                    // In drawing order: the backs, the straw, the drink, the fronts.
                    const struct {
                        // Null marks the drink, which is a clipping node and not a plain sprite.
                        // It is checked by its child and its stencil instead of by a file name.
                        const char* picture;
                        Vec2 position;
                        // The gap between 2 and 100 puts the cup's front pieces over the drink,
                        // while the backs and the straw at 1 stay behind it.
                        int z;
                    } parts[] = {
                        {"cup_down1.png", {0, 0}, 1},      {"cup_on1.png", {0, 169}, 1},
                        {"straw1.png", {22, 130}, 1},      {nullptr, {0, 0}, 2},
                        {"cup_down1_1.png", {0, 0}, 100},  {"cup_on1_1.png", {0, 169}, 100},
                    };
                    const std::vector<Node*>& children = node->getChildren();
                    // Must hold before the loop, since parts is indexed by the child's place and a
                    // seventh child would read past the table's six rows.
                    ASSERT_EQ(children.size(), std::size(parts));
                    for (std::size_t i = 0; i < children.size(); ++i) {
                        SCOPED_TRACE(parts[i].picture ? parts[i].picture : "the drink");
                        EXPECT_EQ(children[i]->getLocalZOrder(), parts[i].z);
                        EXPECT_EQ(children[i]->getPosition(), parts[i].position);
                        if (parts[i].picture) {
                            EXPECT_TRUE(PictureFinder::shows(dynamic_cast<engine::Sprite*>(children[i]), parts[i].picture));
                        } else {
                            auto* drink = dynamic_cast<engine::ClippingNode*>(children[i]);
                            ASSERT_NE(drink, nullptr);
                            EXPECT_EQ(drink->getChildren().front(), app->getSlushyEatSprite());
                            EXPECT_TRUE(PictureFinder::shows(dynamic_cast<engine::Sprite*>(drink->getStencil()), "slushy_cup_mask.png"));
                        }
                    }
                    // The stickers come after the cup at the same z: drawn over all of it.
                    engine::Sprite* stickers = app->getSlushyDecorationSprite();
                    // Also needed by the order check below: std::find returns end() for a node
                    // that is not among the children, and end() would count as later than the cup.
                    EXPECT_EQ(stickers->getParent(), eat);
                    EXPECT_EQ(stickers->getPosition(), node->getPosition());
                    EXPECT_EQ(stickers->getLocalZOrder(), 3);
                    const std::vector<Node*>& scene = eat->getChildren();
                    // Among children of equal z the later one is drawn on top, so the place in the
                    // child list decides here.
                    EXPECT_GT(std::find(scene.begin(), scene.end(), stickers), std::find(scene.begin(), scene.end(), node));
                    Node* table = nullptr;
                    for (Node* child : scene) {
                        if (PictureFinder::shows(dynamic_cast<engine::Sprite*>(child), "table_slushy.png")) table = child;
                    }
                    ASSERT_NE(table, nullptr);
                    // The table keeps to the design area, unlike the centred cup: it stands at
                    // (300, 259) on the phone and at (340, 170) on the tablet.
                    EXPECT_EQ(table->getPosition(), screen.offset + Vec2(300, 170));
                    EXPECT_EQ(table->getLocalZOrder(), 2);
                    break;
                }
            }
        }
    }
}

TEST_F(EatSceneTest, TheStoredChoicesPickTheStickTheCupTheLidTheStrawAndTheWallpaper) {
    for (const FoodType type : kAllTreats) {
        SCOPED_TRACE(nameOf(type));
        restart();
        storeTreat(type, fullSizeTreat(type));
        AppManager* app = AppManager::getInstance();
        // Every choice is set whichever treat is opened, and the three wallpapers differ. If the
        // ice cream read the slushy's choice, it would show wallpaper 20 and not 12. All of this
        // has to be stored before the scene opens.
        app->setIcePopStickIndex(4);
        app->setIcePopWallpaperIndex(7);
        app->setIceCreamWallpaperIndex(12);
        app->setSlushyCupIndex(2);
        app->setSlushyCoverIndex(3);
        app->setSlushyStrawIndex(5);
        app->setSlushyWallpaperIndex(20);
        openEatScene(type);
        testsupport::advance(0.5);
        switch (type) {
            case FoodType::IcePop:
                EXPECT_TRUE(PictureFinder::shows(wallpaper(), "wallpaper7.png"));
                EXPECT_TRUE(PictureFinder::shows(static_cast<engine::Sprite*>(eat->getChildByTag(123)), "Ice Pop Sticks4.png"));
                break;
            case FoodType::IceCream:
                EXPECT_TRUE(PictureFinder::shows(wallpaper(), "wallpaper12.png"));
                break;
            case FoodType::Slushy: {
                EXPECT_TRUE(PictureFinder::shows(wallpaper(), "wallpaper20.png"));
                std::vector<std::string> pictures;
                for (const char* file : {"cup_down2.png", "cup_on3.png", "straw5.png", "cup_down2_1.png", "cup_on3_1.png"}) {
                    pictures.push_back(file);
                }
                // Filled in the order of the cup's children, so comparing it with the list above
                // checks the drawing order as well as the chosen pictures: backs, straw, then the
                // fronts of the same cup and lid. The drink adds nothing, as its picture is not in
                // the list.
                std::vector<std::string> shown;
                for (Node* child : food()->getChildren()) {
                    for (const std::string& file : pictures) {
                        if (PictureFinder::shows(dynamic_cast<engine::Sprite*>(child), file)) shown.push_back(file);
                    }
                }
                EXPECT_EQ(shown, pictures);
                break;
            }
        }
    }
}

// The hint runs in from the left for 0.5 s, rests 1.2 s and runs out for 0.5 s; until it has
// gone the scene is busy and no button acts.
TEST_F(EatSceneTest, TheHintSlidesAcrossTheTopWhileTheButtonsWait) {
    // Opened by hand and not through serveReady(), which hands over a screen whose hint has
    // already gone and which is no longer busy.
    storeTreat(FoodType::IcePop, fullSizeTreat(FoodType::IcePop));
    openEatScene(FoodType::IcePop);
    const float width = eat->getContentSize().width;
    const float y = eat->getContentSize().height - 66;
    EXPECT_EQ(eat->_hint->getPosition(), Vec2(-360, y)) << "just off the left edge";
    EXPECT_TRUE(eat->_isBusy);
    // The loading layer that waits for the screen's cross-promotion ad goes: only the hint blocks.
    testsupport::refuseAd(ADS_TYPE_CROSSPROMO);

    // Just past the 0.5 s run in, so the hint has arrived and rests in the middle until 1.7 s.
    testsupport::advance(0.55);
    EXPECT_EQ(eat->_hint->getPosition(), Vec2(width / 2, y));
    testsupport::advance(0.5);  // the fade is over: touches arrive again
    // A question would be added as a child of the screen, so an unchanged count shows that the
    // taps on next and home opened none.
    const size_t sceneChildren = eat->getChildrenCount();
    for (engine::ImageButton* button :
         {eat->_topLeftButton, eat->_topRightButton, eat->_topRightButton2}) {
        testsupport::tap(centreOf(button));
    }
    testsupport::step();
    EXPECT_TRUE(testsupport::audioCalls().empty());
    EXPECT_EQ(eat->getChildrenCount(), sceneChildren) << "no dialog";
    // The three are the root, the decoration step and the eating screen. The back button would
    // have removed the last one on the frame stepped above.
    EXPECT_EQ(engine::SceneManager::getInstance()->getSceneStack().size(), 3u) << "not popped";

    // Reckoned from the clock and not from the waits above, so it ends at 2.1 s however many
    // frames the taps took. The hint is then 0.1 s from the end of its 0.5 + 1.2 + 0.5 s.
    testsupport::advance(2.2 - now() - 0.1);
    ASSERT_NE(eat->_hint, nullptr);
    EXPECT_GT(eat->_hint->getPositionX(), width / 2);
    EXPECT_TRUE(eat->_isBusy);
    testsupport::advance(0.2);
    EXPECT_EQ(eat->_hint, nullptr) << "gone once it has slid past the right edge";
    EXPECT_FALSE(eat->_isBusy);
    for (Node* child : eat->getChildren()) EXPECT_FALSE(PictureFinder::shows(dynamic_cast<engine::Sprite*>(child), "text_eat.png"));

    // The hint can be shown once. With its pointer null the call must not set _isBusy, because no
    // slide would follow to clear it and the buttons would stay dead.
    eat->showGuide(FoodType::IcePop);
    EXPECT_FALSE(eat->_isBusy) << "no hint left to show";
}

TEST_F(EatSceneTest, EatingTheTreatToTheEndShowsTheEatAgainButtonOnce) {
    for (const FoodType type : kAllTreats) {
        SCOPED_TRACE(nameOf(type));
        restart();
        serveReady(type);
        engine::ImageButton* button = eat->_eatAgainButton;

        finish();
        EXPECT_EQ(button->getScale(), 0.0f) << "the spin has just begun";
        // The spin starts from no size and half a turn and ends upright at full size, so these two
        // values mark its first frame.
        EXPECT_EQ(button->getRotation(), 180.0f);
        EXPECT_TRUE(eat->_isBusy);
        if (type == FoodType::Slushy) {
            EXPECT_EQ(testsupport::countAudioCalls("stop"), 1) << "the slurp stops";
        } else {
            EXPECT_FALSE(componentOn()) << "a finished eater switches itself off";
        }
        // Taken after the treat is finished, so that a later bite or slurp shows up as a
        // difference.
        const int sounds = static_cast<int>(testsupport::audioCalls().size());

        // Spun in after a second, then pulsing. Every half second the player tries the empty
        // treat again (a bite, or a hold on the straw), which starts nothing.
        int spins = 0;
        // The spin turns from 180 down to 0, so the rotation never grows during it. A jump up by
        // more than a degree would mean that the spin had been started over.
        float lastRotation = button->getRotation();
        for (int frame = 1; frame <= 240; ++frame) {
            if (frame % 30 == 0 && type != FoodType::Slushy) testsupport::tap(treatCorner());
            // The hold lasts from frame 60 to frame 100. Those 40 frames are well over the 12 that
            // pass before a first sip, so a cup that could still be drunk from would be heard.
            if (frame % 60 == 0 && type == FoodType::Slushy) engine::PlatformInput::touchBegan(0, straw());
            if (frame % 60 == 40 && type == FoodType::Slushy) engine::PlatformInput::touchEnded(0, straw());
            testsupport::step();
            spins += button->getRotation() > lastRotation + 1.0f ? 1 : 0;
            lastRotation = button->getRotation();
            // The spin takes 60 frames, with three to spare. By then the pulse has added at most
            // about 3 x 0.0022 to the scale, which stays within the tolerance of 0.01.
            if (frame == 63) {
                EXPECT_FALSE(eat->_isBusy);
                EXPECT_EQ(button->getRotation(), 0.0f);
                EXPECT_NEAR(button->getScale(), 1.0f, 0.01f);
            }
        }
        // The repeated tries on the empty treat must not restart the spin, or the button would
        // keep vanishing under the player's finger.
        EXPECT_EQ(spins, 0);
        EXPECT_EQ(button->getNumberOfRunningActions(), 1u) << "the pulse";
        EXPECT_GE(button->getScale(), 1.0f);
        EXPECT_EQ(static_cast<int>(testsupport::audioCalls().size()), sounds) << "no bite, no slurp";
    }
}

// The eat-again button spins in for a second; until it has, no button of the screen acts, the
// eat-again button itself included.
TEST_F(EatSceneTest, WhileTheEatAgainButtonSpinsInNoButtonActs) {
    serveReady(FoodType::IcePop);
    finish();
    testsupport::advance(0.3);
    ASSERT_GT(eat->_eatAgainButton->getScale(), 0.5f) << "big enough to be hit";
    // Eating the treat has left its own sounds in the record. They are dropped so that an empty
    // record means that no button acted.
    engine::AudioPlayer::getInstance()->clearRecords();
    const size_t sceneChildren = eat->getChildrenCount();
    for (engine::ImageButton* button :
         {eat->_eatAgainButton, eat->_topLeftButton, eat->_topRightButton, eat->_topRightButton2}) {
        testsupport::tap(centreOf(button));
    }
    testsupport::step();
    EXPECT_TRUE(testsupport::audioCalls().empty());
    EXPECT_EQ(eat->getChildrenCount(), sceneChildren) << "no dialog";
    EXPECT_EQ(engine::SceneManager::getInstance()->getSceneStack().size(), 3u) << "not popped";
    // 1.0 stands for an untouched treat. A lower value shows that the bites are still there, so
    // the tap on the eat-again button did not restore it.
    EXPECT_LT(eat->_icePopEater->checkEatFinshed(), 1.0f) << "not eaten again";

    // With the 0.3 s and the frame above, this passes the end of the one-second spin.
    testsupport::advance(0.75);
    ASSERT_FALSE(eat->_isBusy);
    // The same tap that did nothing before now acts, which proves that the earlier taps failed
    // because the screen was busy and not because they missed.
    testsupport::tap(centreOf(eat->_eatAgainButton));
    EXPECT_EQ(testsupport::audioCalls().size(), 1u);
    EXPECT_EQ(testsupport::countAudioCalls("effect start.mp3"), 1);
}

TEST_F(EatSceneTest, DrinkingTakesHoldingTheStrawUntilTheSlushHasSunkOutOfTheCup) {
    serveReady(FoodType::Slushy);
    // 0.2 s before the first sip, then a point a frame until 297 points below the full cup.
    const int frames = drinkUp();
    // 0.2 s is 12 frames, and sinking a point a frame from 0 to below -297 takes 298 more, which
    // makes 310 in all.
    EXPECT_NEAR(frames, 12 + 298, 3);
    EXPECT_LT(treat()->getPositionY(), 3 - 300);
    // A single start for the whole hold: the slurp is a loop and must not be started again with
    // each sip.
    EXPECT_EQ(testsupport::countAudioCalls("loop drink.mp3"), 1);
}

TEST_F(EatSceneTest, EatAgainBringsTheWholeTreatBackAndTheButtonSpinsAway) {
    for (const FoodType type : kAllTreats) {
        SCOPED_TRACE(nameOf(type));
        restart();
        serveReady(type);
        finish();
        // Lets the one-second spin end, as the button does not act before that.
        testsupport::advance(1.2);
        ASSERT_FALSE(eat->_isBusy);
        engine::AudioPlayer::getInstance()->clearRecords();

        testsupport::tap(centreOf(eat->_eatAgainButton));
        EXPECT_EQ(testsupport::audioCalls().size(), 1u);
        EXPECT_EQ(testsupport::countAudioCalls("effect start.mp3"), 1);
        EXPECT_TRUE(eat->_isBusy);
        // Finishing switches an eater off, so eating again has to switch it back on, or the
        // restored treat could not be bitten.
        EXPECT_TRUE(componentOn());
        if (type == FoodType::Slushy) {
            EXPECT_EQ(treat()->getPosition(), Vec2(0, 0)) << "full again";
        } else {
            ComponentEat* eater = type == FoodType::IcePop ? eat->_icePopEater : eat->_iceCreamEater;
            EXPECT_FLOAT_EQ(eater->checkEatFinshed(), 1.0f) << "every bite gone";
        }

        // The button takes 0.5 s to spin away. The two waits look at it on either side of that
        // moment, at 0.45 s and at 0.55 s.
        testsupport::advance(0.45);
        EXPECT_TRUE(eat->_isBusy);
        EXPECT_GT(eat->_eatAgainButton->getScale(), 0.0f);
        testsupport::advance(0.1);
        EXPECT_FALSE(eat->_isBusy);
        EXPECT_EQ(eat->_eatAgainButton->getScale(), 0.0f);
        // Back at the values it had before it first appeared, so the next spin can start from
        // them.
        EXPECT_EQ(eat->_eatAgainButton->getRotation(), 180.0f);
        // A pulse left running would go on setting the scale and bring the hidden button back.
        EXPECT_EQ(eat->_eatAgainButton->getNumberOfRunningActions(), 0u) << "the pulse is over";

        // And the treat goes again, to a second eat-again button.
        finish();
        EXPECT_TRUE(eat->_isBusy);
        testsupport::advance(1.1);
        EXPECT_NEAR(eat->_eatAgainButton->getScale(), 1.0f, 0.01f);
    }
}

// A "no" switches a finished eater back on, so that a bite on the empty treat finishes it again:
// the button spins in anew, with one pulse after it, not a second one beside the first.
TEST_F(EatSceneTest, FinishingTheTreatAgainAfterANoRestartsTheSpinWithASinglePulse) {
    for (const FoodType type : kEaten) {
        SCOPED_TRACE(nameOf(type));
        restart();
        serveReady(type);
        finish();
        // One second for the spin and one more to be well inside the pulse, so that the restart
        // has a running action to replace.
        testsupport::advance(2.0);  // spun in and pulsing
        engine::ImageButton* button = eat->_eatAgainButton;
        ASSERT_EQ(button->getNumberOfRunningActions(), 1u);

        testsupport::tap(centreOf(eat->_topRightButton));
        ASSERT_NE(dialog(), nullptr);
        // Gives the dialog time to open before its button is tapped.
        testsupport::advance(0.5);
        answer("btn_no.png");
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_TRUE(componentOn()) << "switched on again, finished or not";

        // The eater counts as finished but is switched on, so this one bite is enough to report
        // the end again.
        testsupport::tap(treatCorner());
        EXPECT_EQ(button->getScale(), 0.0f) << "the spin starts over";
        EXPECT_EQ(button->getRotation(), 180.0f);
        EXPECT_TRUE(eat->_isBusy);
        EXPECT_FALSE(componentOn());

        testsupport::advance(1.0 + 2.0 / 60);
        EXPECT_FALSE(eat->_isBusy);
        EXPECT_EQ(button->getNumberOfRunningActions(), 1u) << "one pulse";
        // One pulse: up to 1.2 in 1.5 s and back, in small steady steps.
        float last = button->getScale();
        float highest = last;
        // 180 frames are three seconds, one whole pulse up and down.
        for (int frame = 0; frame < 180; ++frame) {
            testsupport::step();
            // A rise of 0.2 over 90 frames is about 0.0022 a frame, plus a little for rounding.
            // Two pulses at different points of their course would pull the scale back and forth
            // in larger steps.
            EXPECT_LE(std::fabs(button->getScale() - last), 0.2f / 90 + 0.0005f) << "frame " << frame;
            last = button->getScale();
            highest = std::max(highest, last);
        }
        EXPECT_NEAR(highest, 1.2f, 0.01f);
        EXPECT_NEAR(last, 1.0f, 0.01f);
    }
}

TEST_F(EatSceneTest, BackPopsToTheDecorationStepWithNoTransition) {
    serveReady(FoodType::IcePop);
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    testsupport::tap(centreOf(eat->_topLeftButton));
    EXPECT_EQ(testsupport::audioCalls().size(), 1u);
    EXPECT_EQ(testsupport::countAudioCalls("effect previous page.mp3"), 1);

    // The tap only asks for the change of scene, which takes place on the next frame.
    testsupport::step();
    EXPECT_EQ(manager->getRunningScene(), decoration);
    EXPECT_FALSE(manager->isTransitionRunning());
    EXPECT_EQ(manager->getSceneStack(), (std::vector<engine::Scene*>{root, decoration}));
}

// Next leads to the chooser, home to the home screen, each after a question without a closing
// animation; the treat cannot be bitten while it is asked.
TEST_F(EatSceneTest, NextAndHomeAskFirstThenReplaceTheRootUnderAFade) {
    const struct {
        const char* button;
        const char* question;
        std::function<bool(Node*)> isDestination;
    } rows[] = {
        {"btn_next.png", "Do you want to\n leave this page\n now?",
         [](Node* layer) { return dynamic_cast<ChooseScene*>(layer) != nullptr; }},
        {"btn_home.png", "Do you want to\n go home?",
         [](Node* layer) { return dynamic_cast<HomeScene*>(layer) != nullptr; }},
    };
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    for (const auto& row : rows) {
        for (const FoodType type : kAllTreats) {
            SCOPED_TRACE(testing::Message() << row.button << ", " << nameOf(type));
            restart();
            serveReady(type);
            // A row names its button by picture, so the screen's own pictures decide which of the
            // two corner buttons is meant.
            engine::ImageButton* button =
                PictureFinder::shows(eat->_topRightButton, row.button) ? eat->_topRightButton : eat->_topRightButton2;

            testsupport::tap(centreOf(button));
            EXPECT_EQ(testsupport::audioCalls().size(), 1u);
            EXPECT_EQ(testsupport::countAudioCalls("effect add.mp3"), 1);
            ASSERT_NE(dialog(), nullptr);
            EXPECT_EQ(question(), row.question);
            EXPECT_FALSE(componentOn()) << "off while the question shows";
            testsupport::advance(0.5);

            answer("btn_yes.png");
            EXPECT_EQ(dialog(), nullptr) << "closed at once";
            // The std::string makes this a comparison of text and not of two pointers. The flag
            // has to stay false on the way to the chooser and become true on the way home.
            EXPECT_EQ(HomeScene::needShowCrossAds, row.button == std::string("btn_home.png"))
                << "the new home screen is to ask for a cross-promotion ad";
            // The treat is switched on again although the screen is about to go. _isBusy is what
            // keeps a second tap from asking for another change.
            EXPECT_TRUE(componentOn());
            EXPECT_TRUE(eat->_isBusy);
            EXPECT_EQ(manager->getSceneStack().size(), 3u) << "until the frame's scene switch";

            testsupport::step();
            ASSERT_TRUE(manager->isTransitionRunning());
            // Starts at 1 because the step above has already run the first frame of the fade. The
            // limit of 120 ends the loop if the transition never does.
            int fadeFrames = 1;
            while (manager->isTransitionRunning() && fadeFrames < 120) {
                testsupport::step();
                ++fadeFrames;
            }
            // Half a second is 30 frames, and a frame and a half either way is allowed.
            EXPECT_NEAR(fadeFrames / 60.0, 0.5, 1.5 / 60);
            const std::vector<engine::Scene*> stack = manager->getSceneStack();
            ASSERT_EQ(stack.size(), 1u) << "the root, the decoration step and the eating screen are gone";
            EXPECT_TRUE(row.isDestination(stack.front()->getChildren().front()));
        }
    }
}

TEST_F(EatSceneTest, NoClosesTheQuestionAndLeavesTheTreatToEat) {
    serveReady(FoodType::IcePop);
    // Both questions are asked on one screen without a restart, so the second also shows that the
    // first "no" left the buttons working.
    for (engine::ImageButton* button : {eat->_topRightButton, eat->_topRightButton2}) {
        testsupport::tap(centreOf(button));
        ASSERT_NE(dialog(), nullptr);
        testsupport::advance(0.5);
        // Without the dialog this point would be a bite. The component is switched off meanwhile,
        // so neither a sound nor a missing piece may follow.
        testsupport::tap(food()->getPosition() + Vec2(0, 100));  // on the dialog's board, over the treat
        EXPECT_EQ(testsupport::countAudioCalls("effect eat.mp3"), 0) << "no bite through the question";
        EXPECT_FLOAT_EQ(eat->_icePopEater->checkEatFinshed(), 1.0f);

        answer("btn_no.png");
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_TRUE(componentOn());
        EXPECT_FALSE(eat->_isBusy);
        testsupport::step();
        EXPECT_EQ(engine::SceneManager::getInstance()->getSceneStack().size(), 3u);
    }
    // The counterpart to the taps above: with the question gone, a touch on the treat bites again.
    testsupport::tap(food()->getPosition() + Vec2(30, 30));
    EXPECT_EQ(testsupport::countAudioCalls("effect eat.mp3"), 1);
}

TEST_F(EatSceneTest, AQuestionThatCannotOpenLeavesTheTreatToEat) {
    for (const FoodType type : kAllTreats) {
        SCOPED_TRACE(nameOf(type));
        restart();
        serveReady(type);
        // The dialog's board cannot be loaded from here on, so the question fails to open when a
        // button is tapped.
        damageResource("dialog_bg.png");
        for (engine::ImageButton* button : {eat->_topRightButton, eat->_topRightButton2}) {
            testsupport::tap(centreOf(button));
            EXPECT_EQ(dialog(), nullptr);
            // The treat is off only while a question shows. With no dialog there would be no
            // answer to switch it on again, so it must be on right after the failed tap.
            EXPECT_TRUE(componentOn());
            EXPECT_FALSE(eat->_isBusy);
        }
    }
}

TEST_F(EatSceneTest, ASecondSetUpOrAnUnknownTreatBuildsNothingMore) {
    const struct {
        const char* name;
        // Plain numbers, cast to FoodType one after the other, so that a row can also hold values
        // for which there is no treat.
        std::vector<int> types;
        bool asserts;
        size_t foods;
    } rows[] = {
        {"twice", {1, 3}, true, 1},
        {"none", {0}, false, 0},
        {"outside 1..3", {4}, false, 0},
        {"outside 1..3, then again", {7, 1}, true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        // Both treats are stored, so in the first row the second call cannot fail merely for want
        // of a picture.
        storeTreat(FoodType::IcePop, fullSizeTreat(FoodType::IcePop));
        storeTreat(FoodType::Slushy, fullSizeTreat(FoodType::Slushy));
        engine::Scene* scene = BaseScene::createScene<EatProbe>(false);
        eat = static_cast<EatProbe*>(scene->getChildren().front());
        const size_t children = eat->getChildrenCount();
        for (const int type : row.types) eat->setupWithFoodType(static_cast<FoodType>(type));

        EXPECT_EQ(log.contains("Assert failed: Called too many times"), row.asserts);
        // The first call settles the type even if its value is unknown. After 7 and then 1 the
        // type is still 7, and the valid 1 is turned away with the assertion instead of building
        // an ice pop.
        EXPECT_EQ(eat->_foodType, static_cast<FoodType>(row.types.front()));
        size_t foods = 0;
        // Each treat carries one component, so the components among the screen's children count
        // the treats that were built.
        for (Node* child : eat->getChildren()) foods += child->getComponents().size();
        EXPECT_EQ(foods, row.foods);
        if (row.foods == 0) {
            // A refused treat leaves the screen as it was created: no new child, the first
            // backdrop and a hint without a picture.
            EXPECT_EQ(eat->getChildrenCount(), children);
            EXPECT_TRUE(PictureFinder::shows(wallpaper(), "icepop_bg.jpg"));
            EXPECT_EQ(eat->_hint->getTexture(), nullptr);
            EXPECT_FALSE(eat->_isBusy);
        }
        // Otherwise the assertion logged by the first row would still be found in the second,
        // which expects none.
        engine::LogSink::clear();
    }
}

}  // namespace
