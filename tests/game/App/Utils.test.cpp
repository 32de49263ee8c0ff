/*
 * Checks the helpers in Utils: the touch-blocking mask, the decoration tile, the hit test and the
 * making of directories. The first four tests on the screen side share a fixture that starts the
 * engine and points it at the game's own pictures, while the directory tests need no engine and
 * work on real files in a temporary folder. Those depend on the process's file-mode mask, which is
 * shared by the whole program, so a scoped object sets it and puts it back.
 */
#include "App/Utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "App/SearchPaths.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ImageView.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "support/TouchInput.h"

namespace {

using engine::Size;
using engine::Vec2;

// The game's own pictures, found through its search paths.
class UtilsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(ICETREATS_RESOURCE_DIR);
        setupSearchPaths();
    }

    // Back to a fresh engine, for tables that build a scene per row.
    void restart() {
        // Listeners and scenes of the row before would otherwise still be there and add to the
        // counts.
        TearDown();
        SetUp();
    }

    // A listener that counts the touches that begin for it and claims them.
    engine::TouchListener* counter(int& began) {
        engine::TouchListener* listener = engine::TouchListener::create();
        listener->onTouchBegan = [&began](engine::Touch*, engine::Event*) {
            ++began;
            return true;
        };
        return listener;
    }

    engine::EventDispatcher* dispatcher = engine::SceneManager::getInstance()->getEventDispatcher();
};

TEST_F(UtilsTest, AMaskIsABlackScreenAtTheGivenOpacity) {
    // The fraction is cut off, not rounded (127.9 gives 127), and values outside 0 to 255 stop at
    // the nearer end: 300 gives 255, -5 gives 0.
    const struct {
        float alpha;
        std::uint8_t opacity;
    } cases[] = {{0, 0}, {200, 200}, {255, 255}, {127.9f, 127}, {300, 255}, {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        engine::ColorLayer* mask = Utils::createMaskLayer(c.alpha);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->getOpacity(), c.opacity);
        EXPECT_EQ(mask->getColor(), engine::Rgb(0, 0, 0));
        EXPECT_EQ(mask->getContentSize(), kWindowSize);
        EXPECT_EQ(mask->getPosition(), Vec2(0, 0));
    }
}

// Below: a scene-graph listener of a node under the mask, and one at fixed priority -1, as the
// touch components register; above: a node added after the mask.
TEST_F(UtilsTest, AMaskSwallowsEveryTouchForWhatIsDrawnBelowItEvenWhenInvisible) {
    for (const float alpha : {0.0f, 200.0f}) {
        SCOPED_TRACE(alpha);
        restart();
        engine::Scene* scene = runScene();
        int below = 0, ahead = 0, above = 0;
        engine::Node* under = engine::Node::create();
        scene->addChild(under);
        dispatcher->addSceneGraphListener(counter(below), under);
        dispatcher->addFixedPriorityListener(counter(ahead), -1);
        scene->addChild(Utils::createMaskLayer(alpha));
        engine::Node* over = engine::Node::create();
        scene->addChild(over);
        dispatcher->addSceneGraphListener(counter(above), over);

        // Three taps, at a corner, in the middle and just inside the opposite corner, so a count
        // of 3 means that each of them arrived.
        for (const Vec2 point : {Vec2(0, 0), Vec2(320, 480), Vec2(639, 959)}) testsupport::tap(point);
        EXPECT_EQ(below, 0);
        // The listener at priority -1 is asked before those of the scene graph, so the mask cannot
        // keep touches from it. It claims each touch, yet the node above still gets all three.
        EXPECT_EQ(ahead, 3);
        EXPECT_EQ(above, 3);
    }
}

TEST_F(UtilsTest, ADecorationTileHoldsItsIconButtonAtItsCentre) {
    engine::ImageButton* button = Utils::createDecoration("icon_fruit1.png");
    ASSERT_NE(button, nullptr);
    auto* tile = dynamic_cast<engine::ImageView*>(button->getParent());
    ASSERT_NE(tile, nullptr) << "the caller lists the button's parent";
    EXPECT_EQ(tile->getImage()->getTexture(), engine::TextureCache::getInstance()->find("decoration_bg.png"));
    EXPECT_EQ(button->getLocalZOrder(), 1);
    EXPECT_EQ(button->getPosition(), Vec2(tile->getContentSize().width / 2, tile->getContentSize().height / 2));
    EXPECT_EQ(button->getShownImage()->getTexture(), engine::TextureCache::getInstance()->find("icon_fruit1.png"));
    // The button is as large as its icon, not as the tile around it.
    EXPECT_EQ(button->getContentSize(), button->getShownImage()->getContentSize());
    EXPECT_TRUE(button->isTouchEnabled());
}

