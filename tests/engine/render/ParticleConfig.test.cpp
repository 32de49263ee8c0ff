/*
 * Writes particle plists into a temporary folder, loads them and checks the resulting
 * ParticleConfig: the fields read from keys, the texture path that was found, and what remains
 * after a failed load. Names are resolved through FileUtils, which is shared by the whole process.
 * Tests that load by bare name therefore set its resource root and search paths before loading,
 * and the fixture resets it afterwards.
 */
#include "engine/render/ParticleConfig.h"

#include <gtest/gtest.h>

#include "engine/files/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::ParticleConfig;

namespace {

// Some entries test the reader itself. maxParticles is written as a real but read as the integer
// 20, and someFutureKey holds a nested dict that has to be skipped as a whole, or the keys after
// it, such as speed, would be misread.
const char* const kBiting = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>angle</key><real>90</real>
    <key>angleVariance</key><real>30</real>
    <key>blendFuncDestination</key><integer>771</integer>
    <key>blendFuncSource</key><integer>1</integer>
    <key>duration</key><real>0.2</real>
    <key>emitterType</key><real>0</real>
    <key>finishColorAlpha</key><real>0</real>
    <key>finishColorBlue</key><real>0.1</real>
    <key>finishColorGreen</key><real>0.2</real>
    <key>finishColorRed</key><real>0.3</real>
    <key>finishParticleSize</key><real>4</real>
    <key>gravityx</key><real>0</real>
    <key>gravityy</key><real>-600</real>
    <key>maxParticles</key><real>20</real>
    <key>particleLifespan</key><real>0.5</real>
    <key>particleLifespanVariance</key><real>0.1</real>
    <key>someFutureKey</key><dict><key>nested</key><string>ignored</string></dict>
    <key>sourcePositionVariancex</key><real>12</real>
    <key>sourcePositionVariancey</key><real>6</real>
    <key>speed</key><real>150</real>
    <key>speedVariance</key><real>40</real>
    <key>startColorAlpha</key><real>1</real>
    <key>startColorBlue</key><real>0.4</real>
    <key>startColorGreen</key><real>0.8</real>
    <key>startColorRed</key><real>1</real>
    <key>startParticleSize</key><real>16</real>
    <key>textureFileName</key><string>crumb.png</string>
    <key>textureImageData</key><string>H4sIAAAAAAAAA+3BMQEAAADCoPVPbQwfoAAAAAAAAAAAAAAAAAAAAIC3AYbSVKsAQAAA</string>
</dict>
</plist>
)";

class ParticleConfigTest : public ::testing::Test {
protected:
    // Runs before the folder member is destroyed, so FileUtils does not keep pointing at a deleted
    // folder.
    void TearDown() override { engine::FileUtils::getInstance()->reset(); }
    testsupport::TempFolder folder;
};

TEST_F(ParticleConfigTest, ReadsTheEmitterKeysAndIgnoresTheRest) {
    folder.write("particles/biting.plist", kBiting);
    // One byte is enough, since loading a config resolves the texture's path without decoding the
    // picture.
    folder.write("particles/crumb.png", "x");
    engine::FileUtils::getInstance()->setResourceRoot(folder.path());
    engine::FileUtils::getInstance()->setSearchPaths({"particles"});
    ParticleConfig config;
    ASSERT_TRUE(config.loadFromFile("biting.plist"));
    EXPECT_FLOAT_EQ(config.durationSeconds, 0.2f);
    EXPECT_EQ(config.maxParticles, 20);
    EXPECT_FLOAT_EQ(config.lifespanSeconds, 0.5f);
    EXPECT_FLOAT_EQ(config.lifespanVarianceSeconds, 0.1f);
    // The rate is maxParticles / lifespan: 20 / 0.5 = 40 per second. The lifespan variance plays
    // no part.
    EXPECT_FLOAT_EQ(config.emissionRate(), 40.0f);
    EXPECT_FLOAT_EQ(config.angleDegrees, 90);
    EXPECT_FLOAT_EQ(config.angleVarianceDegrees, 30);
    EXPECT_FLOAT_EQ(config.speed, 150);
    EXPECT_FLOAT_EQ(config.speedVariance, 40);
    EXPECT_EQ(config.gravity, engine::Vec2(0, -600));
    EXPECT_EQ(config.sourcePositionVariance, engine::Vec2(12, 6));
    EXPECT_FLOAT_EQ(config.startSize, 16);
    EXPECT_FLOAT_EQ(config.finishSize, 4);
    EXPECT_FLOAT_EQ(config.startColor.g, 0.8f);
    EXPECT_FLOAT_EQ(config.startColor.b, 0.4f);
    EXPECT_FLOAT_EQ(config.finishColor.r, 0.3f);
    EXPECT_FLOAT_EQ(config.finishColor.a, 0.0f);
    // The plist gives source 1 and destination 771, which are GL_ONE and GL_ONE_MINUS_SRC_ALPHA,
    // the premultiplied "over" blend.
    EXPECT_EQ(config.blend, engine::BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(config.textureFileName, "crumb.png");
    // textureFileName keeps the text from the plist, while texturePath holds the full path of the
    // file that was found.
    EXPECT_EQ(config.texturePath, folder.at("particles/crumb.png"));
    EXPECT_EQ(config.filePath, folder.at("particles/biting.plist"));
}

TEST_F(ParticleConfigTest, TheTextureIsTriedNextToTheFileThenThroughTheSearchPaths) {
    folder.write("plists/finish.plist",
                 R"(<plist><dict><key>textureFileName</key><string>star.png</string></dict></plist>)");
    // The picture is absent from the plist's own folder at first, so the load has to fall back to
    // the second search path.
    folder.write("pictures/star.png", "x");
    engine::FileUtils::getInstance()->setResourceRoot(folder.path());
    engine::FileUtils::getInstance()->setSearchPaths({"plists", "pictures"});
    ParticleConfig config;
    ASSERT_TRUE(config.loadFromFile("finish.plist"));
    EXPECT_EQ(config.texturePath, folder.at("pictures/star.png"));
    // Both folders now hold a star.png and the one beside the plist wins. Loading into the same
    // config again replaces the path found before.
    folder.write("plists/star.png", "x");
    ASSERT_TRUE(config.loadFromFile("finish.plist"));
    EXPECT_EQ(config.texturePath, folder.at("plists/star.png"));
    // Keys left out keep their defaults.
    EXPECT_FLOAT_EQ(config.durationSeconds, -1);
    EXPECT_EQ(config.maxParticles, 0);
    // The plist has no lifespan either. The rate must still be a plain 0, as this comparison fails
    // on NaN, the result of 0 / 0.
    EXPECT_FLOAT_EQ(config.emissionRate(), 0);
}

TEST_F(ParticleConfigTest, MissingOrMalformedFilesGiveFalseAndLeaveTheConfig) {
    testsupport::LogCapture log;
    ParticleConfig config;
    // 7 differs from the default of 0, so both a partial load and a reset to defaults would show
    // up.
    config.maxParticles = 7;
    EXPECT_FALSE(config.loadFromFile(folder.at("missing.plist")));
    // Three kinds of failure are covered: a file that does not exist, XML cut off before its
    // closing tags, and well-formed XML whose root is an array where a dict is needed.
    EXPECT_FALSE(config.loadFromFile(folder.write("broken.plist", "<plist><dict><key>x</key>")));
    EXPECT_FALSE(config.loadFromFile(folder.write("array.plist", "<plist><array/></plist>")));
    EXPECT_EQ(config.maxParticles, 7);
    EXPECT_TRUE(log.contains("missing.plist"));
}

}  // namespace
