/*
 * Plays short roads through runRoad in this process, for the most part by way of the fixture's
 * run(), and checks the returned code, the text in out and errors, and what is left in the test's
 * folder. run() writes its road as test.road and asks for shots under shots, so folder listings
 * and error texts can be compared by name. A test that calls run() again calls restart() first.
 * The memory test at the end starts the runner's executable instead, because a peak can be told
 * apart for one road only in a process of its own.
 */
#include "Runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "runner/RunnerFixture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The runner without the Java side. Frames are drawn only where a test looks at the shots: drawing
// every frame is what takes the time.
class RunnerTest : public testsupport::RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        out.str("");
        errors.str("");
        // With an error code passed in, a folder that cannot be removed does not throw out of
        // SetUp; a folder that is not there is no error at all.
        std::error_code ignored;
        fs::remove_all(folder.at("shots"), ignored);
    }

    // The names in the test's folder: the road, and whatever the runner left there.
    std::set<std::string> folderContents() const {
        // directory_iterator gives names in no set order; the set sorts them, so tests can compare
        // the whole listing. What lies inside shots or set is not listed.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) names.insert(entry.path().filename().string());
        return names;
    }

    // A copy of the generated resource set in the test's folder, to be spoilt.
    std::string copyOfTheResourceSet() const {
        // The copy stands beside test.road under the name set, so tests that spoil it expect that
        // name in the folder listing too. Spoiling a copy leaves the generated resources whole for
        // the other tests.
        std::string copy = folder.at("set");
        fs::copy(ICETREATS_RESOURCE_DIR, copy, fs::copy_options::recursive);
        return copy;
    }
};

