/*
 * Builds small node trees in a running scene and asks PictureFinder::findCentre where a picture is
 * shown, by file name alone. The fixture registers two pictures before it starts the scene, and
 * each test then adds its own nodes. The answer is an optional point in world points: it holds a
 * centre when a shown node has the picture and is empty otherwise, so the tests check both the
 * value and its absence.
 */
#include "PictureFinder.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Widget.h"
#include "support/DrawingFixture.h"

namespace {

using engine::Vec2;

class PictureFinderTest : public testsupport::DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        // No test reads a pixel back: the answers are compared with node positions, so drawing can
        // stay off.
        engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(false);
        addPicture("cup.png", 20, 10, [](int, int) { return engine::Rgba(0, 0, 255, 255); });
        addPicture("lid.png", 8, 8, [](int, int) { return engine::Rgba(0, 255, 0, 255); });
        scene = runScene();
    }

    engine::Scene* scene = nullptr;
};

TEST_F(PictureFinderTest, FindsTheCentreOfASpriteInWorldPoints) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(100, 50);
    holder->setScale(2.0f);
    scene->addChild(holder);
    engine::Sprite* cup = engine::Sprite::create("cup.png");
    cup->setPosition(10, 5);
    holder->addChild(cup);
    // The holder's scale applies to the child's offset before its position is added: 100 + 2 * 10
    // = 120 and 50 + 2 * 5 = 60.
    EXPECT_EQ(PictureFinder::findCentre("cup.png"), Vec2(120, 60));
}

TEST_F(PictureFinderTest, FindsTheImagesOfButtonsAndImageViews) {
    engine::ImageButton* button = engine::ImageButton::create("cup.png");
    button->setPosition(30, 40);
    scene->addChild(button);
    engine::ImageView* view = engine::ImageView::create("lid.png");
    view->setPosition(60, 20);
    scene->addChild(view);
    EXPECT_EQ(PictureFinder::findCentre("cup.png"), Vec2(30, 40));
    EXPECT_EQ(PictureFinder::findCentre("lid.png"), Vec2(60, 20));
}

TEST_F(PictureFinderTest, TakesTheOneDrawnOnTop) {
    struct Case {
        const char* name;
        int firstZ;
        int secondZ;
        Vec2 expected;
    };
    // The sprite added first stands at (10, 10) and the second at (50, 50), so the point tells
    // which one was taken. Order of adding decides only between equal z: with 3 against 1 the
    // earlier sprite wins.
    const Case cases[] = {
        {"the later of equals", 0, 0, {50, 50}},
        {"the higher z", 3, 1, {10, 10}},
        {"a negative z goes under", -1, 0, {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sprites left from the case before would show the same picture and compete with the new
        // pair.
        scene->removeAllChildren();
        engine::Sprite* first = engine::Sprite::create("cup.png");
        first->setPosition(10, 10);
        scene->addChild(first, c.firstZ);
        engine::Sprite* second = engine::Sprite::create("cup.png");
        second->setPosition(50, 50);
        scene->addChild(second, c.secondZ);
        EXPECT_EQ(PictureFinder::findCentre("cup.png"), c.expected);
    }
}

TEST_F(PictureFinderTest, SkipsWhatCannotBeSeenOrTouched) {
    struct Case {
        const char* name;
        void (*spoil)(engine::Widget* holder, engine::Sprite* cup);
    };
    const Case cases[] = {
        {"invisible", [](engine::Widget*, engine::Sprite* cup) { cup->setVisible(false); }},
        {"in an invisible holder", [](engine::Widget* holder, engine::Sprite*) { holder->setVisible(false); }},
        {"in a disabled widget", [](engine::Widget* holder, engine::Sprite*) { holder->setEnabled(false); }},
        {"scaled to nothing", [](engine::Widget*, engine::Sprite* cup) { cup->setScale(0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        engine::Widget* holder = engine::Widget::create();
        scene->addChild(holder);
        engine::Sprite* cup = engine::Sprite::create("cup.png");
        holder->addChild(cup);
        // Proves the cup is found before the case changes anything, so the empty answer afterwards
        // can only come from what spoil did.
        ASSERT_TRUE(PictureFinder::findCentre("cup.png").has_value());
        c.spoil(holder, cup);
        EXPECT_FALSE(PictureFinder::findCentre("cup.png").has_value());
    }
}

TEST_F(PictureFinderTest, APictureNobodyShowsIsNotFound) {
    scene->addChild(engine::Sprite::create("cup.png"));
    EXPECT_FALSE(PictureFinder::findCentre("lid.png").has_value());
    // A name that was never registered gives the same empty answer as a known picture that no node
    // shows.
    EXPECT_FALSE(PictureFinder::findCentre("no-such-file.png").has_value());
}

}  // namespace
