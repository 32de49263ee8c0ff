#include "engine/jni/JavaStaticMethod.h"

#include "engine/base/Log.h"
#include "engine/jni/JavaContext.h"

namespace engine {

namespace {

// A failed FindClass or GetStaticMethodID leaves its error pending: it must not reach Java.
bool clearPending(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

bool JavaStaticMethod::lookUp(JavaStaticMethod& method, const char* className, const char* methodName,
                              const char* signature) {
    method = JavaStaticMethod{};
    JNIEnv* env = JavaContext::getEnv();
    if (!env) {
        logWithPriority(LogPriority::Error, kEngineLogTag, "Java: no Java VM to find %s.%s", className, methodName);
        return false;
    }
    jclass javaClass = env->FindClass(className);
    if (clearPending(env) || !javaClass) {
        logWithPriority(LogPriority::Error, kEngineLogTag, "Java: class %s not found", className);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(javaClass, methodName, signature);
    if (clearPending(env) || !id) {
        logWithPriority(LogPriority::Error, kEngineLogTag, "Java: static method %s.%s%s not found", className, methodName,
                        signature);
        env->DeleteLocalRef(javaClass);
        return false;
    }
    method.env = env;
    method.classRef = javaClass;
    method.methodId = id;
    return true;
}

}  // namespace engine
