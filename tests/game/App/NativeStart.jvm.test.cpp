// What loading the game library into the app's Java VM leaves behind.

#include <gtest/gtest.h>

#include "Services/System/JNIHelper.h"
#include "engine/jni/JavaContext.h"
#include "game/JavaSideFixture.h"
#include "support/EngineFixture.h"

namespace {

using LibraryLoadTest = testsupport::WithJavaSide<testsupport::EngineFixture>;

// The stand-in app loads the game with System.loadLibrary as the fixture starts it: the engine
// gets the VM for its static Java calls, while the bridges wait for an ad or analytics set-up.
TEST_F(LibraryLoadTest, TheLibrarysLoadHandsTheEngineTheVmAndLeavesTheBridgesWithout) {
    EXPECT_EQ(engine::JavaContext::getJavaVM(), vm->getVM());
    EXPECT_EQ(engine::JavaContext::getEnv(), env);
    EXPECT_EQ(JNIHelper::getJavaVM(), nullptr);
}

}  // namespace
