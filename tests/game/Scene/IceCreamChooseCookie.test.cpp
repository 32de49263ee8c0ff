#include "Scene/IceCreamChooseCookie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Scene/IceCreamChooseCream.h"
#include "Widget/IcePopFlavorButton.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PictureFinder.h"
#include "game/DialogLookup.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/Timeline.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::PictureFinder;

// The cookie chooser with its fields in view.
class ChooseCookieProbe : public IceCreamChooseCookie {
public:
    using BaseScene::_isBusy;
    using BaseScene::_topRightButton;
    using BaseScene::_topRightButton2;
    using IceCreamChooseCookie::_brandSprite;
    using IceCreamChooseCookie::_listView;
    using IceCreamChooseCookie::_selectedButton;
};

constexpr double kTolerance = 4.5 / 60;

class IceCreamChooseCookieTest : public testsupport::GameSceneFixture {
protected:
    void runChooser() {
        engine::Scene* scene = BaseScene::createScene<ChooseCookieProbe>(false);
        runScene(scene);
        clock.restart();
        chooser = static_cast<ChooseCookieProbe*>(scene->getChildren().front());
    }

    // The button of cookie `cookie` (1 to 20), wherever its row is.
    IcePopFlavorButton* cookieButton(int cookie) const {
        const int row = (cookie - 1) / 3;
        const int column = (cookie - 1) % 3;
        engine::Widget* item = chooser->_listView->getItem(static_cast<std::size_t>(row));
        Node* rowNode = item->getChildren().empty() ? nullptr : item->getChildren().front();
        if (!rowNode) return nullptr;
        return static_cast<IcePopFlavorButton*>(rowNode->getChildren().at(static_cast<std::size_t>(column)));
    }
    void tapCookie(int cookie) const { testsupport::tap(testsupport::centreOf(cookieButton(cookie))); }
    void tapNext() const { testsupport::tap(testsupport::centreOf(chooser->_topRightButton)); }
    void tapReset() const { testsupport::tap(testsupport::centreOf(chooser->_topRightButton2)); }
    // Answers the open reset question once its board has grown; the answer runs once the board
    // has shrunk away again, 0.3 s later.
    void answer(const std::string& picture) const {
        DialogLayer* dialog = testsupport::dialogOn(chooser);
        ASSERT_NE(dialog, nullptr);
        testsupport::advance(0.6);
        testsupport::tap(testsupport::centreOf(testsupport::answerButtonOf(dialog, picture)));
        testsupport::advance(0.3 + testsupport::kFrameSeconds);
    }
    Node* flyingCookie() const { return chooser->getChildByName("flavorsprite"); }
    Node* mask() const { return chooser->getChildByName("masklayer"); }

    testsupport::SceneClock clock;
    ChooseCookieProbe* chooser = nullptr;
};

