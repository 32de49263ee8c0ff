/*
 * Switches the shared log sink to silent capture while the object lives, then turns echo back on
 * and drops the records.
 */
#pragma once

#include "engine/base/Log.h"

namespace testsupport {

// Captures log records for the lifetime of the object, quietly.
class LogCapture {
public:
    LogCapture() {
        engine::LogSink::clear();
        engine::LogSink::setCapture(true);
        engine::LogSink::setEcho(false);
    }
    ~LogCapture() {
        engine::LogSink::setCapture(false);
        engine::LogSink::setEcho(true);
        engine::LogSink::clear();
    }
    // Not copyable, because the first copy destroyed would switch capture off and clear the
    // records under the other.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<engine::LogRecord>& records() const { return engine::LogSink::records(); }
    bool contains(const std::string& fragment) const { return engine::LogSink::contains(fragment); }
};

}  // namespace testsupport
