// Saving and sharing the eating screen's picture, with the app's Java side in a real VM: the
// permission asked and answered, the files written and what the device services receive.

#include "Scene/EatScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Services/Permission/RuntimePermissionManager.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/WallClock.h"
#include "engine/scene/SceneManager.h"
#include "game/EatSceneFixture.h"
#include "game/JavaSideFixture.h"
#include "support/AudioCalls.h"
#include "support/PictureFiles.h"
#include "support/TempFolder.h"
#include "support/TouchInput.h"

namespace {

namespace fs = std::filesystem;
using FoodType = EatScene::FoodType;
using Lines = std::vector<std::string>;

constexpr const char* kShareMessage =
    "My friend, I just made a Chilly Treat at this SUPER FUNNN app!!! Download it for FREE now! See if you can "
    "make a better one!";

std::int64_t millisecondsNow() {
    const engine::WallClock::Reading now = engine::WallClock::now();
    return now.seconds * 1000 + now.microseconds / 1000;
}

// The files of one folder, by name.
Lines filesIn(const std::string& folder) {
    Lines names;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// The button colour that no other picture holds, as a JPEG may blur it.
bool nearButtonMagenta(const unsigned char* rgb) { return rgb[0] > 230 && rgb[1] < 25 && rgb[2] > 230; }

// The eating screen with the Java side's services bound and the device's storage in a fresh
// folder. Frames run the Java side's events first, as the glue does.
class EatSavingTest : public testsupport::WithJavaSide<testsupport::EatSceneFixture> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        makeServices();
        useStorage(storage.path());
        forgetJavaCalls();
    }
    void TearDown() override {
        RuntimePermissionManager::getInstance()->permissionResultCallback = nullptr;
        WithJavaSide::TearDown();
    }

    // The external storage path the Java side reports.
    void useStorage(const std::string& path) { setText("system", "sdCardPath", path.c_str()); }
    // `count` frames, each after the Java side's due events.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(app->runEvents(engine::SceneManager::getInstance()->getTotalTimeSeconds()));
            testsupport::step();
        }
    }
    // The screen's cross-promotion ad: the Java side has none and says so on the next frame.
    void answerCrossPromoAd() override {
        for (int frame = 0; frame < 5 && testsupport::loadingLayer() == nullptr; ++frame) frames(1);
        for (int frame = 0; frame < 5 && testsupport::loadingLayer() != nullptr; ++frame) frames(1);
        ASSERT_EQ(testsupport::loadingLayer(), nullptr);
        forgetJavaCalls();
    }
    void tapButton(engine::Node* button) { testsupport::tap(testsupport::centreOf(button)); }
    std::string album() const { return storage.path() + "/Chilly"; }
    std::string shared() const { return storage.path() + "/tmp"; }

    testsupport::TempFolder storage;
};

TEST_F(EatSavingTest, AnAnswerOnlyQueuesItsWorkForTheNextFrame) {
    serveReady(FoodType::IcePop);
    ASSERT_TRUE(app->answerPermissions("none"));
    tapButton(eat->_saveButton);
    EXPECT_EQ(takeJavaCalls(), Lines{"PermissionJNI.requestRuntimePermissions(1, 8388608)"});

    const struct {
        int code;
        bool granted;
        const char* line;  // null: none
        const char* folder;  // where a file lands: "Chilly", "tmp" or "" (nowhere)
    } answers[] = {
        {1, true, "-------->anroid runtime permisson was granted,requestcode = 1", "Chilly"},
        {1, false, "-------->anroid runtime permisson was not  granted,requestcode = 1", ""},
        {2, true, "-------->anroid runtime permisson was granted,requestcode = 2", "tmp"},
        {2, false, "-------->anroid runtime permisson was not  granted,requestcode = 2", ""},
        {3, true, nullptr, ""},
    };
    std::size_t albumFiles = 0;
    std::size_t sharedFiles = 0;
    for (const auto& row : answers) {
        SCOPED_TRACE(std::to_string(row.code) + (row.granted ? " granted" : " refused"));
        engine::LogSink::clear();
        answerPermission(row.code, row.granted);
        EXPECT_EQ(log.contains("runtime permisson"), row.line != nullptr);
        if (row.line) {
            EXPECT_TRUE(log.contains(row.line));
        }
        EXPECT_EQ(filesIn(album()).size(), albumFiles) << "nothing is written inside the answer";
        EXPECT_EQ(filesIn(shared()).size(), sharedFiles);
        frames(1);
        albumFiles += std::string(row.folder) == "Chilly" ? 1 : 0;
        sharedFiles += std::string(row.folder) == "tmp" ? 1 : 0;
        EXPECT_EQ(filesIn(album()).size(), albumFiles);
        EXPECT_EQ(filesIn(shared()).size(), sharedFiles);
    }
}

