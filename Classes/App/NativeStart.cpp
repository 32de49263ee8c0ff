#include "android/NativeStart.h"

#include "App/IceTreatsApplication.h"
#include "android/log.h"

extern "C" JNIEXPORT void JNICALL iceTreatsNativeStart(JNIEnv* /*env*/, jobject /*javaObject*/) {
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", __func__);
    // The application object lives until the process ends; the engine holds it as its instance.
    new IceTreatsApplication();
}
