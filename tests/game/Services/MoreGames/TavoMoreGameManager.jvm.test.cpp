// The more-games page as the app's Java side in a real VM receives it, through the game's manager
// and its bridge.

#include "Services/MoreGames/TavoMoreGameManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Services/MoreGames/MoreGamesJNI.h"
#include "Services/System/TavoInternalLibManager.h"
#include "game/JavaSideFixture.h"
#include "support/EngineFixture.h"

namespace {

using Lines = std::vector<std::string>;

// The manager is a singleton that outlives each case, so whatever a case hangs on it has to be
// taken off again. Icon lists are set on the Java side and read back through the manager, which
// exercises the bridge's conversion from Java strings to C++ ones.
class MoreGamesTest : public testsupport::WithJavaSide<testsupport::EngineFixture> {
protected:
    void TearDown() override {
        TavoMoreGameManager* manager = TavoMoreGameManager::getInstance();
        // The callback and the delegate may point at local variables of a case that has already
        // returned. They are cleared before the base class tears down, so nothing that happens
        // there can reach them.
        manager->downloadImagesFinishedCallback = nullptr;
        manager->delegate = nullptr;
        WithJavaSide::TearDown();
    }
    static TavoMoreGameManager* manager() { return TavoMoreGameManager::getInstance(); }
    // The Java side's icon list, as these paths (null ones too).
    void setIcons(const std::vector<const char*>& paths) {
        // The class, the array and one string for each path are local references, and no return to
        // Java would release them here.
        android::JavaLocalFrame frame(env);
        jclass stringClass = env->FindClass("java/lang/String");
        jobjectArray array = env->NewObjectArray(static_cast<jsize>(paths.size()), stringClass, nullptr);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // NewObjectArray was given null as its initial element, so skipping a null path leaves
            // a null in that slot and the later paths keep their positions.
            if (paths[i]) env->SetObjectArrayElement(array, static_cast<jsize>(i), env->NewStringUTF(paths[i]));
        }
        // A failed ASSERT leaves only this helper, not the case that called it; the case goes on
        // with the old icon list and is still marked as failed.
        ASSERT_TRUE(app->callService("moreGames", "setIconPaths", "([Ljava/lang/String;)V", array));
    }
};

TEST_F(MoreGamesTest, TheHomeScreensCallOpensThePageWithTheDefaultAnimationAndAnEmptyMap) {
    makeServices();
    forgetJavaCalls();
    // The home screen's call carries no parameters, yet Java receives an empty map and not null,
    // with 1 as the animation, the same number that Default gives below.
    TavoInternalLibManager::getInstance()->showMoreGames();
    EXPECT_EQ(takeJavaCalls(), Lines{"MoreGamesJni.show(1, {})"});

    const std::map<std::string, std::string> params = {{"b", "2"}, {"a", "1"}};
    manager()->show(MoreGameAnimationType::Default, &params);
    EXPECT_EQ(takeJavaCalls(), Lines{"MoreGamesJni.show(1, {a=1, b=2})"});

    // Refreshing starts the download anew: the Java side's init, not its icon refresh.
    manager()->refresh();
    // Only the bridge's own refresh() reaches refreshIcons(); the manager's refresh() above
    // accounts for the init() in the list.
    MoreGamesJNI::getInstance()->refresh();
    EXPECT_EQ(takeJavaCalls(), (Lines{"MoreGamesJni.init()", "MoreGamesJni.refreshIcons()"}));
}

TEST_F(MoreGamesTest, TheIconListStopsAtItsFirstNullAndEachPathIsLogged) {
    makeServices();
    engine::LogSink::clear();
    // The null sits between two good paths to show that reading stops there rather than skipping
    // it: p1 is returned, while p3 is neither returned nor logged.
    setIcons({"icons/p1.png", nullptr, "icons/p3.png"});
    EXPECT_EQ(manager()->getIconsPath(), Lines{"icons/p1.png"});
    EXPECT_EQ(takeJniLines(), Lines{"----+++---icons/p1.png"});

    setIcons({});
    EXPECT_EQ(manager()->getIconsPath(), Lines{});
    android::JavaLocalFrame frame(env);
    jobject moreGames = app->getService("moreGames");
    // setIcons() always hands over an array, even an empty one, so the missing list has to be made
    // by clearing the Java field directly. The type text must match the field's declaration
    // exactly, or GetFieldID finds nothing and leaves an exception pending.
    env->SetObjectField(moreGames, env->GetFieldID(env->GetObjectClass(moreGames), "iconPaths", "Ljava/util/ArrayList;"),
                        nullptr);
    EXPECT_EQ(manager()->getIconsPath(), Lines{}) << "no list at all";
}

