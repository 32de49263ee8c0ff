/*
 * Formats messages and passes them to one sink, which can echo them to stderr, show them to an
 * observer and keep them for later search. The variadic functions all end in LogSink::write by way
 * of vlogWithPriority. One state shared by the whole process holds the settings and the kept
 * records.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

struct SinkState {
    bool echo = true;
    bool capture = false;
    std::vector<LogRecord> records;
    LogSink::Observer observer;
};

// A local static is built on first use, so logging also works from the constructors of other
// static objects.
SinkState& sink() {
    static SinkState state;
    return state;
}

}  // namespace

void LogSink::write(LogPriority priority, const char* tag, const std::string& text) {
    SinkState& s = sink();
    if (s.echo) {
        std::fprintf(stderr, "%s: %s", tag ? tag : "", text.c_str());
        if (text.empty() || text.back() != '\n') std::fputc('\n', stderr);
    }
    // Spares building a record that nobody would take.
    if (!s.capture && !s.observer) return;
    LogRecord record{priority, tag ? tag : "", text};
    if (s.observer) {
        // A copy, so that the observer may replace itself.
        const LogSink::Observer observer = s.observer;
        observer(record);
    }
    // The switch is read after the observer ran, so an observer that turns capture off also keeps
    // this record out. The move comes last because the observer needs the record whole.
    if (s.capture) s.records.push_back(std::move(record));
}

void LogSink::setEcho(bool echo) { sink().echo = echo; }
void LogSink::setCapture(bool capture) { sink().capture = capture; }
// Refers to the live list: later captures may move its elements, and clear empties it.
const std::vector<LogRecord>& LogSink::records() { return sink().records; }
void LogSink::clear() { sink().records.clear(); }
void LogSink::setObserver(Observer observer) { sink().observer = std::move(observer); }

bool LogSink::contains(const std::string& fragment) {
    for (const LogRecord& record : sink().records) {
        if (record.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::string vformat(const char* fmt, va_list args) {
    // A null format (a text the game never got) logs an empty record instead of crashing.
    if (!fmt) return {};
    // Measuring uses up an argument list, and the second pass needs the same arguments, so the
    // first works on a copy.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // A formatting error gives a negative length; it and an empty result both return an empty
    // string.
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    // The limit counts the closing zero, for which the string has room after its last character: a
    // text of 3 characters needs a limit of 4.
    std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    return text;
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = vformat(fmt, args);
    va_end(args);
    return text;
}

void vlogWithPriority(LogPriority priority, const char* tag, const char* fmt, va_list args) {
    LogSink::write(priority, tag, vformat(fmt, args));
}

void logWithPriority(LogPriority priority, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vlogWithPriority(priority, tag, fmt, args);
    va_end(args);
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vlogWithPriority(LogPriority::Debug, kEngineLogTag, fmt, args);
    va_end(args);
}

// Writes two records: the message at Debug priority, then the place at Error priority.
void reportAssertion(const char* message, const char* file, const char* function, int line) {
    log("Assert failed: %s", message ? message : "");
    logWithPriority(LogPriority::Error, "engine assert", "%s function:%s line:%d", file, function, line);
}

}  // namespace engine
