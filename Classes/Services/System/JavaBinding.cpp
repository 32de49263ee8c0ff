/*
 * Holds the JNI steps that the bridges share: binding an object and its class, looking up methods,
 * copying strings and clearing exceptions. A set-up runs bindClass, then lookUp, which needs the
 * class; calls need the object as well, and callEnv is the gate they pass.
 */
#include "Services/System/JavaBinding.h"

#include "android/log.h"

namespace {

constexpr const char* kLogTag = "from jni";

}  // namespace

void JavaBinding::logError(const char* text) { __android_log_print(ANDROID_LOG_ERROR, kLogTag, "%s", text); }

bool JavaBinding::clearException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "JNI %s threw a Java exception; cleared", what);
    return true;
}

std::string JavaBinding::textOf(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (clearException(env, "GetStringUTFChars") || !chars) return {};
    // Copied before the release, after which `chars` is no longer valid. The bytes are modified
    // UTF-8: a character beyond U+FFFF, such as an emoji, takes six bytes here instead of four.
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

std::string JavaBinding::takeText(JNIEnv* env, jstring text) {
    std::string copy = textOf(env, text);
    if (env && text) env->DeleteLocalRef(text);
    return copy;
}

bool JavaBinding::bind(JNIEnv* env, jobject thiz, const char* classFailure, const char* objectFailure) {
    return bindClass(env, thiz, classFailure) && bindObject(env, thiz, objectFailure);
}

bool JavaBinding::bindClass(JNIEnv* env, jobject thiz, const char* classFailure) {
    // A second set-up would otherwise overwrite the former global references without freeing them.
    release(env);
    jclass localClass = thiz ? env->GetObjectClass(thiz) : nullptr;
    if (!localClass) {
        logError(classFailure);
        return false;
    }
    _javaClass = static_cast<jclass>(JNIHelper::getInstance()->makeGlobalRef(env, localClass));
    return true;
}

bool JavaBinding::bindObject(JNIEnv* env, jobject thiz, const char* objectFailure) {
    // makeGlobalRef deletes the local reference it is given, so `thiz` must not be used once this
    // has run.
    _javaObject = JNIHelper::getInstance()->makeGlobalRef(env, thiz);
    if (!_javaObject) {
        logError(objectFailure);
        return false;
    }
    return true;
}

bool JavaBinding::lookUp(JNIEnv* env, jmethodID& id, const char* name, const char* signature, const char* failure) {
    // Without a class the id is null, and the set-up fails below with the same log line as for a
    // missing method.
    id = _javaClass ? env->GetMethodID(_javaClass, name, signature) : nullptr;
    // A missing method leaves NoSuchMethodError pending; it must not reach the Java caller.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        id = nullptr;
    }
    if (!id) {
        logError(failure);
        return false;
    }
    return true;
}

void JavaBinding::release(JNIEnv* env) {
    JNIHelper* helper = JNIHelper::getInstance();
    helper->deleteGlobalRef(env, _javaObject);
    helper->deleteGlobalRef(env, _javaClass);
    // With both fields null, hasObject turns false, later calls are skipped and a second release
    // does nothing.
    _javaObject = nullptr;
    _javaClass = nullptr;
}

JNIEnv* JavaBinding::callEnv(jmethodID id) const {
    // Tested before the environment is fetched, so a call that can't be made doesn't attach the
    // thread.
    if (!_javaObject || !id) return nullptr;
    return JNIHelper::getInstance()->getJNIEnv();
}
