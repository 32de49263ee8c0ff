#include "Services/System/SystemFunctionJNI.h"

#include "Services/System/JNIHelper.h"
#include "Services/System/JavaLocalString.h"
#include "android/log.h"

namespace {

constexpr const char* kLogTag = "from jni";

// The trace line of a call that reaches Java: this file and the call.
void logEntry(const char* call) { __android_log_print(ANDROID_LOG_ERROR, kLogTag, "%s %s", __FILE__, call); }

}  // namespace

SystemFunctionJNI* SystemFunctionJNI::s_instance = nullptr;

SystemFunctionJNI* SystemFunctionJNI::getInstance() {
    if (!s_instance) s_instance = new SystemFunctionJNI();
    return s_instance;
}

void SystemFunctionJNI::destroy(JNIEnv* env) {
    if (!s_instance) return;
    s_instance->_java.release(env);
    delete s_instance;
    s_instance = nullptr;
}

SystemFunctionJNI::~SystemFunctionJNI() { _java.release(JNIHelper::getInstance()->getJNIEnv()); }

bool SystemFunctionJNI::init(JNIEnv* env, jobject thiz) {
    _popAlertDialog = _makeToast = _getSdCardPath = _checkNetworkAvailable = _isTablet = _densityScale = nullptr;
    _refreshDCIM = _listAssetFiles = _rateUs = _sendMailByIntent = _sendEmailAndFilePic = _endSession = nullptr;
    _isRate = nullptr;
    constexpr const char* kText = "(Ljava/lang/String;)V";
    return _java.bind(env, thiz, "get SystemFunction class Failed!", "Cache Java Obj Failed!") &&
           _java.lookUp(env, _popAlertDialog, "popAlertDialog", kText, "get Method popAlertDialog id Failed!") &&
           _java.lookUp(env, _makeToast, "makeToast", kText, "get Method makeToast id Failed!") &&
           _java.lookUp(env, _refreshDCIM, "refreshDCIM", kText, "get MethodRefreshDCIM id Failed!") &&
           _java.lookUp(env, _listAssetFiles, "listAssetFiles", "(Ljava/lang/String;)I",
                        "get MethodListAsset id Failed!") &&
           _java.lookUp(env, _getSdCardPath, "getSdCardPath", "()Ljava/lang/String;",
                        "get MethodGetSdCardPath id Failed!") &&
           _java.lookUp(env, _checkNetworkAvailable, "checkNetworkAvailable", "()Z",
                        "get MethodCheckNetworkAvailable id Failed!") &&
           _java.lookUp(env, _isTablet, "isTablet", "()Z", "get MethodIsTableAvailable id Failed!") &&
           _java.lookUp(env, _densityScale, "densityScale", "()F", "get MethodDensityScale id Failed!") &&
           _java.lookUp(env, _rateUs, "rateUs", "()V", "get MethodRateUs id Failed!") &&
           _java.lookUp(env, _sendMailByIntent, "sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V",
                        "get MethodSendEmail id Failed!") &&
           _java.lookUp(env, _sendEmailAndFilePic, "sendEmailAndFilePic",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                        "get MethodSendEmailAndFilePic id Failed!") &&
           _java.lookUp(env, _endSession, "endSession", "()V", "get MethodEndSession id Failed!") &&
           _java.lookUp(env, _isRate, "isRate", "()Z", "get MethodHasRated id Failed!");
}

void SystemFunctionJNI::logMissingObject(const char* call) {
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "SystemFunctionJNI::%s() failed!", call);
}

void SystemFunctionJNI::callWithText(jmethodID id, const char* method, const char* text) const {
    JNIEnv* env = _java.callEnv(id);
    if (!env) return;
    const JavaLocalString javaText(env, text);
    if (javaText.get()) _java.callVoid(id, method, javaText.get());
}

void SystemFunctionJNI::popAlertDialog(const char* message) {
    if (!_java.hasObject()) return logMissingObject("popAlertDialog");
    if (!_popAlertDialog) return JavaBinding::logError("pop error!MethodPopAlertDialog is null");
    callWithText(_popAlertDialog, "popAlertDialog", message);
}

void SystemFunctionJNI::makeToast(const char* text) {
    if (!_java.hasObject()) return logMissingObject("makeToast");
    callWithText(_makeToast, "makeToast", text);
}

