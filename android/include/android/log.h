#pragma once

// The Android log, as the game sees it: records go to the engine's log sink with
// their priority and tag, so tests read them back beside the engine's own lines.

#ifdef __cplusplus
extern "C" {
#endif

typedef enum android_LogPriority {
    ANDROID_LOG_UNKNOWN = 0,
    ANDROID_LOG_DEFAULT,
    ANDROID_LOG_VERBOSE,
    ANDROID_LOG_DEBUG,
    ANDROID_LOG_INFO,
    ANDROID_LOG_WARN,
    ANDROID_LOG_ERROR,
    ANDROID_LOG_FATAL,
    ANDROID_LOG_SILENT,
} android_LogPriority;

// The names are the Android log's own, reserved spelling and all.
int __android_log_write(int prio, const char* tag, const char* text);  // NOLINT(bugprone-reserved-identifier)
int __android_log_print(int prio, const char* tag, const char* fmt, ...)  // NOLINT(bugprone-reserved-identifier)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

#ifdef __cplusplus
}
#endif