TEST_F(RunnerTest, PlaysTheRoadAndWritesItsShotsAtTheScreensSize) {
    // One frame is 9:16 and the other 3:4, so a shot written at a fixed size or with its sides
    // swapped fails for at least one of them.
    for (const engine::Size frame : {engine::Size(720, 1280), engine::Size(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        restart();
        engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(true);
        ASSERT_EQ(run("# the first scene\nshot first\nwait 0.2\ntap-image home_bg.jpg\nshot later\n", frame),
                  kRunnerPlayed)
            << errors.str();
        // Compared whole: one line for each shot, in the road's order, and nothing else on out.
        EXPECT_EQ(out.str(), "wrote " + folder.at("shots") + "/first.png\nwrote " + folder.at("shots") + "/later.png\n");
        for (const char* name : {"first.png", "later.png"}) {
            engine::RefPtr<engine::Image> shot(new engine::Image());
            // The RefPtr holds a reference of its own, so the one that came with new is given back
            // here and the image goes when shot leaves its scope.
            shot->release();
            ASSERT_TRUE(shot->initWithFile(folder.at(std::string("shots/") + name)));
            EXPECT_EQ(shot->getWidth(), static_cast<int>(frame.width));
            EXPECT_EQ(shot->getHeight(), static_cast<int>(frame.height));
        }
        EXPECT_EQ(folderContents(), (std::set<std::string>{"test.road", "shots"})) << "no staging folder is left";
    }
}

TEST_F(RunnerTest, RefusesABadRoadOrPictureBeforePlayingAndWritesNothing) {
    struct Case {
        const char* road;
        const char* error;
    };
    // Each road opens with a valid shot step, so playing up to the bad line would leave something
    // behind. The number after test.road is the road's line, counted from 1: 'jump 3' stands on
    // the third line. The temporary folder's path differs from run to run, so the texts start at
    // the slash before the file name.
    const Case cases[] = {
        {"shot first\nwait 1\njump 3\n", "/test.road:3: unknown step 'jump'"},
        {"shot first\ntap-image nope.png\n", "/test.road:2: unknown picture 'nope.png'"},
        {"shot first\nwait 10000000000\n", "/test.road:2: SECONDS may be at most 3600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        restart();
        EXPECT_EQ(run(c.road), kRunnerBadInput);
        EXPECT_NE(errors.str().find(c.error), std::string::npos) << errors.str();
        EXPECT_EQ(folderContents(), std::set<std::string>{"test.road"});
    }
}

TEST_F(RunnerTest, ARoadPlayedInRoundsSaysWhatEachRoundLeftAndTakesNoShots) {
    // run() copies this into the options at each call, so it still holds for the second road
    // below, which is refused because of it.
    rounds = 3;
    EXPECT_EQ(run("wait 0.5\ntap 10 10\n"), kRunnerPlayed) << errors.str();
    // The figures themselves vary, so just their units and the first and last round's headings are
    // looked for.
    for (const char* line : {"round 1: ", "round 3: ", " pictures, ", " objects, ", " KiB allocated, ", " KiB resident"}) {
        EXPECT_NE(out.str().find(line), std::string::npos) << line << " in " << out.str();
    }
    EXPECT_EQ(out.str().find("round 4: "), std::string::npos);

    restart();
    EXPECT_EQ(run("wait 0.5\nshot first\n"), kRunnerBadInput);
    EXPECT_NE(errors.str().find("/test.road:2: a road played in rounds takes no shots"), std::string::npos)
        << errors.str();
}

TEST_F(RunnerTest, RefusesAResourceSetWithFilesMissingOrCutShortBeforePlaying) {
    const std::string set = copyOfTheResourceSet();
    fs::remove(set + "/resource/home/logo.png");
    // At 100 bytes the file is still there under its name, so a check for missing files alone
    // would pass it.
    fs::resize_file(set + "/resource/home/play.png", 100);
    EXPECT_EQ(run("shot first\n", {360, 640}, set), kRunnerBadInput);
    // The expected text is one unbroken piece: both files must be named in the same run, one
    // straight after the other, so the check may not stop at the first bad file. How much was cut
    // is left out of the comparison.
    EXPECT_NE(errors.str().find("icetreats: the resource root " + set +
                                " cannot be played; these files are missing or cannot be loaded:\n"
                                "  resource/home/logo.png: missing\n"
                                "  resource/home/play.png: cut short: "),
              std::string::npos)
        << errors.str();
    EXPECT_EQ(folderContents(), (std::set<std::string>{"test.road", "set"}));
}

// Every file is whole, but the logo's pixels cannot be decoded: the home screen cannot be made.
TEST_F(RunnerTest, ALaunchThatLeavesNoRunningSceneFailsNamingTheFirstScene) {
    const std::string set = copyOfTheResourceSet();
    std::string bytes = folder.read("set/resource/home/logo.png");
    // In a PNG the chunk's data follows directly after its four-letter type, so the pixel data
    // starts at pixelChunk + 4. Eight bytes are replaced by eight, which keeps the file's length.
    // The data opens with a zlib header, and 0xff there names no compression method that zlib
    // knows.
    const std::size_t pixelChunk = bytes.find("IDAT");
    ASSERT_NE(pixelChunk, std::string::npos);
    bytes.replace(pixelChunk + 4, 8, 8, '\xff');
    folder.write("set/resource/home/logo.png", bytes);

    // The result is kRunnerFailed and not kRunnerBadInput: the set passes the checks made before
    // playing, and the fault shows first at the launch.
    EXPECT_EQ(run("shot first\n", {360, 640}, set), kRunnerFailed);
    EXPECT_NE(errors.str().find("icetreats: the launch left no running scene: the game's first scene, HomeScene, "
                                "could not be made\n"),
              std::string::npos)
        << errors.str();
    EXPECT_EQ(folderContents(), (std::set<std::string>{"test.road", "set"}));
}

TEST_F(RunnerTest, ARoadThatQuitsTheGameEndsThereWithItsShotsWritten) {
    EXPECT_EQ(run("wait 1\nshot home\nback\nwait 0.6\nshot asked\ntap-image btn_yes.png\nwait 0.5\nshot never\n"),
              kRunnerPlayed)
        << errors.str();
    EXPECT_EQ(out.str(), "the game quit during " + folder.at("test.road") + ":7; the rest of the road was not played\n" +
                             "wrote " + folder.at("shots") + "/home.png\n" + "wrote " + folder.at("shots") +
                             "/asked.png\n");
    EXPECT_TRUE(errors.str().empty()) << errors.str();
    EXPECT_TRUE(engine::SceneManager::getInstance()->isEnded());
}

TEST_F(RunnerTest, AStepThatFailsWhilePlayingLeavesNoShotBehind) {
    // The dialog's button is one of the game's pictures, but the first scene does not show it.
    EXPECT_EQ(run("shot first\nwait 0.1\ntap-image btn_yes.png\nshot never\n"), kRunnerFailed);
    EXPECT_NE(errors.str().find("/test.road:3: no visible, enabled widget or sprite shows 'btn_yes.png' now"),
              std::string::npos)
        << errors.str();
    EXPECT_EQ(folderContents(), std::set<std::string>{"test.road"});
}

// The treat is served over the home screen; the eating screen's back button leads home again,
// where play can be tapped. Without the Java side no cross-promotion ad comes: the eating
// screen's loading layer covers it for 5 s.
TEST_F(RunnerTest, ATreatStepServesTheEatingScreenOverTheRunningGame) {
    // The waits carry the proof: 5.5 s outlasts the 5 s loading layer, and the last tap fails the
    // road unless the home screen, with its play button, is back within reach.
    EXPECT_EQ(run("wait 3\ntreat icecream\nwait 5.5\ntap-image btn_back.png\nwait 0.2\ntap-image play.png\n"),
              kRunnerPlayed)
        << errors.str();
    EXPECT_TRUE(errors.str().empty()) << errors.str();
}

TEST_F(RunnerTest, ATapOnAPictureThatATouchCannotReachFailsNamingTheLine) {
    struct Case {
        const char* name;
        const char* road;
        const char* error;
    };
    // Both pictures are shown, so these errors differ from the one for a picture that nothing
    // shows. In the second case the covering box is the whole screen: a 360 x 640 frame scaled to
    // a width of 640 is 640 * 640 / 360 = 1137.8 high, given as 1138.
    const Case cases[] = {
        {"out of the chooser's row", "wait 3\ntap-image play.png\nwait 1\ntap-image choose1.png\n",
         "/test.road:4: 'choose1.png' is shown but a tap cannot reach it: its centre ("},
        {"under the quit question", "wait 3\nback\nwait 0.6\ntap-image play.png\n",
         "/test.road:4: 'play.png' is shown but a tap cannot reach it: its centre (320, 329) is covered by a node that takes the touches whose box spans (0, 0) to (640, 1138)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        EXPECT_EQ(run(c.road), kRunnerFailed);
        EXPECT_NE(errors.str().find(c.error), std::string::npos) << errors.str();
        errors.str("");
    }
}

TEST_F(RunnerTest, RefusesARoadItCannotReadAndAResourceRootThatIsNoFolder) {
    // runRoad is called directly because run() writes the road file itself and so cannot name one
    // that is missing.
    RunnerOptions options;
    options.resourceRoot = ICETREATS_RESOURCE_DIR;
    options.roadFile = folder.at("missing.road");
    EXPECT_EQ(runRoad(options, out, errors), kRunnerBadInput);
    EXPECT_NE(errors.str().find("cannot read the road " + folder.at("missing.road")), std::string::npos);

    // The road can be read now, which leaves the resource root as the reason for refusal. The
    // first error may still stand in errors, but it does not contain the text looked for next.
    options.roadFile = folder.write("fine.road", "wait 1\n");
    options.resourceRoot = folder.at("no-such-folder");
    EXPECT_EQ(runRoad(options, out, errors), kRunnerBadInput);
    EXPECT_NE(errors.str().find("the resource root " + folder.at("no-such-folder") + " is not a folder"),
              std::string::npos);
}

// The peak resident memory, in KiB, of the runner playing `roadFile` in a process of its own on a
// small screen; -1 when it could not be started or did not play the road.
long peakKibibytesOfRunnerPlaying(const std::string& roadFile, const std::string& outFolder) {
    std::vector<std::string> arguments = {ICETREATS_RUNNER, "--size",        "360x640",
                                          "--road",         roadFile,        "--out",
                                          outFolder,        "--fixed-step",  "--resources",
                                          ICETREATS_RESOURCE_DIR};
    // AddressSanitizer holds freed blocks back for a while, which alone grows with a longer run.
    std::vector<std::string> environment;
    std::string sanitizerOptions = "quarantine_size_mb=0";
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        if (entry.rfind("ASAN_OPTIONS=", 0) == 0) {
            // The name with its equals sign is 13 characters long, so substr(13) is the value. The
            // caller's settings stay in front and ours comes last, since a later setting wins:
            // detect_leaks=0 becomes detect_leaks=0:quarantine_size_mb=0.
            sanitizerOptions = entry.substr(13) + ":" + sanitizerOptions;
        } else {
            environment.push_back(entry);
        }
    }
    environment.push_back("ASAN_OPTIONS=" + sanitizerOptions);
    // The list borrows the strings' own buffers, so the vector passed in must stay alive and
    // unchanged until the process is started. The null pointer at the end is how the new process
    // finds the end of its arguments and environment.
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        list.reserve(texts.size() + 1);
        for (std::string& text : texts) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // These openings happen in the child, so the test's own output is not redirected.
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // posix_spawn returns the error number itself, and takes argv[0] as a path without searching
    // PATH.
    const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage for children would mix in those
    // waited for earlier. The exit status has a meaning only after WIFEXITED, so that is asked
    // first.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != kRunnerPlayed) {
        return -1;
    }
    // Linux counts ru_maxrss in KiB.
    return usage.ru_maxrss;
}

// Each frame must be handed over to the GL as a device's buffer swap does; a software driver
// that is never told keeps every frame queued.
TEST(RunnerProcess, PeakMemoryDoesNotGrowWithTheLengthOfAnIdleRoad) {
    testsupport::TempFolder folder;
    const long shortRoad = peakKibibytesOfRunnerPlaying(folder.write("short.road", "wait 3\n"), folder.at("shots"));
    const long longRoad = peakKibibytesOfRunnerPlaying(folder.write("long.road", "wait 13\n"), folder.at("shots"));
    // Both peaks are checked before they are subtracted: a -1 for the long road would make the
    // difference negative and pass the limit below.
    ASSERT_GT(shortRoad, 0);
    ASSERT_GT(longRoad, 0);
    // At 4 bytes a pixel a 360 x 640 frame takes 900 KiB, so 37 frames kept back would already
    // pass the 32768 KiB allowed, and the long road plays 10 s more of them.
    EXPECT_LT(longRoad - shortRoad, 32 * 1024) << "peak KiB: " << shortRoad << " after 3 s, " << longRoad << " after 13 s";
}

}  // namespace
