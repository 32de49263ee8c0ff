#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "Services/System/JavaBinding.h"

// The bridge to the app's analytics centre (com/common/android/analyticscenter/AnalyticsCenterJni).
// Every call is skipped, silently, without the Java object.
class AnalyticsJNI {
public:
    // The one bridge, made on first use and never deleted.
    static AnalyticsJNI* getInstance();

    // The set-up the Java side's nativeInit runs: stores the process's VM for every bridge, lets go
    // of a former object, caches the class and the object, and looks up the seven methods. False
    // at the first failure, which is logged.
    bool init(JNIEnv* env, jobject thiz);

    void sendEvent(const std::string& event, const std::string& value);
    // The parameters reach Java as a java.util.HashMap whose strings are made from the texts'
    // bytes (decoded by the VM's default charset).
    void sendEvent(const std::string& event, const std::map<std::string, std::string>& params);
    // `value` reaches Java as a 64-bit long with its sign.
    void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value);
    void sendScreenEvent(const std::string& screen);
    void setDebugMode(bool debugMode);
    // True only when Java answers 1; false without the Java object.
    bool getDebugMode();
    // Ends the visit's session.
    void endSession();

private:
    AnalyticsJNI() = default;

    static AnalyticsJNI* m_pInstance;

    JavaBinding _java;
    jmethodID _sendEventWithValue = nullptr;
    jmethodID _sendEventWithParams = nullptr;
    jmethodID _sendEventWithLabel = nullptr;
    jmethodID _sendScreenEvent = nullptr;
    jmethodID _endSession = nullptr;
    jmethodID _setDebugMode = nullptr;
    jmethodID _getDebugMode = nullptr;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_analyticscenter_AnalyticsCenterJni_nativeInit(JNIEnv* env, jobject thiz);
}