TEST_F(MoreGamesTest, EachPathGetterGivesJavasTextOrEmptyWithItsLineForNull) {
    makeServices();
    // Each row pairs a Java field with the getter that reads it and the line logged when the field
    // is null, so a getter wired to the wrong Java method would fail on its own row.
    const struct {
        const char* field;
        std::string (TavoMoreGameManager::*get)();
        const char* nullLine;
    } getters[] = {
        {"defaultAppIconPath", &TavoMoreGameManager::getDefaultAppIconPath, "Method getDefaultAppIconPath return NULL!"},
        {"firstAppIconPath", &TavoMoreGameManager::getFirstAppIconPath, "Method getFirstAppIconPath return NULL!"},
        {"smallButtonImagePath", &TavoMoreGameManager::getSmallButtonImagePath,
         "Method getSmallButtonImagePath return NULL!"},
        {"buttonImagePath", &TavoMoreGameManager::getButtonImagePath, "Method getButtonImagePath return NULL!"},
    };
    for (const auto& getter : getters) {
        SCOPED_TRACE(getter.field);
        engine::LogSink::clear();
        setText("moreGames", getter.field, "moregames/picture.png");
        // The brackets around the member pointer expression are needed, because a call binds more
        // tightly than ->*.
        EXPECT_EQ((manager()->*getter.get)(), "moregames/picture.png");
        EXPECT_EQ(takeJniLines(), Lines{"----+++---moregames/picture.png"});
        setText("moreGames", getter.field, nullptr);
        // A caller can't tell null from an empty text by the result; only the logged line shows
        // the difference.
        EXPECT_EQ((manager()->*getter.get)(), "");
        EXPECT_EQ(takeJniLines(), Lines{getter.nullLine});
    }
}

TEST_F(MoreGamesTest, BeforeTheJavaSideSetsItUpEveryCallSaysSoAndGivesNothing) {
    const std::map<std::string, std::string> params = {{"a", "1"}};
    manager()->show(MoreGameAnimationType::Default, &params);
    TavoInternalLibManager::getInstance()->showMoreGames();
    manager()->refresh();
    EXPECT_EQ(manager()->getIconsPath(), Lines{});
    EXPECT_EQ(manager()->getDefaultAppIconPath(), "");
    EXPECT_EQ(manager()->getFirstAppIconPath(), "");
    EXPECT_EQ(manager()->getSmallButtonImagePath(), "");
    EXPECT_EQ(manager()->getButtonImagePath(), "");
    // Eight calls give eight lines in call order. The first two are the same because
    // showMoreGames() ends in the same bridge call as show().
    EXPECT_EQ(takeJniLines(), (Lines{"MoreGamesJNI::show() failed!", "MoreGamesJNI::show() failed!",
                                     "MoreGamesJNI::init failed!", "MoreGamesJNI::getIconsPath() failed!",
                                     "get Method getDefaultAppIconPath Failed!", "get getFirstAppIconPath Failed!",
                                     "get Method getSmallButtonImagePath Failed!",
                                     "get Method getButtonImagePath Failed!"}));
    EXPECT_EQ(takeJavaCalls(), Lines{});
}

// Nothing in the game listens for the icons; whoever does hears them through the callback, then
// the delegate.
TEST_F(MoreGamesTest, TheIconsArrivingReachTheCallbackThenTheDelegateWhenSet) {
    makeServices();
    engine::LogSink::clear();
    fire("moreGames", "fireIconsDownloaded");
    // With neither listener set, the arrival leaves its entry line and nothing else.
    EXPECT_EQ(takeJniLines(), Lines{"----------->MoreGamesJNI::onDownloadImagesFinished()"});

    struct Listener : TavoMoreGameDelegate {
        Lines* heard;
        void downloadImagesFinished() override { heard->push_back("delegate"); }
    };
    // Both listeners write into this one list, so comparing it checks their order as well as that
    // each was called once.
    Lines heard;
    Listener listener;
    listener.heard = &heard;
    manager()->downloadImagesFinishedCallback = [&heard] { heard.push_back("callback"); };
    manager()->delegate = &listener;
    fire("moreGames", "fireIconsDownloaded");
    EXPECT_EQ(heard, (Lines{"callback", "delegate"}));
    EXPECT_EQ(takeJniLines(), (Lines{"----------->MoreGamesJNI::onDownloadImagesFinished()",
                                     "----------->MoreGamesJNI::downloadImagesFinished is not null",
                                     "----------->MoreGamesJNI:delegate is not null"}));
}

// The engine's thread never returns to Java: every map, string, class and list element made on
// the way must go, or checked JNI says the frame is past its capacity.
TEST_F(MoreGamesTest, AThousandPagesAndIconListsLeaveNoLocalReferenceBehind) {
    makeServices();
    setIcons({"icons/p1.png", "icons/p2.png", "icons/p3.png"});
    const std::map<std::string, std::string> params = {{"a", "1"}, {"b", "2"}};
    for (int round = 0; round < 1000; ++round) {
        TavoInternalLibManager::getInstance()->showMoreGames();
        manager()->show(MoreGameAnimationType::Default, &params);
        // ASSERT ends the case at the first bad round, where EXPECT could repeat the same failure
        // a thousand times.
        ASSERT_EQ(manager()->getIconsPath().size(), 3u);
        ASSERT_FALSE(manager()->getButtonImagePath().empty());
    }
    // Each round makes four Java calls, two shows and two getters, so 1000 rounds give 4000.
    EXPECT_EQ(javaCalls().size(), 4000u);
}

}  // namespace
