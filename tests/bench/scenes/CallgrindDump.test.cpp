#include "CallgrindDump.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// One frame's dump as callgrind writes it, names compressed: the engine's draw calls into the
// GL library (whose cost is the driver's, its calls into libc included), calls of its own and
// into libc, a call inside the driver, and a call into the Java VM.
const char* const kFrameDump = R"(version: 1
creator: callgrind-3.19.0
pid: 4242
cmd:  scene_costs logic 5 busy
part: 12
desc: I1 cache:
desc: Trigger: Client Request: a bite
positions: line
events: Ir
summary: 10000
ob=(1) /work/build/engine/libengine.so
fl=(1) ???
fn=(1) engine::Sprite::draw
0 300
cob=(2) /usr/lib/x86_64-linux-gnu/libGLESv2.so.2.1.0
cfi=(1)
cfn=(2) glDrawArrays
calls=2 0
0 4000
cfn=(3) engine::Node::visit
calls=1 0
0 500
cob=(3) /usr/lib/x86_64-linux-gnu/libc.so.6
cfn=(4) memcpy
calls=1 0
0 200
ob=(4) /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
fn=(5) lp_draw
0 2000
cob=(3)
cfn=(4)
calls=3 0
0 900
cfn=(6) lp_setup
calls=1 0
0 700
ob=(1)
fn=(1)
0 50
cob=(5) ???
cfn=(7) 0x0000000004918aa0
calls=1 0
0 1000
cob=(6) /usr/lib/jvm/java-17-openjdk-amd64/lib/server/libjvm.so
cfn=(8) jni_CallStaticVoidMethodV
calls=1 0
0 400
totals: 10000
)";

TEST(CallgrindDumpTest, ThePlatformIsWhatCallsIntoItCostWithEverythingTheyCalled) {
    std::istringstream in(kFrameDump);
    const std::optional<CallgrindDump> dump = readCallgrindDump(in, isPlatformObject);
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->label, "a bite");
    EXPECT_EQ(dump->instructions, 10000u);
    // Into libGLESv2 (4000), code made at run time (1000) and the Java VM (400); the driver's own
    // calls are inside those.
    EXPECT_EQ(dump->platformInstructions, 5400u);
    EXPECT_EQ(dump->ownInstructions(), 4600u);
}

TEST(CallgrindDumpTest, AFileWithoutTotalsIsNoDump) {
    std::istringstream in("version: 1\nevents: Ir\nob=(1) libengine.so\n");
    EXPECT_FALSE(readCallgrindDump(in, isPlatformObject));
}

TEST(CallgrindDumpTest, ThePlatformIsMesasLibrariesTheJavaVmAndCodeWithoutAFile) {
    struct Case {
        const char* object;
        bool platform;
    };
    const Case cases[] = {
        {"/usr/lib/x86_64-linux-gnu/libGLESv2.so.2.1.0", true},
        {"/usr/lib/x86_64-linux-gnu/libEGL_mesa.so.0.0.0", true},
        {"/usr/lib/x86_64-linux-gnu/libGLdispatch.so.0.0.0", true},
        {"/usr/lib/x86_64-linux-gnu/libglapi.so.0.0.0", true},
        {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", true},
        {"/usr/lib/x86_64-linux-gnu/libgallium-24.2.8.so", true},
        {"/usr/lib/x86_64-linux-gnu/libLLVM-15.so.1", true},
        {"/usr/lib/jvm/java-17-openjdk-amd64/lib/server/libjvm.so", true},
        {"???", true},
        {"/work/build/engine/libengine.so", false},
        {"/work/build/Classes/libgame.so", false},
        {"/usr/lib/x86_64-linux-gnu/libc.so.6", false},
        {"/usr/lib/x86_64-linux-gnu/libpng16.so.16.39.0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isPlatformObject(c.object), c.platform) << c.object;
}

}  // namespace