TEST_F(IceCreamChooseCookieTest, SevenRowsHoldTheTwentyCookiesThreeToARow) {
    runChooser();
    ASSERT_EQ(chooser->_listView->getItems().size(), 7u);
    EXPECT_EQ(chooser->_listView->getContentSize(), engine::Size(485, 460));
    EXPECT_EQ(chooser->_listView->getItemsMargin(), -35);
    EXPECT_EQ(chooser->_listView->getPosition(), Vec2(320 - 242.5f, 285));
    EXPECT_EQ(chooser->_listView->getLocalZOrder(), 11);
    for (int cookie = 1; cookie <= 20; ++cookie) {
        SCOPED_TRACE(cookie);
        if (cookie <= 9) continue;  // the first three rows are still on their way
        IcePopFlavorButton* button = cookieButton(cookie);
        ASSERT_NE(button, nullptr);
        const int column = (cookie - 1) % 3;
        const float width = button->getContentSize().width;
        EXPECT_EQ(button->getPosition(), Vec2((column + 1) * 30 + column * width + width / 2, 97.5f));
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(chooser->_listView->getItem(6)->getChildren().front()->getChildrenCount(), 2u) << "19 and 20 only";
}

TEST_F(IceCreamChooseCookieTest, TheBoardDropsTheRowsFlyInTheListRunsToItsEndAndBackAndTheTitleGrows) {
    useScreen({720, 1280});
    runChooser();
    const float oy = chooser->getDesignOffsetY();
    engine::Sprite* board = testsupport::childShowing(chooser, "brand.png");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getPosition(), Vec2(320, 1138 + 310));
    engine::Sprite* stone = testsupport::childShowing(chooser, "stone.png");
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->getPosition(), Vec2(320, oy + 440 - 310));
    EXPECT_EQ(chooser->_brandSprite->getPosition(), Vec2(320, oy + 960));
    EXPECT_EQ(chooser->_brandSprite->getScale(), 0.0f);
    EXPECT_EQ(testsupport::countAudioCalls("music music_game.mp3"), 1);

    // The first three rows wait in the scene, unseen, to fly into the list.
    std::vector<Node*> flyingRows;
    for (Node* child : chooser->getChildren())
        if (dynamic_cast<engine::Widget*>(child) && child->getLocalZOrder() == 10) flyingRows.push_back(child);
    ASSERT_EQ(flyingRows.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(flyingRows[n]->getOpacity(), 0);
        EXPECT_EQ(flyingRows[n]->getScale(), 2.0f);
        EXPECT_EQ(flyingRows[n]->getPosition(), Vec2(320, oy + 658 - 160 * n));
    }

    Node* inner = chooser->_listView->getInnerContainer();
    const float topY = inner->getPositionY();
    testsupport::expectTimeline(
        {
            {"the board drops, with its sound", 0.3,
             [&] { return testsupport::countAudioCalls("effect 16_banner-appear.mp3") == 1; }},
            {"the board is down", 0.6, [&] { return std::fabs(board->getPositionY() - (oy + 415)) < 0.01f; }},
            {"the first row shows at twice its size", 1.2, [&] { return flyingRows[0]->getOpacity() == 255; }},
            {"it has shrunk into its item", 1.5,
             [&] { return flyingRows[0]->getParent() == chooser->_listView->getItem(0); }},
            {"the second row is in", 1.7, [&] { return flyingRows[1]->getParent() == chooser->_listView->getItem(1); }},
            {"the third row is in; the list runs down", 1.9,
             [&] { return flyingRows[2]->getParent() == chooser->_listView->getItem(2) && inner->getPositionY() != topY; }},
            {"the title grows, with its sound", 3.0,
             [&] { return testsupport::countAudioCalls("effect 7_choose1.mp3") == 1; }},
            {"the list is back at its top", 3.3, [&] { return std::fabs(inner->getPositionY() - topY) < 0.01f; }},
            {"the title is in: ready", 4.2, [&] { return !chooser->_isBusy; }},
        },
        clock.startSeconds(), kTolerance, [&] { EXPECT_TRUE(chooser->_isBusy); });
    EXPECT_EQ(chooser->_brandSprite->getScale(), 1.0f);
}

TEST_F(IceCreamChooseCookieTest, PickResetAndPickAgain) {
    runChooser();
    AppManager* app = AppManager::getInstance();
    const int storedBefore = app->getIceCreamCookieIndex();

    // Until the title is in, neither a cookie nor next does anything.
    clock.advanceTo(3.5);
    ASSERT_TRUE(cookieButton(5)->isTouchableAt(testsupport::centreOf(cookieButton(5))));
    chooser->_topRightButton->setScale(1.0f);
    tapCookie(5);
    tapNext();
    EXPECT_EQ(app->getIceCreamCookieIndex(), storedBefore);
    EXPECT_EQ(flyingCookie(), nullptr);
    EXPECT_EQ(testsupport::countAudioCalls("effect"), 2) << "only the board's and the title's sounds";
    chooser->_topRightButton->setScale(0.0f);

    // A pick: the cookie sets off from beside its button, over a dark mask.
    clock.advanceTo(4.3);
    tapCookie(5);
    EXPECT_EQ(app->getIceCreamCookieIndex(), 5);
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 1);
    EXPECT_EQ(chooser->_selectedButton, cookieButton(5));
    EXPECT_FALSE(cookieButton(5)->isEnabled()) << "the picked button takes no touches";
    auto* cookie = dynamic_cast<engine::Sprite*>(flyingCookie());
    ASSERT_NE(cookie, nullptr);
    EXPECT_TRUE(PictureFinder::shows(cookie, "topping5.png"));
    EXPECT_EQ(cookie->getPosition(), Vec2(340, 487.5f));
    EXPECT_EQ(cookie->getLocalZOrder(), 12);
    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(mask()->getLocalZOrder(), 11);
    EXPECT_EQ(mask()->getOpacity(), 0);
    EXPECT_TRUE(chooser->_isBusy);

    // A second cookie is refused: the mask covers the list.
    tapCookie(6);
    EXPECT_EQ(app->getIceCreamCookieIndex(), 5);
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 1);

    clock.restart();
    testsupport::expectTimeline(
        {
            {"the mask is dark", 0.3, [&] { return mask()->getOpacity() == 200; }},
            {"the cookie rests in the middle at twice its size", 0.3,
             [&] { return cookie->getPosition() == Vec2(320, 480) && cookie->getScale() == 2.0f; }},
            {"it has turned once: sparkles", 0.8, [&] { return testsupport::countAudioCalls("effect suffix.mp3") == 1; }},
            {"next and reset are out", 1.3,
             [&] { return chooser->_topRightButton->getScale() == 1 && chooser->_topRightButton2->getScale() == 1; }},
        },
        clock.startSeconds(), kTolerance);
    EXPECT_FALSE(chooser->_isBusy);
    const std::vector<engine::ParticleSystem*> sparkles = testsupport::particlesOn(mask());
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->getDuration(), -1) << "they sparkle until the mask goes";
    EXPECT_EQ(sparkles[0]->getPosition(), Vec2(320, 480));

    // No changes nothing.
    tapReset();
    EXPECT_EQ(testsupport::countAudioCalls("effect reset.mp3"), 1);
    answer("btn_no.png");
    EXPECT_NE(flyingCookie(), nullptr);
    EXPECT_NE(mask(), nullptr);
    EXPECT_EQ(chooser->_topRightButton->getScale(), 1.0f);
    EXPECT_FALSE(cookieButton(5)->isEnabled());

    // Yes takes the cookie and the mask away, with the sparkles, and hides next and reset.
    tapReset();
    answer("btn_yes.png");
    testsupport::advance(0.3 + 2 * testsupport::kFrameSeconds);
    EXPECT_EQ(flyingCookie(), nullptr);
    EXPECT_EQ(mask(), nullptr);
    EXPECT_TRUE(cookieButton(5)->isEnabled());
    EXPECT_EQ(chooser->_selectedButton, nullptr);
    EXPECT_EQ(app->getIceCreamCookieIndex(), 5) << "the stored cookie stays until another is picked";
    testsupport::advance(0.25);
    EXPECT_EQ(chooser->_topRightButton->getScale(), 0.0f);
    EXPECT_EQ(chooser->_topRightButton2->getScale(), 0.0f);

    // Another pick stores its cookie and brings both buttons out again.
    tapCookie(8);
    EXPECT_EQ(app->getIceCreamCookieIndex(), 8);
    testsupport::advance(1.4);
    EXPECT_EQ(chooser->_topRightButton->getScale(), 1.0f);
    EXPECT_EQ(chooser->_topRightButton2->getScale(), 1.0f);
}

