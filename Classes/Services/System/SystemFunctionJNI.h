#pragma once

#include <jni.h>

#include <string>

#include "Services/System/JavaBinding.h"

// The bridge to the app's system functions (com/common/android/system/SystemFunction): toasts,
// the external storage path, the gallery refresh, the e-mail share, the rating page, an alert, the
// network and tablet tests, the screen density and the asset list. Without the Java object every
// call logs "SystemFunctionJNI::<call>() failed!" and gives its empty value: "" for the path, 0
// for the density and the asset count, true for the network, tablet and rated tests (also when a
// method is missing or no VM is stored yet).
//
// Unlike the other bridges it goes away: the Java side's nativeDestroy deletes it, and the next use
// makes a fresh one without a Java object until nativeInit runs again.
class SystemFunctionJNI final {
public:
    // The bridge, made on first use.
    static SystemFunctionJNI* getInstance();
    // Lets go of the Java object and class with `env` and deletes the bridge (nativeDestroy).
    static void destroy(JNIEnv* env);

    // The set-up the Java side's nativeInit runs: lets go of a former object, caches the class and
    // the object, and looks up the thirteen methods. False at the first failure, which is logged;
    // later methods keep a null id. Stores no VM: an ad or analytics bridge does.
    bool init(JNIEnv* env, jobject thiz);

    virtual void sendEmail(const char* subject, const char* message);
    // Hands the e-mail share the subject, the message and the picture at `filePath`, in that order.
    virtual void sendEmailAndFilePic(const char* subject, const char* message, const char* filePath);
    virtual void endSession();

    void popAlertDialog(const char* message);
    void makeToast(const char* text);
    // The external storage path as the Java side gives it; "" when it gives null (no line logged).
    std::string getSdCardPath();
    bool checkNetworkAvailable();
    bool isTabletAvailable();
    float densityScale();
    // Hands a new picture file to the gallery.
    void refreshDCIM(const std::string& filePath);
    int listAssetFiles(const std::string& path);
    void rateUs();
    bool hasRated();

    // True while the Java side's object is held.
    bool isBound() const { return _java.hasObject(); }

private:
    SystemFunctionJNI() = default;
    // Releases both references, with the calling thread's environment (none while no VM is stored).
    ~SystemFunctionJNI();

    // The line of a call made without the Java object: "SystemFunctionJNI::<call>() failed!".
    static void logMissingObject(const char* call);
    // A call that calls one Java method taking one text.
    void callWithText(jmethodID id, const char* method, const char* text) const;

    static SystemFunctionJNI* s_instance;

    JavaBinding _java;
    jmethodID _popAlertDialog = nullptr;
    jmethodID _makeToast = nullptr;
    jmethodID _getSdCardPath = nullptr;
    jmethodID _checkNetworkAvailable = nullptr;
    jmethodID _isTablet = nullptr;
    jmethodID _densityScale = nullptr;
    jmethodID _refreshDCIM = nullptr;
    jmethodID _listAssetFiles = nullptr;
    jmethodID _rateUs = nullptr;
    jmethodID _sendMailByIntent = nullptr;
    jmethodID _sendEmailAndFilePic = nullptr;
    jmethodID _endSession = nullptr;
    jmethodID _isRate = nullptr;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeDestroy(JNIEnv* env, jobject thiz);
}
