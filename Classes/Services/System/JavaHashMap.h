#pragma once

#include <jni.h>

#include <map>
#include <string>

// Builds the java.util.HashMap of strings that a call into Java takes as its parameter map. Every
// local reference made on the way (the classes, each key and value) is deleted again; any Java
// exception is cleared and logged, and gives null.
class JavaHashMap {
public:
    // How the texts become Java strings.
    enum class Strings {
        // NewStringUTF: the texts as modified UTF-8.
        ModifiedUtf8,
        // new String(byte[]): each text's bytes up to its first zero byte, decoded by the VM's
        // default charset.
        Bytes,
    };

    JavaHashMap() = delete;

    // A new HashMap (a local reference the caller deletes) holding every pair of `entries`, put in
    // key order; empty for null. Null when any step fails.
    static jobject create(JNIEnv* env, const std::map<std::string, std::string>* entries, Strings strings);
    // A Java string of `text`'s bytes up to its first zero byte, made with new String(byte[]) (a
    // local reference the caller deletes); null when a step fails.
    static jstring newStringFromBytes(JNIEnv* env, const std::string& text);
};