// Reset does not wait for the scene: shown while the title still grows in, it asks at once.
TEST_F(IceCreamChooseCookieTest, ResetAsksEvenWhileTheSceneIsBusy) {
    runChooser();
    clock.advanceTo(3.5);
    ASSERT_TRUE(chooser->_isBusy);
    chooser->_topRightButton2->setScale(1.0f);
    tapReset();
    EXPECT_EQ(testsupport::countAudioCalls("effect reset.mp3"), 1);
    EXPECT_NE(testsupport::dialogOn(chooser), nullptr);
}

// Next stays pressable while it shrinks after a confirmed reset, and leads on with the cookie
// picked before.
TEST_F(IceCreamChooseCookieTest, NextPressedAsItShrinksAfterAResetLeadsOnWithTheEarlierCookie) {
    runChooser();
    clock.advanceTo(4.3);
    tapCookie(4);
    testsupport::advance(1.4);
    tapReset();
    answer("btn_yes.png");
    testsupport::advance(0.1);
    ASSERT_GT(chooser->_topRightButton->getScale(), 0.5f) << "still shrinking";
    tapNext();
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    testsupport::advance(0.6);
    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    EXPECT_NE(dynamic_cast<IceCreamChooseCream*>(running->getChildren().front()), nullptr);
    EXPECT_EQ(AppManager::getInstance()->getIceCreamCookieIndex(), 4);
}

TEST_F(IceCreamChooseCookieTest, ResetSlidesThePickedCookieOffToTheLeftAsTheMaskFades) {
    runChooser();
    clock.advanceTo(4.3);
    tapCookie(2);
    testsupport::advance(1.4);
    tapReset();
    answer("btn_yes.png");
    testsupport::advance(0.15);
    Node* cookie = flyingCookie();
    ASSERT_NE(cookie, nullptr);
    EXPECT_LT(cookie->getPositionX(), 320);
    EXPECT_EQ(cookie->getPositionY(), 480);
    EXPECT_LT(mask()->getOpacity(), 200);
    EXPECT_GT(mask()->getOpacity(), 0);
    testsupport::advance(0.2);
    EXPECT_EQ(flyingCookie(), nullptr);
    EXPECT_EQ(mask(), nullptr);
}

TEST_F(IceCreamChooseCookieTest, NextLeadsToTheCreamChooserWithThePickedCookie) {
    runChooser();
    clock.advanceTo(4.3);
    tapCookie(7);
    testsupport::advance(1.4);
    tapNext();
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    EXPECT_TRUE(chooser->_isBusy);
    testsupport::advance(0.6);
    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    EXPECT_NE(dynamic_cast<IceCreamChooseCream*>(running->getChildren().front()), nullptr);
    EXPECT_EQ(AppManager::getInstance()->getIceCreamCookieIndex(), 7);
}

}  // namespace