TEST_F(EatSavingTest, ASaveWritesTheScreenWithoutItsButtonsAsAJpegNamedWithItsMilliseconds) {
    serveReady(FoodType::IcePop);
    engine::LogSink::clear();
    const std::int64_t before = millisecondsNow();
    tapButton(eat->_saveButton);  // the stand-in player grants at once
    frames(2);
    const std::int64_t after = millisecondsNow();

    const Lines saved = filesIn(album());
    ASSERT_EQ(saved.size(), 1u);
    const std::string name = saved[0].substr(0, saved[0].size() - 4);
    EXPECT_EQ(saved[0].substr(name.size()), ".jpg");
    ASSERT_EQ(name.size(), 13u) << name;
    EXPECT_EQ(name.find_first_not_of("0123456789"), std::string::npos) << name;
    EXPECT_GE(std::stoll(name), before);
    EXPECT_LE(std::stoll(name), after);

    const std::string path = album() + "/" + saved[0];
    EXPECT_EQ(takeJavaCalls(), (Lines{"PermissionJNI.requestRuntimePermissions(1, 8388608)",
                                      "SystemFunction.getSdCardPath()", "SystemFunction.makeToast(\"Save successfully!\")",
                                      "SystemFunction.refreshDCIM(\"" + path + "\")"}));
    EXPECT_TRUE(log.contains("KQ: android writeable path: " + album() + "/"));
    EXPECT_TRUE(log.contains("KQ: save image full path-> " + path));
    EXPECT_EQ(testsupport::countAudioCalls("effect add.mp3"), 1);

    // The whole screen, the treat on its wallpaper, and not a pixel of the six buttons, which show
    // again at once.
    const testsupport::DecodedFile picture = testsupport::decodeIndependently(path);
    ASSERT_EQ(picture.error, "");
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 960);
    ASSERT_EQ(picture.channels, 3);
    int magenta = 0;
    for (std::size_t i = 0; i + 2 < picture.pixels.size(); i += 3) magenta += nearButtonMagenta(&picture.pixels[i]);
    EXPECT_EQ(magenta, 0);
    // The ice pop (the fixture's pink treat) stands in the middle, 550 above the bottom.
    const unsigned char* pop = &picture.pixels[(static_cast<std::size_t>(960 - 550) * 640 + 320) * 3];
    EXPECT_NEAR(pop[0], 230, 6);
    EXPECT_NEAR(pop[1], 120, 6);
    EXPECT_NEAR(pop[2], 160, 6);
    for (engine::Node* button : {static_cast<engine::Node*>(eat->_topLeftButton), static_cast<engine::Node*>(eat->_topLeftButton2),
                                 static_cast<engine::Node*>(eat->_saveButton), static_cast<engine::Node*>(eat->_topRightButton),
                                 static_cast<engine::Node*>(eat->_topRightButton2)}) {
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_FALSE(eat->_eatAgainButton->isVisible() && eat->_eatAgainButton->getScale() > 0.0f);

    // The album is there now: the next save does not say where it goes.
    engine::LogSink::clear();
    tapButton(eat->_saveButton);
    frames(2);
    EXPECT_EQ(filesIn(album()).size(), 2u);
    EXPECT_FALSE(log.contains("KQ: android writeable path:"));
}

