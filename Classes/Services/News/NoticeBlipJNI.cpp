/*
 * Binds the Java news pop-up object on nativeInit and drops it, together with the bridge itself,
 * on nativeDestroy. A later getInstance makes a new, unbound bridge, so a pointer to the old one
 * must not be kept.
 */
#include "Services/News/NoticeBlipJNI.h"

NoticeBlipJNI* NoticeBlipJNI::m_pInstance = nullptr;

NoticeBlipJNI* NoticeBlipJNI::getInstance() {
    if (!m_pInstance) m_pInstance = new NoticeBlipJNI();
    return m_pInstance;
}

bool NoticeBlipJNI::init(JNIEnv* env, jobject thiz) {
    // Cleared first so that a failed bind can't leave an id of the former class behind.
    _doNoticeBurstAlways = nullptr;
    return _java.bind(env, thiz, "initial JNI NoticeBurst class Failed!", "Cache JNI NoticeBurst jobject Java Failed!") &&
           _java.lookUp(env, _doNoticeBurstAlways, "doNoticeBurst_always", "()V",
                        "JNI get Java method doNoticeBurst_always Failed!");
}

void NoticeBlipJNI::destroy(JNIEnv* env) {
    if (!m_pInstance) return;
    // Deleting the bridge doesn't free the global references it holds, so they are released before
    // it.
    m_pInstance->_java.release(env);
    delete m_pInstance;
    m_pInstance = nullptr;
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_noticeburst_NoticeBurst_nativeInit(JNIEnv* env, jobject thiz) {
    NoticeBlipJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_noticeburst_NoticeBurst_nativeDestroy(JNIEnv* env, jobject) {
    NoticeBlipJNI::destroy(env);
}

}  // extern "C"
