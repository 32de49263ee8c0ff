#pragma once

#include <jni.h>

namespace android {

// A frame for the local references that native code makes on the engine's thread, which never
// returns to Java and so never frees them by itself: they all go when the frame ends.
class JavaLocalFrame {
public:
    // A frame with room for `capacity` references; ok() says whether the VM made it.
    explicit JavaLocalFrame(JNIEnv* env, jint capacity = 16) : _env(env) {
        _pushed = _env && _env->PushLocalFrame(capacity) == JNI_OK;
    }
    ~JavaLocalFrame() {
        if (_pushed) _env->PopLocalFrame(nullptr);
    }
    JavaLocalFrame(const JavaLocalFrame&) = delete;
    JavaLocalFrame& operator=(const JavaLocalFrame&) = delete;

    bool ok() const { return _pushed; }

private:
    JNIEnv* _env;
    bool _pushed = false;
};

}  // namespace android
