#include "Services/System/JavaHashMap.h"

#include <cstring>

#include "Services/System/JavaBinding.h"

namespace {

jstring newString(JNIEnv* env, const std::string& text, JavaHashMap::Strings strings) {
    if (strings == JavaHashMap::Strings::Bytes) return JavaHashMap::newStringFromBytes(env, text);
    jstring made = env->NewStringUTF(text.c_str());
    return JavaBinding::clearException(env, "NewStringUTF") ? nullptr : made;
}

// Puts one pair; false when a string cannot be made or put throws.
bool put(JNIEnv* env, jobject map, jmethodID putId, const std::string& key, const std::string& value,
         JavaHashMap::Strings strings) {
    jstring javaKey = newString(env, key, strings);
    jstring javaValue = javaKey ? newString(env, value, strings) : nullptr;
    bool done = false;
    if (javaValue) {
        jobject former = env->CallObjectMethod(map, putId, javaKey, javaValue);
        done = !JavaBinding::clearException(env, "HashMap.put");
        if (former) env->DeleteLocalRef(former);
    }
    if (javaValue) env->DeleteLocalRef(javaValue);
    if (javaKey) env->DeleteLocalRef(javaKey);
    return done;
}

bool putAll(JNIEnv* env, jobject map, jmethodID putId, const std::map<std::string, std::string>& entries,
            JavaHashMap::Strings strings) {
    for (const auto& [key, value] : entries) {
        if (!put(env, map, putId, key, value, strings)) return false;
    }
    return true;
}

}  // namespace

jobject JavaHashMap::create(JNIEnv* env, const std::map<std::string, std::string>* entries, Strings strings) {
    if (!env) return nullptr;
    jclass mapClass = env->FindClass("java/util/HashMap");
    if (JavaBinding::clearException(env, "FindClass java/util/HashMap") || !mapClass) return nullptr;
    jobject map = nullptr;
    jmethodID constructor = env->GetMethodID(mapClass, "<init>", "()V");
    if (!JavaBinding::clearException(env, "HashMap.<init> lookup") && constructor) {
        jmethodID putId = env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
        if (!JavaBinding::clearException(env, "HashMap.put lookup") && putId) {
            map = env->NewObject(mapClass, constructor);
            if (JavaBinding::clearException(env, "new HashMap")) map = nullptr;
            if (map && entries && !putAll(env, map, putId, *entries, strings)) {
                env->DeleteLocalRef(map);
                map = nullptr;
            }
        }
    }
    env->DeleteLocalRef(mapClass);
    return map;
}

jstring JavaHashMap::newStringFromBytes(JNIEnv* env, const std::string& text) {
    jclass stringClass = env->FindClass("java/lang/String");
    if (JavaBinding::clearException(env, "FindClass java/lang/String") || !stringClass) return nullptr;
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([B)V");
    const auto length = static_cast<jsize>(std::strlen(text.c_str()));
    jbyteArray bytes = JavaBinding::clearException(env, "String.<init>") || !constructor ? nullptr
                                                                                          : env->NewByteArray(length);
    jstring made = nullptr;
    if (!JavaBinding::clearException(env, "NewByteArray") && bytes) {
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        if (!JavaBinding::clearException(env, "SetByteArrayRegion")) {
            made = static_cast<jstring>(env->NewObject(stringClass, constructor, bytes));
            if (JavaBinding::clearException(env, "new String")) made = nullptr;
        }
        env->DeleteLocalRef(bytes);
    }
    env->DeleteLocalRef(stringClass);
    return made;
}
