/*
 * Passes Android log calls to the engine's log; both entry points map the priority first and
 * return 1 whatever the text's length.
 */
#include "android/log.h"

#include <cstdarg>

#include "engine/base/Log.h"

namespace {

engine::LogPriority toEnginePriority(int prio) {
    if (prio <= ANDROID_LOG_VERBOSE) return engine::LogPriority::Verbose;
    if (prio >= ANDROID_LOG_ERROR) return engine::LogPriority::Error;
    // Only 3 to 5 get here, so both enums must number those alike; 7, for example, has already
    // become Error.
    return static_cast<engine::LogPriority>(prio);
}

}  // namespace

extern "C" int __android_log_write(int prio, const char* tag, const char* text) {
    engine::LogSink::write(toEnginePriority(prio), tag, text ? text : "");
    return 1;
}

extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    engine::vlogWithPriority(toEnginePriority(prio), tag, fmt, args);
    va_end(args);
    return 1;
}
