#include "android/NativeStart.h"

#include "App/IceTreatsApplication.h"
#include "android/log.h"
#include "engine/jni/JavaContext.h"

extern "C" JNIEXPORT void JNICALL iceTreatsNativeStart(JNIEnv* /*env*/, jobject /*javaObject*/) {
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", __func__);
    // The application object lives until the process ends; the engine holds it as its instance.
    new IceTreatsApplication();
}

// The Java side loads the game library (System.loadLibrary): the engine keeps the VM for its own
// static Java calls. The bridges to the app's services keep theirs apart, stored as they are set up.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::JavaContext::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