// Below a regular file nothing can be written: the save fails, says so, and the gallery hears of
// no file.
TEST_F(EatSavingTest, ASaveThatCannotBeWrittenSaysSoAndTellsTheGalleryNothing) {
    useStorage(storage.write("not-a-folder", "x"));
    serveReady(FoodType::IceCream);
    tapButton(eat->_saveButton);
    frames(2);
    EXPECT_EQ(takeJavaCalls(), (Lines{"PermissionJNI.requestRuntimePermissions(1, 8388608)",
                                      "SystemFunction.getSdCardPath()", "SystemFunction.makeToast(\"Save failed!\")"}));
}

TEST_F(EatSavingTest, AShareWritesThePngIntoAFreshTmpFolderAndSendsItWithTheFixedTexts) {
    serveReady(FoodType::Slushy);
    ASSERT_FALSE(fs::exists(shared())) << "a fresh device has no tmp folder";
    tapButton(eat->_topLeftButton2);
    frames(2);
    const Lines files = filesIn(shared());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].size(), 13u + 4u);
    EXPECT_EQ(files[0].substr(13), ".png");
    const std::string path = shared() + "/" + files[0];
    EXPECT_EQ(takeJavaCalls(), (Lines{"PermissionJNI.requestRuntimePermissions(2, 8388608)",
                                      "SystemFunction.getSdCardPath()",
                                      "SystemFunction.sendEmailAndFilePic(\"See my picture for you!\", \"" +
                                          std::string(kShareMessage) + "\", \"" + path + "\")"}));
    const testsupport::DecodedFile picture = testsupport::decodeIndependently(path);
    ASSERT_EQ(picture.error, "");
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 960);
    EXPECT_EQ(picture.channels, 3) << "written without alpha";
    EXPECT_EQ(testsupport::countAudioCalls("effect add.mp3"), 1);
}

TEST_F(EatSavingTest, AShareThatCannotBeWrittenIsNotSentAndSaysSo) {
    useStorage(storage.write("not-a-folder", "x"));
    serveReady(FoodType::IcePop);
    tapButton(eat->_topLeftButton2);
    frames(2);
    EXPECT_EQ(takeJavaCalls(), (Lines{"PermissionJNI.requestRuntimePermissions(2, 8388608)",
                                      "SystemFunction.getSdCardPath()", "SystemFunction.makeToast(\"Share failed!\")"}));
}

// The buttons ask while the hint slides, but the work that the answer queues does nothing then.
TEST_F(EatSavingTest, AGrantedSaveOrShareWhileTheHintSlidesDoesNothing) {
    storeTreat(FoodType::IcePop, fullSizeTreat(FoodType::IcePop));
    openEatScene(FoodType::IcePop);
    frames(36);  // the screen has faded in; the hint still slides
    ASSERT_TRUE(eat->_isBusy);
    engine::AudioPlayer::getInstance()->clearRecords();
    tapButton(eat->_saveButton);
    frames(2);
    tapButton(eat->_topLeftButton2);
    frames(2);
    ASSERT_TRUE(eat->_isBusy);
    EXPECT_FALSE(fs::exists(album()));
    EXPECT_FALSE(fs::exists(shared()));
    EXPECT_EQ(testsupport::audioCalls(), Lines{});
    Lines calls = takeJavaCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "PermissionJNI.requestRuntimePermissions(1, 8388608)"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "PermissionJNI.requestRuntimePermissions(2, 8388608)"), 1);
    for (const std::string& call : calls) EXPECT_EQ(call.rfind("SystemFunction.", 0), std::string::npos) << call;
}

// Save, then back before the player answers: the answer must not reach the screen that has gone.
TEST_F(EatSavingTest, AnAnswerAfterTheScreenHasGoneFindsNothingToDo) {
    serveReady(FoodType::IcePop);
    ASSERT_TRUE(app->answerPermissions("none"));
    tapButton(eat->_saveButton);
    tapButton(eat->_topLeftButton);  // back: the screen is popped and goes
    frames(2);
    ASSERT_NE(engine::SceneManager::getInstance()->getRunningScene(), nullptr);
    EXPECT_FALSE(RuntimePermissionManager::getInstance()->permissionResultCallback);
    forgetJavaCalls();
    answerPermission(1, true);
    frames(2);
    EXPECT_FALSE(fs::exists(album()));
    EXPECT_EQ(takeJavaCalls(), Lines{});
}

}  // namespace
