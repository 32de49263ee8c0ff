// The game's start on a 720 x 1280 phone, as a device starts it: the launch hook (design space,
// search paths, the home screen's whole set-up with its pictures decoded) to the first frame of
// the home screen drawn by the software renderer. Every round starts from a fresh engine, with
// no picture loaded. The cold start is the process's first: the GL context and the renderer's
// programs are made on the way; run the program once for each figure:
//
//   for run in 1 2 3 4 5; do build/bench/bench/StartUp_bench --benchmark_filter=Cold; done
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <string>

#include "App/AppManager.h"
#include "App/ZoVisibleRect.h"
#include "android/PlatformGlue.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/EngineState.h"

namespace {

void startUp(benchmark::State& state) {
    engine::LogSink::setEcho(false);
    android::GlueConfig config;
    config.frameSizeInPixels = {720, 1280};
    config.resourceRoot = ICETREATS_RESOURCE_DIR;
    std::size_t pictures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::EngineState::reset();
        namespaceZo::ZoVisibleRect::reset();
        AppManager::resetInstance();
        state.ResumeTiming();

        android::PlatformGlue glue(config);
        if (!glue.launch()) state.SkipWithError("the game did not launch");
        glue.frame();
        glFinish();
        pictures = engine::TextureCache::getInstance()->size();
    }
    state.counters["pictures"] = static_cast<double>(pictures);
    engine::EngineState::reset();
    engine::LogSink::setEcho(true);
}
// First in the process, so that nothing is made before it.
void BM_ColdStartUpToTheFirstDrawnFrame(benchmark::State& state) { startUp(state); }
BENCHMARK(BM_ColdStartUpToTheFirstDrawnFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartUpToTheFirstDrawnFrame(benchmark::State& state) { startUp(state); }
BENCHMARK(BM_StartUpToTheFirstDrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
