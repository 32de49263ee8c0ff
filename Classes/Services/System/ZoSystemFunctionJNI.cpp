#include "Services/System/ZoSystemFunctionJNI.h"

ZoSystemFunctionJNI* ZoSystemFunctionJNI::m_pInstance = nullptr;

ZoSystemFunctionJNI* ZoSystemFunctionJNI::getInstance() {
    if (!m_pInstance) m_pInstance = new ZoSystemFunctionJNI();
    return m_pInstance;
}

bool ZoSystemFunctionJNI::init(JNIEnv* env, jobject thiz) {
    return _java.bind(env, thiz, "initial JNI ZoSystemFunction class Failed!",
                      "Cache JNI ZoSystemFunction jobject Java Failed!");
}

void ZoSystemFunctionJNI::destroy(JNIEnv* env) {
    if (!m_pInstance) return;
    m_pInstance->_java.release(env);
    delete m_pInstance;
    m_pInstance = nullptr;
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_jni_ZoSystemFunction_nativeInit(JNIEnv* env, jobject thiz) {
    ZoSystemFunctionJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_jni_ZoSystemFunction_nativeDestroy(JNIEnv* env, jobject) {
    ZoSystemFunctionJNI::destroy(env);
}

}  // extern "C"
