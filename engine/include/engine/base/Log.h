#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

#if defined(__GNUC__)
#define ENGINE_PRINTF_FORMAT(fmtIndex, argIndex) __attribute__((format(printf, fmtIndex, argIndex)))
#else
#define ENGINE_PRINTF_FORMAT(fmtIndex, argIndex)
#endif

namespace engine {

// Priorities share the Android log's numbering so a record reads the same on both sides.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

struct LogRecord {
    LogPriority priority;
    std::string tag;
    std::string text;  // exactly as formatted, embedded and trailing newlines kept
};

// The one sink every log line goes through: the engine's own log, its assertions and
// the Android log stand-in. Lines are echoed to stderr unless echo is off; tests switch
// capture on to read the records back.
class LogSink {
public:
    // Writes one record as it stands (a null tag counts as empty).
    static void write(LogPriority priority, const char* tag, const std::string& text);

    // Whether records are echoed to stderr. On by default.
    static void setEcho(bool echo);
    // Whether records are kept for records(). Off by default.
    static void setCapture(bool capture);
    // The records kept since the last clear, in order.
    static const std::vector<LogRecord>& records();
    // Forgets the kept records.
    static void clear();
    // True when a captured record's text contains `fragment`.
    static bool contains(const std::string& fragment);

    // Called with every record as it is written, whether echoed or captured or not: a watcher that
    // must not miss a line, such as a long run stopping at the first failed assertion. Setting
    // replaces the one before; empty (the default) watches nothing.
    using Observer = std::function<void(const LogRecord& record)>;
    static void setObserver(Observer observer);
};

// The tag of lines written through engine::log.
inline constexpr const char* kEngineLogTag = "engine";

// printf-style; one record at debug priority under the engine tag (empty for a null format).
void log(const char* fmt, ...) ENGINE_PRINTF_FORMAT(1, 2);
void logWithPriority(LogPriority priority, const char* tag, const char* fmt, ...) ENGINE_PRINTF_FORMAT(3, 4);
void vlogWithPriority(LogPriority priority, const char* tag, const char* fmt, va_list args);

// printf-style formatting into a string; a null format gives "".
std::string format(const char* fmt, ...) ENGINE_PRINTF_FORMAT(1, 2);
std::string vformat(const char* fmt, va_list args);

// Logs a failed assertion in the engine's two-line form and returns.
void reportAssertion(const char* message, const char* file, const char* function, int line);

}  // namespace engine

// The engine's assertion form: on failure it logs "Assert failed: <msg>" and
// "<file> function:<function> line:<line>", then carries on. Active in every build.
#define ENGINE_ASSERT(cond, msg)                                                \
    do {                                                                        \
        if (!(cond)) ::engine::reportAssertion((msg), __FILE__, __func__, __LINE__); \
    } while (0)
