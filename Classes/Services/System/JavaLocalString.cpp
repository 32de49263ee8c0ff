#include "Services/System/JavaLocalString.h"

#include "Services/System/JavaBinding.h"

JavaLocalString::JavaLocalString(JNIEnv* env, const char* text) : _env(env) {
    if (!_env) return;
    _string = _env->NewStringUTF(text ? text : "");
    if (JavaBinding::clearException(_env, "NewStringUTF")) _string = nullptr;
}

JavaLocalString::~JavaLocalString() {
    if (_env && _string) _env->DeleteLocalRef(_string);
}
