#include "Soak.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RoadPlayer.h"
#include "ShotFolder.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLaunchFixture.h"
#include "support/TempFolder.h"

namespace {

// The three treats made, decorated, eaten and saved over and over in one process, with the Java side.
// The screen is not drawn (the game plays the same, render textures and all), so that ten rounds
// stay quick; the soak drawn at full size is `icetreats --road roads/soak.road --rounds 10`.
class RunnerSoak : public testsupport::GameLaunchFixture {};

// What ten rounds may leave behind, beyond what the first round holds. Measured at 360 x 640
// under the sanitizers: not one picture or object more after the tenth round than after the first;
// the allocations 0.5 to 8 MiB apart from round to round, with no trend (the Java VM's compiler
// threads allocate as they please); the resident memory up by 10 to 19 MiB, mostly the Java VM
// filling its heap (64 MiB at most) between its collections. A picture or an object kept shows in
// the counts, a block left unowned at the leak check at exit.
constexpr long kAllocatedGrowthKibibytes = 16 * 1024;
constexpr long kResidentGrowthKibibytes = 32 * 1024;

TEST_F(RunnerSoak, TenRoundsOfTheThreeTreatsLeaveNothingBehind) {
    std::ifstream file(ICETREATS_SOAK_ROAD);
    std::ostringstream text;
    text << file.rdbuf();
    const ParsedRoad road = parseRoad(text.str(), ICETREATS_SOAK_ROAD);
    ASSERT_TRUE(road.ok()) << road.errors.front().toString();

    android::GlueConfig config = configFor({360, 640});
    config.javaSide = true;
    config.clockFollowsFrames = true;
    launch(config);
    testsupport::TempFolder out;
    ShotFolder shots(out.at("shots"));
    RoadPlayer player(*glue, android::FramePacing::FixedStep, shots);
    glue->frame();
    Soak soak(player);
    const std::optional<RoadError> failure = soak.play(road.steps, ICETREATS_SOAK_ROAD, 10);
    ASSERT_FALSE(failure) << failure->toString();

    const std::vector<Soak::RoundFigures>& rounds = soak.getFigures();
    ASSERT_EQ(rounds.size(), 10u);
    std::string figures;
    for (const Soak::RoundFigures& round : rounds) figures += Soak::describe(round) + "\n";
    const Soak::RoundFigures& first = rounds.front();
    const Soak::RoundFigures& last = rounds.back();
    EXPECT_EQ(last.textures, first.textures) << figures;
    EXPECT_EQ(last.liveObjects, first.liveObjects) << figures;
    EXPECT_LT(last.allocatedKibibytes - first.allocatedKibibytes, kAllocatedGrowthKibibytes) << figures;
    ASSERT_GT(first.residentKibibytes, 0);
    EXPECT_LT(last.residentKibibytes - first.residentKibibytes, kResidentGrowthKibibytes) << figures;
    std::cout << figures;

    std::size_t saved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(glue->getStoragePath() + "/Chilly")) {
        saved += entry.path().extension() == ".jpg" ? 1 : 0;
    }
    EXPECT_EQ(saved, 30u) << "each treat's picture saved in each round";
}

}  // namespace
