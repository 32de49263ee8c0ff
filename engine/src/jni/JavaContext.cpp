#include "engine/jni/JavaContext.h"

namespace engine {

namespace {

JavaVM* s_javaVM = nullptr;

}  // namespace

void JavaContext::setJavaVM(JavaVM* vm) { s_javaVM = vm; }

JavaVM* JavaContext::getJavaVM() { return s_javaVM; }

JNIEnv* JavaContext::getEnv() {
    if (!s_javaVM) return nullptr;
    JNIEnv* env = nullptr;
    // The invocation interface takes the environment as void** here (JNIEnv** on a device's NDK).
    const jint state = s_javaVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) return nullptr;
    if (s_javaVM->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    return env;
}

}  // namespace engine
