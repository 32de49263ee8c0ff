/*
 * Sends analytics calls from C++ to the Java analytics object. Java first runs nativeInit, which
 * binds the object and fills in the method IDs that the later calls rely on. A call with text
 * first asks for a JNI environment, then converts its arguments to Java objects, and goes out only
 * if the conversions succeeded. Calls without text go straight to the binding.
 */
#include "Services/Analytics/AnalyticsJNI.h"

#include "Services/System/JNIHelper.h"
#include "Services/System/JavaHashMap.h"
#include "Services/System/JavaLocalString.h"

AnalyticsJNI* AnalyticsJNI::m_pInstance = nullptr;

AnalyticsJNI* AnalyticsJNI::getInstance() {
    if (!m_pInstance) m_pInstance = new AnalyticsJNI();
    return m_pInstance;
}

bool AnalyticsJNI::init(JNIEnv* env, jobject thiz) {
    JNIHelper::getInstance()->init(env);
    // The IDs are reset before the lookups because the chain below stops at its first failure. If
    // sendScreenEvent is not found, for example, the IDs for setDebugMode, endSession and
    // getDebugMode stay null and do not keep values from an earlier set-up.
    _sendEventWithValue = _sendEventWithParams = _sendEventWithLabel = _sendScreenEvent = nullptr;
    _endSession = _setDebugMode = _getDebugMode = nullptr;
    // Binding comes first, as the lookups need the class. The three sendEvent overloads share one
    // name, so the descriptor alone selects the right one and must agree with the arguments passed
    // below.
    return _java.bind(env, thiz, "initial JNI Analytics class Failed!", "Cache JNI Analytics jobject Java Failed!") &&
           _java.lookUp(env, _sendEventWithValue, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                        "JNI get Java method sendEvent(String, String) Failed!") &&
           _java.lookUp(env, _sendEventWithParams, "sendEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V",
                        "JNI get Java method sendEvent(String, HashMap) Failed!") &&
           _java.lookUp(env, _sendEventWithLabel, "sendEvent",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
                        "JNI get Java method sendEvent(String, String, String, long) Failed!") &&
           _java.lookUp(env, _sendScreenEvent, "sendScreenEvent", "(Ljava/lang/String;)V",
                        "JNI get Java method sendScreenEvent Failed!") &&
           _java.lookUp(env, _setDebugMode, "setDebugMode", "(Z)V", "JNI get Java method setDubugMode Failed!") &&
           _java.lookUp(env, _endSession, "endSession", "()V", "JNI get Java method endSession Failed!") &&
           _java.lookUp(env, _getDebugMode, "getDebugMode", "()Z", "JNI get Java method getDebugMode Failed!");
}

void AnalyticsJNI::sendEvent(const std::string& event, const std::string& value) {
    JNIEnv* env = _java.callEnv(_sendEventWithValue);
    // Leaving here avoids creating Java strings when there is no environment to create them in.
    if (!env) return;
    const JavaLocalString javaEvent(env, event);
    const JavaLocalString javaValue(env, value);
    // If either text could not be converted, the whole event is dropped and Java is not handed a
    // null.
    if (javaEvent.get() && javaValue.get()) {
        _java.callVoid(_sendEventWithValue, "sendEvent(String, String)", javaEvent.get(), javaValue.get());
    }
}

void AnalyticsJNI::sendEvent(const std::string& event, const std::map<std::string, std::string>& params) {
    JNIEnv* env = _java.callEnv(_sendEventWithParams);
    if (!env) return;
    const JavaLocalString javaEvent(env, event);
    // The map is built only once the event name exists, so the single null test below covers a
    // failure of either.
    jobject map = javaEvent.get() ? JavaHashMap::create(env, &params, JavaHashMap::Strings::Bytes) : nullptr;
    if (!map) return;
    _java.callVoid(_sendEventWithParams, "sendEvent(String, HashMap)", javaEvent.get(), map);
    // A local reference is otherwise freed when control returns to Java, which may be much later
    // on a long-running native thread, so the map is released as soon as the call is over.
    env->DeleteLocalRef(map);
}

void AnalyticsJNI::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                             long value) {
    JNIEnv* env = _java.callEnv(_sendEventWithLabel);
    if (!env) return;
    const JavaLocalString javaCategory(env, category);
    const JavaLocalString javaAction(env, action);
    const JavaLocalString javaLabel(env, label);
    if (javaCategory.get() && javaAction.get() && javaLabel.get()) {
        // The J in the descriptor stands for 64 bits, while long has 32 on 32-bit Android; the
        // cast gives the argument the expected width and keeps -1 as -1.
        _java.callVoid(_sendEventWithLabel, "sendEvent(String, String, String, long)", javaCategory.get(),
                       javaAction.get(), javaLabel.get(), static_cast<jlong>(value));
    }
}

void AnalyticsJNI::sendScreenEvent(const std::string& screen) {
    JNIEnv* env = _java.callEnv(_sendScreenEvent);
    if (!env) return;
    const JavaLocalString javaScreen(env, screen);
    if (javaScreen.get()) _java.callVoid(_sendScreenEvent, "sendScreenEvent", javaScreen.get());
}

void AnalyticsJNI::setDebugMode(bool debugMode) {
    _java.callVoid(_setDebugMode, "setDebugMode", static_cast<jboolean>(debugMode));
}

bool AnalyticsJNI::getDebugMode() { return _java.callBoolean(_getDebugMode, "getDebugMode"); }

void AnalyticsJNI::endSession() { _java.callVoid(_endSession, "endSession"); }

extern "C" {

// Java must call this before analytics calls can reach it. Running it again rebinds the same
// bridge to the new object.
JNIEXPORT void JNICALL Java_com_common_android_analyticscenter_AnalyticsCenterJni_nativeInit(JNIEnv* env, jobject thiz) {
    AnalyticsJNI::getInstance()->init(env, thiz);
}

}  // extern "C"
