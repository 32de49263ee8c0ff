/*
 * Builds scenes on the game's scene fixture, moves the clock on by set times and checks what
 * SceneSurvey::take() reports: the spots a touch can use, with their kinds and points, and the
 * flags for fades, open questions and busy scenes. A survey is a picture of one moment, so the
 * tests take a new one after each change they want to see. Expected points are worked out from
 * where the test put its nodes, or from what the nodes convert to world space.
 */
#include "SceneSurvey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Layer/DialogLayer.h"
#include "Model/ComponentMove.h"
#include "Model/ComponentTouch.h"
#include "Scene/BaseScene.h"
#include "Scene/HomeScene.h"
#include "Scene/IceCreamCreate.h"
#include "Widget/DecorationWidget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"
#include "game/GameSceneFixture.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using Kind = SceneSurvey::SpotKind;

class SceneSurveyTest : public testsupport::GameSceneFixture {
protected:
    // The pointers lead into survey.spots, so the survey must outlive the result and not be
    // assigned anew while it is in use. Calls on a fresh take() therefore ask for no more than
    // empty() in the same expression.
    static std::vector<const SceneSurvey::Spot*> spotsOf(const SceneSurvey& survey, Kind kind) {
        std::vector<const SceneSurvey::Spot*> spots;
        for (const SceneSurvey::Spot& spot : survey.spots) {
            if (spot.kind == kind) spots.push_back(&spot);
        }
        return spots;
    }
};

TEST_F(SceneSurveyTest, FindsWhatTheSceneOffersATouchAndWhereDraggedPiecesGo) {
    engine::Scene* scene = runScene();
    engine::ImageButton* next = engine::ImageButton::create("btn_next.png");
    next->setPosition(100, 800);
    scene->addChild(next);

    engine::ListView* list = engine::ListView::create();
    list->setDirection(engine::ListView::Direction::Horizontal);
    list->setContentSize({400, 100});
    list->setPosition(100, 50);
    // This is an image button as well, but inside a list it is reported as a Tile, which is why
    // the survey below counts one Button.
    list->pushBackCustomItem(engine::ImageButton::create("btn_reset.png"));
    list->refreshLayout();
    scene->addChild(list);

    engine::Sprite* piece = engine::Sprite::create("btn_home.png");
    piece->setPosition(300, 400);
    scene->addChild(piece);
    auto* move = ComponentBase::create<ComponentMove>();
    piece->addComponent(move);
    // The target's middle is (550, 650) and the piece stands at (300, 400), so the piece has to
    // travel (250, 250).
    move->setTargetRectCallback(engine::Rect(500, 600, 100, 100), {});

    engine::Sprite* hidden = engine::Sprite::create("btn_home.png");
    hidden->setVisible(false);
    scene->addChild(hidden);
    // The hidden sprite gets a touch component, so its being invisible is what must keep it out of
    // the survey.
    hidden->addComponent(ComponentBase::create<ComponentTouch>());

    DecorationWidget* sticker = DecorationWidget::create("btn_back.png");
    sticker->setPosition(450, 300);
    sticker->setEnable(true);
    scene->addChild(sticker);

    const SceneSurvey survey = SceneSurvey::take();
    EXPECT_TRUE(survey.touchable);
    EXPECT_TRUE(survey.takesInput());
    EXPECT_FALSE(survey.fading || survey.dialogOpen || survey.busy);
    EXPECT_EQ(survey.screen, engine::Rect(0, 0, 640, 960));

    const auto buttons = spotsOf(survey, Kind::Button);
    ASSERT_EQ(buttons.size(), 1u) << "a sticker's corner buttons stay hidden at first";
    EXPECT_EQ(buttons[0]->worldPoint, engine::Vec2(100, 800));
    ASSERT_EQ(spotsOf(survey, Kind::Tile).size(), 1u);

    const auto lists = spotsOf(survey, Kind::List);
    ASSERT_EQ(lists.size(), 2u) << "one drag each way";
    // Through the middle of the list, from 15% of its length to 85%, and back.
    EXPECT_EQ(lists[0]->worldPoint, list->convertToWorldSpace({60, 50}));
    // The list is 400 long and 100 high: 15% is 60, 85% is 340 and the middle is 50, all in the
    // list's own space and then converted to the world's.
    EXPECT_EQ(lists[0]->dropPoint, list->convertToWorldSpace({340, 50}));
    EXPECT_EQ(lists[1]->worldPoint, list->convertToWorldSpace({340, 50}));

    const auto pieces = spotsOf(survey, Kind::Component);
    ASSERT_EQ(pieces.size(), 1u) << "the hidden piece is not offered";
    const engine::Vec2 origin = piece->convertToWorldSpace(engine::Vec2::ZERO);
    EXPECT_EQ(pieces[0]->worldPoint, origin) << "a component takes touches around its owner's origin";
    ASSERT_TRUE(pieces[0]->dropPoint);
    // The way to travel is added to the point where the finger takes hold, not to the piece's
    // position, as the piece keeps its distance from the finger during the drag.
    EXPECT_EQ(*pieces[0]->dropPoint, origin + engine::Vec2(250, 250))
        << "dragged by that much, the piece stands in the middle of its target";

    const auto stickers = spotsOf(survey, Kind::Sticker);
    ASSERT_EQ(stickers.size(), 1u);
    EXPECT_EQ(stickers[0]->worldPoint, engine::Vec2(450, 300));

    // Both stay in the scene and are just switched off, so the next surveys must go by their
    // present state. The hidden sprite still may not appear among the components.
    sticker->setEnable(false);
    move->setEnabled(false);
    EXPECT_TRUE(spotsOf(SceneSurvey::take(), Kind::Component).empty());
    EXPECT_TRUE(spotsOf(SceneSurvey::take(), Kind::Sticker).empty());
}

