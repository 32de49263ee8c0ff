#pragma once

#include <jni.h>

#include <string>

// A Java string made from a text for one call into Java, and deleted when it goes: the engine's
// thread never returns to Java, so nothing else would ever free it.
class JavaLocalString {
public:
    // The text as a Java string (NewStringUTF); a null text counts as empty. A failure to make it
    // is cleared and logged, and leaves get() null.
    JavaLocalString(JNIEnv* env, const char* text);
    JavaLocalString(JNIEnv* env, const std::string& text) : JavaLocalString(env, text.c_str()) {}
    ~JavaLocalString();
    JavaLocalString(const JavaLocalString&) = delete;
    JavaLocalString& operator=(const JavaLocalString&) = delete;

    jstring get() const { return _string; }

private:
    JNIEnv* _env;
    jstring _string = nullptr;
};
