#pragma once

#include <map>
#include <string>

// The game's side of the app's analytics centre: events, screen views and the end of a visit, each
// passed on to AnalyticsJNI with copies of its arguments. The game sends only the end of the visit,
// when the player quits.
class Analytics {
public:
    // The one facade, made on first use and never deleted.
    static Analytics* getInstance();

    void sendEvent(const std::string& event, const std::string& value);
    void sendEvent(const std::string& event, const std::map<std::string, std::string>& params);
    void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value);
    void sendScreenEvent(const std::string& screen);
    void setDebugMode(bool debugMode);
    // False without the Java side.
    bool getDebugMode();
    // Ends the visit's session; nothing (and no log line) before the Java side has set it up.
    void endSession();

private:
    Analytics() = default;

    static Analytics* m_pInstance;
};
