/*
 * Gives the game an analytics interface free of JNI types by forwarding its calls to the one
 * AnalyticsJNI object. It keeps no state of its own, so debug mode and the session live behind the
 * bridge.
 */
#include "Services/Analytics/Analytics.h"

#include "Services/Analytics/AnalyticsJNI.h"

Analytics* Analytics::m_pInstance = nullptr;

Analytics* Analytics::getInstance() {
    if (!m_pInstance) m_pInstance = new Analytics();
    return m_pInstance;
}

void Analytics::sendEvent(const std::string& event, const std::string& value) {
    AnalyticsJNI::getInstance()->sendEvent(event, value);
}

void Analytics::sendEvent(const std::string& event, const std::map<std::string, std::string>& params) {
    AnalyticsJNI::getInstance()->sendEvent(event, params);
}

// The bridge widens the value to a 64-bit Java long, whatever the size of long on the platform.
void Analytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          long value) {
    AnalyticsJNI::getInstance()->sendEvent(category, action, label, value);
}

void Analytics::sendScreenEvent(const std::string& screen) { AnalyticsJNI::getInstance()->sendScreenEvent(screen); }

void Analytics::setDebugMode(bool debugMode) { AnalyticsJNI::getInstance()->setDebugMode(debugMode); }

// A false answer can mean that debug mode is off or that Java could not be asked; the caller
// cannot tell which.
bool Analytics::getDebugMode() { return AnalyticsJNI::getInstance()->getDebugMode(); }

void Analytics::endSession() { AnalyticsJNI::getInstance()->endSession(); }