TEST_F(UtilsTest, ADecorationWithAMissingIconIsAButtonWithoutAPicture) {
    engine::ImageButton* button = Utils::createDecoration("no-such-sticker.png");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getParent(), nullptr);
    EXPECT_EQ(button->getContentSize(), Size(0, 0));
}

TEST_F(UtilsTest, HitTestTakesTheNodesOwnBoxWithItsEdges) {
    engine::Node* node = engine::Node::create();
    node->setContentSize({100, 50});
    // Where the node stands and how it is turned do not matter: the point is in its own space.
    node->setPosition(300, 300);
    node->setScale(3);
    node->setRotation(45);
    // The edges count as inside, so (0, 0) and (100, 50) hit, while 100.01 is already out.
    const struct {
        Vec2 point;
        bool inside;
    } cases[] = {
        {{0, 0}, true},       {{100, 50}, true},     {{100, 0}, true},     {{50, 25}, true},
        {{101, 50}, false},   {{100, 51}, false},    {{-1, 0}, false},     {{0, -1}, false},
        {{100.01f, 25}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::hitTest(node, c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

// Permission bits of what is at `path`, or -1 when nothing is there.
int modeOf(const std::string& path) {
    // stat() follows links, so for a link this gives the mode of what it points to: link-to-dir
    // reports the 0700 of the directory kept.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return -1;
    // Drops the file-type bits: a directory's 040700 becomes 0700.
    return static_cast<int>(info.st_mode & 07777);
}

// Sets the process's file-mode mask for the length of a case.
class ScopedUmask {
public:
    // umask() sets the new mask and returns the old one, which the destructor puts back.
    explicit ScopedUmask(mode_t mask) : _previous(umask(mask)) {}
    ~ScopedUmask() { umask(_previous); }
    // A copy would restore the mask a second time, at the end of its own life.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t _previous;
};

TEST(UtilsCreateDirectory, AnswersTrueOnlyWhenADirectoryIsThere) {
    testsupport::TempFolder folder;
    ASSERT_EQ(mkdir(folder.at("kept").c_str(), 0700), 0);
    // mkdir() takes away the bits of the current mask; chmod() does not, so the mode is 0700
    // whatever mask the tests run under.
    ASSERT_EQ(chmod(folder.at("kept").c_str(), 0700), 0);
    folder.write("a-file", "not a folder");
    ASSERT_EQ(symlink(folder.at("kept").c_str(), folder.at("link-to-dir").c_str()), 0);
    ASSERT_EQ(symlink(folder.at("a-file").c_str(), folder.at("link-to-file").c_str()), 0);
    // Read from the file, as the mode it was made with depends on the mask at that time.
    const int fileMode = modeOf(folder.at("a-file"));

    const struct {
        const char* what;
        const char* path;
        bool result;
        int modeAfter;  // -1: nothing there
    } cases[] = {
        {"an existing directory is left as it is", "kept", true, 0700},
        {"a link to a directory counts as one", "link-to-dir", true, 0700},
        {"a regular file in the way", "a-file", false, fileMode},
        {"a link to a file in the way", "link-to-file", false, fileMode},
        {"a missing parent is not made", "missing/album", false, -1},
        {"a file where the parent should be", "a-file/album", false, -1},
        {"a fresh directory", "album", true, 0777},
    };
    // Under 022 a plain mkdir() with 0777 would leave 0755, so the last row's 0777 shows that the
    // mask does not cut the new directory's mode.
    ScopedUmask mask(022);
    for (const auto& c : cases) {
        const std::string path = folder.at(c.path);
        EXPECT_EQ(Utils::createDirectory(path), c.result) << c.what;
        EXPECT_EQ(modeOf(path), c.modeAfter) << c.what;
    }
}

TEST(UtilsCreateDirectory, MakesItEveryonesUnderARestrictiveMaskAndLeavesTheMaskAlone) {
    // With a plain mkdir() these masks would turn 0777 into 0700, 0 and 0750.
    for (const mode_t restrictive : {mode_t{077}, mode_t{0777}, mode_t{027}}) {
        SCOPED_TRACE(restrictive);
        testsupport::TempFolder folder;
        // Set after the folder is made, since under 0777 a new directory would get no permissions
        // at all, and undone before the folder is destroyed.
        ScopedUmask mask(restrictive);
        ASSERT_TRUE(Utils::createDirectory(folder.at("Chilly")));
        EXPECT_EQ(modeOf(folder.at("Chilly")), 0777);
        // The mask can only be read by setting one; passing the expected value leaves it unchanged
        // if the check holds.
        const mode_t now = umask(restrictive);
        EXPECT_EQ(now, restrictive) << "the mask is the caller's again";
        // Made again: still there, still true.
        EXPECT_TRUE(Utils::createDirectory(folder.at("Chilly")));
    }
}

}  // namespace