std::string SystemFunctionJNI::getSdCardPath() {
    if (!_java.hasObject()) {
        logMissingObject("getSdCardPath");
        return {};
    }
    JNIEnv* env = _java.callEnv(_getSdCardPath);
    if (!env) return {};
    return JavaBinding::takeText(env, static_cast<jstring>(_java.callObject(_getSdCardPath, "getSdCardPath")));
}

bool SystemFunctionJNI::checkNetworkAvailable() {
    if (!_java.hasObject()) {
        logMissingObject("checkNetworkAvailable");
        return true;
    }
    // A call that cannot be made answers as a missing object does.
    if (!_java.callEnv(_checkNetworkAvailable)) return true;
    return _java.callBoolean(_checkNetworkAvailable, "checkNetworkAvailable");
}

bool SystemFunctionJNI::isTabletAvailable() {
    if (!_java.hasObject()) {
        logMissingObject("isTabletAvailable");
        return true;
    }
    // A call that cannot be made answers as a missing object does.
    if (!_java.callEnv(_isTablet)) return true;
    return _java.callBoolean(_isTablet, "isTablet");
}

float SystemFunctionJNI::densityScale() {
    if (!_java.hasObject()) {
        logMissingObject("densityScale");
        return 0.0f;
    }
    return _java.callFloat(_densityScale, "densityScale");
}

void SystemFunctionJNI::refreshDCIM(const std::string& filePath) {
    if (!_java.hasObject()) return logMissingObject("refreshDCIM");
    logEntry("refreshDCIM");
    callWithText(_refreshDCIM, "refreshDCIM", filePath.c_str());
}

int SystemFunctionJNI::listAssetFiles(const std::string& path) {
    if (!_java.hasObject()) {
        logMissingObject("listAssetFiles");
        return 0;
    }
    logEntry("listAssetFiles");
    JNIEnv* env = _java.callEnv(_listAssetFiles);
    if (!env) return 0;
    const JavaLocalString javaPath(env, path);
    return javaPath.get() ? _java.callInt(_listAssetFiles, "listAssetFiles", javaPath.get()) : 0;
}

void SystemFunctionJNI::rateUs() {
    if (!_java.hasObject()) return logMissingObject("rateUs");
    logEntry("rateUs");
    _java.callVoid(_rateUs, "rateUs");
}

void SystemFunctionJNI::sendEmail(const char* subject, const char* message) {
    if (!_java.hasObject()) return logMissingObject("sendEmail");
    JNIEnv* env = _java.callEnv(_sendMailByIntent);
    if (!env) return;
    const JavaLocalString javaSubject(env, subject);
    const JavaLocalString javaMessage(env, message);
    if (javaSubject.get() && javaMessage.get()) {
        _java.callVoid(_sendMailByIntent, "sendMailByIntent", javaSubject.get(), javaMessage.get());
    }
}

void SystemFunctionJNI::sendEmailAndFilePic(const char* subject, const char* message, const char* filePath) {
    if (!_java.hasObject()) return logMissingObject("sendEmailAndFilePic");
    JNIEnv* env = _java.callEnv(_sendEmailAndFilePic);
    if (!env) return;
    const JavaLocalString javaSubject(env, subject);
    const JavaLocalString javaMessage(env, message);
    const JavaLocalString javaPath(env, filePath);
    if (javaSubject.get() && javaMessage.get() && javaPath.get()) {
        _java.callVoid(_sendEmailAndFilePic, "sendEmailAndFilePic", javaSubject.get(), javaMessage.get(),
                       javaPath.get());
    }
}

void SystemFunctionJNI::endSession() {
    if (!_java.hasObject()) return logMissingObject("endSession");
    logEntry("endSession");
    _java.callVoid(_endSession, "endSession");
}

bool SystemFunctionJNI::hasRated() {
    if (!_java.hasObject()) {
        logMissingObject("hasRated");
        return true;
    }
    // A call that cannot be made answers as a missing object does.
    if (!_java.callEnv(_isRate)) return true;
    return _java.callBoolean(_isRate, "isRate");
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeInit(JNIEnv* env, jobject thiz) {
    SystemFunctionJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeDestroy(JNIEnv* env, jobject) {
    SystemFunctionJNI::destroy(env);
}

}  // extern "C"
