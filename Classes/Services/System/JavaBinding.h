#pragma once

#include <jni.h>

#include <string>

#include "Services/System/JNIHelper.h"

// A bridge's hold on its Java object: global references to the object and to its class, and the
// checked calls that every bridge makes through them. Every lookup and call checks for a Java
// exception right after it; one that was thrown is cleared, logged under "from jni" and counts as
// a failure (a set-up step that fails, a call that gives its empty value), so that neither the
// engine's thread nor the Java caller is left with it. Every local reference made here is released.
class JavaBinding {
public:
    // Logs one line at error priority under the tag "from jni".
    static void logError(const char* text);
    // Clears a pending Java exception; true (and one line naming `what` logged) when there was one.
    static bool clearException(JNIEnv* env, const char* what);
    // The text of a Java string as an event native receives it: empty for null.
    static std::string textOf(JNIEnv* env, jstring text);
    // The same for a string a call returned, whose local reference is then deleted.
    static std::string takeText(JNIEnv* env, jstring text);

    // The first steps of a bridge's set-up: first lets go of a former object and class, then
    // caches `thiz`'s class and `thiz` as global references. False, with `classFailure` or
    // `objectFailure` logged, when either is missing.
    bool bind(JNIEnv* env, jobject thiz, const char* classFailure, const char* objectFailure);
    // The same in two steps, for a set-up that looks its methods up before it caches the object:
    // lets go of a former object and class, then caches `thiz`'s class (false, `classFailure`
    // logged, without it); then caches `thiz` (false, `objectFailure` logged, without it).
    bool bindClass(JNIEnv* env, jobject thiz, const char* classFailure);
    bool bindObject(JNIEnv* env, jobject thiz, const char* objectFailure);
    // Looks up an instance method of the bound class into `id`. False, with `failure` logged and
    // the lookup's exception cleared, when the class lacks it.
    bool lookUp(JNIEnv* env, jmethodID& id, const char* name, const char* signature, const char* failure);
    // Lets go of the object and the class, with the given environment.
    void release(JNIEnv* env);

    bool hasObject() const { return _javaObject != nullptr; }
    jobject getObject() const { return _javaObject; }
    jclass getClass() const { return _javaClass; }

    // Calls through the bound object. Each is skipped (an empty result) without the object, the
    // method's id or the calling thread's environment; `method` names the call in the log.
    template <typename... Args>
    void callVoid(jmethodID id, const char* method, Args... args) const;
    // True only when the Java result is 1.
    template <typename... Args>
    bool callBoolean(jmethodID id, const char* method, Args... args) const;
    template <typename... Args>
    jint callInt(jmethodID id, const char* method, Args... args) const;
    template <typename... Args>
    jfloat callFloat(jmethodID id, const char* method, Args... args) const;
    // A call returning an object: a new local reference the caller deletes; null when skipped,
    // when Java returned null or threw.
    template <typename... Args>
    jobject callObject(jmethodID id, const char* method, Args... args) const;

    // The environment a call of `id` is made with: null (the call is skipped) without the object,
    // the id or the calling thread's environment. For calls that make Java arguments first.
    JNIEnv* callEnv(jmethodID id) const;

private:

    jclass _javaClass = nullptr;
    jobject _javaObject = nullptr;
};

template <typename... Args>
void JavaBinding::callVoid(jmethodID id, const char* method, Args... args) const {
    JNIEnv* env = callEnv(id);
    if (!env) return;
    env->CallVoidMethod(_javaObject, id, args...);
    clearException(env, method);
}

template <typename... Args>
bool JavaBinding::callBoolean(jmethodID id, const char* method, Args... args) const {
    JNIEnv* env = callEnv(id);
    if (!env) return false;
    const jboolean result = env->CallBooleanMethod(_javaObject, id, args...);
    if (clearException(env, method)) return false;
    return result == 1;
}

template <typename... Args>
jfloat JavaBinding::callFloat(jmethodID id, const char* method, Args... args) const {
    JNIEnv* env = callEnv(id);
    if (!env) return 0.0f;
    const jfloat result = env->CallFloatMethod(_javaObject, id, args...);
    if (clearException(env, method)) return 0.0f;
    return result;
}

template <typename... Args>
jobject JavaBinding::callObject(jmethodID id, const char* method, Args... args) const {
    JNIEnv* env = callEnv(id);
    if (!env) return nullptr;
    jobject result = env->CallObjectMethod(_javaObject, id, args...);
    if (clearException(env, method)) return nullptr;
    return result;
}

template <typename... Args>
jint JavaBinding::callInt(jmethodID id, const char* method, Args... args) const {
    JNIEnv* env = callEnv(id);
    if (!env) return 0;
    const jint result = env->CallIntMethod(_javaObject, id, args...);
    if (clearException(env, method)) return 0;
    return result;
}
