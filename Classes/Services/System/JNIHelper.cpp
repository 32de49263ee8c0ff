/*
 * Stores the process's VM and derives from it the environment of whichever thread asks. The VM is
 * static, shared by all bridges, and has to be stored by init before the overloads without an
 * environment can do anything.
 */
#include "Services/System/JNIHelper.h"

#include "Services/System/JavaBinding.h"

JavaVM* JNIHelper::s_javaVM = nullptr;

JNIHelper* JNIHelper::getInstance() {
    static JNIHelper* instance = new JNIHelper();
    return instance;
}

JNIHelper::~JNIHelper() { s_javaVM = nullptr; }

void JNIHelper::init(JNIEnv* env) {
    JavaVM* vm = nullptr;
    // On failure the VM stored earlier, if there is one, stays in place.
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) {
        JavaBinding::logError("get JavaVM Failed!");
        return;
    }
    s_javaVM = vm;
}

JNIEnv* JNIHelper::getJNIEnv() {
    if (!s_javaVM) return nullptr;
    JavaVMAttachArgs arguments{};
    arguments.version = JNI_VERSION_1_6;
    // The JDK declares this field as a plain char*, hence the cast.
    arguments.name = const_cast<char*>("NativeThread");
    arguments.group = nullptr;
    JNIEnv* env = nullptr;
    // The JDK's invocation interface takes the environment as void**; the NDK's as JNIEnv**.
    if (s_javaVM->AttachCurrentThread(reinterpret_cast<void**>(&env), &arguments) != JNI_OK) return nullptr;
    return env;
}

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject local) {
    if (!env || !local) return nullptr;
    jobject global = env->NewGlobalRef(local);
    // The local reference goes even when NewGlobalRef gave null, so callers must not use `local`
    // afterwards.
    env->DeleteLocalRef(local);
    return global;
}

jobject JNIHelper::makeGlobalRef(jobject local) { return makeGlobalRef(getJNIEnv(), local); }

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject global) {
    if (env && global) env->DeleteGlobalRef(global);
}

void JNIHelper::deleteGlobalRef(jobject global) { deleteGlobalRef(getJNIEnv(), global); }