TEST_F(SceneSurveyTest, SeesTheHomeScreensQuitQuestionAndOtherQuestions) {
    engine::Scene* scene = runScene(BaseScene::createScene<HomeScene>(false));
    auto* home = dynamic_cast<HomeScene*>(scene->getChildren().front());
    ASSERT_TRUE(home);
    SceneSurvey survey = SceneSurvey::take();
    EXPECT_EQ(survey.sceneName, "HomeScene");
    EXPECT_TRUE(survey.busy) << "the logo is still dropping";
    EXPECT_FALSE(survey.dialogOpen);

    ASSERT_TRUE(DialogLayer::showWithMessage("Quit?", {}, {}, home, false));
    testsupport::advance(0.6);
    survey = SceneSurvey::take();
    EXPECT_TRUE(survey.dialogOpen);
    EXPECT_TRUE(survey.quitQuestionOpen);
    // Exactly one spot may be marked as the answer no, so that it can be told apart from yes.
    EXPECT_EQ(std::count_if(survey.spots.begin(), survey.spots.end(), [](const SceneSurvey::Spot& s) { return s.isNo; }),
              1);

    // The next question hangs on this layer, one level below the home screen, and not on the home
    // screen itself; that is what sets it apart from the quit question.
    engine::Layer* other = engine::Layer::create();
    home->addChild(other);
    // Walks over a copy of the children, because removeFromParent changes the list it would
    // otherwise be walking.
    for (engine::Node* child : std::vector<engine::Node*>(home->getChildren())) {
        if (dynamic_cast<DialogLayer*>(child)) child->removeFromParent();
    }
    ASSERT_TRUE(DialogLayer::showWithMessage("Reset?", {}, {}, other, false));
    survey = SceneSurvey::take();
    EXPECT_TRUE(survey.dialogOpen);
    EXPECT_FALSE(survey.quitQuestionOpen) << "only the home screen's own question is the quit question";
}

// The assembling step takes its swipe through the sandwich's own listener, not through a widget
// or the scene's layer: the sandwich is what a touch reaches there, and the monkey's drag from the
// spot to its drop point peels it.
TEST_F(SceneSurveyTest, OffersTheSandwichsSkinToASwipeToTheRightUntilItIsPeeled) {
    runScene(BaseScene::createScene<IceCreamCreate>(false));
    testsupport::advance(1.0);
    SceneSurvey survey = SceneSurvey::take();
    EXPECT_EQ(survey.sceneName, "IceCreamCreate");
    EXPECT_FALSE(survey.takesInput()) << "the desk and cloth come in; next waits for the peel";

    testsupport::advance(2.0);
    survey = SceneSurvey::take();
    EXPECT_TRUE(survey.takesInput()) << "the sandwich waits for its swipe";
    const auto pieces = spotsOf(survey, Kind::Component);
    // Other components may be reported too; the sandwich's skin is the one with a drop point.
    const auto swipe = std::find_if(pieces.begin(), pieces.end(), [](const SceneSurvey::Spot* s) { return s->dropPoint; });
    ASSERT_NE(swipe, pieces.end());
    // Both points are copied out here, since swipe leads into survey, which is assigned anew after
    // the drag.
    const engine::Vec2 from = (*swipe)->worldPoint;
    const engine::Vec2 to = *(*swipe)->dropPoint;
    // The monkey drops within 20 points of the drop point; the sandwich wants more than 100 to the right.
    EXPECT_GT(to.x - from.x, 100 + 2 * 20);
    // The swipe is level, purely to the right.
    EXPECT_EQ(to.y, from.y);

    testsupport::drag(from, to);
    testsupport::advance(0.1);
    EXPECT_TRUE(spotsOf(SceneSurvey::take(), Kind::Button).empty()) << "peeling";
    // Together with the 0.1 s above this is 2.8 s after the drag, when the peeling must be over
    // and the next button there.
    testsupport::advance(2.7);
    survey = SceneSurvey::take();
    EXPECT_TRUE(survey.takesInput());
    EXPECT_EQ(spotsOf(survey, Kind::Button).size(), 1u) << "next, once peeled";
    for (const SceneSurvey::Spot* piece : spotsOf(survey, Kind::Component)) {
        EXPECT_FALSE(piece->dropPoint) << "the peeled sandwich takes no more swipes";
    }
}

TEST_F(SceneSurveyTest, SeesAFade) {
    runScene();
    engine::SceneManager::getInstance()->replaceScene(engine::Scene::create(), engine::Transition::fade(0.5f));
    // The fade lasts 0.5 s: at 0.1 s it is under way, and after the further 0.5 s, at 0.6 s, it is
    // past its end.
    testsupport::advance(0.1);
    EXPECT_TRUE(SceneSurvey::take().fading);
    testsupport::advance(0.5);
    EXPECT_FALSE(SceneSurvey::take().fading);
}

}  // namespace
