#pragma once

#include <jni.h>

// Keeps the process's Java VM for the bridges to the app's Java side, and gives each calling
// thread its JNI environment. The VM is stored by the first ad or analytics bridge that the Java
// side sets up; until then every call into Java is skipped.
class JNIHelper {
public:
    // The one helper, made on first use and never deleted.
    static JNIHelper* getInstance();

    // Forgets the stored VM.
    virtual ~JNIHelper();
    // Stores `env`'s VM; logs "get JavaVM Failed!" when the environment gives none.
    virtual void init(JNIEnv* env);

    // The calling thread's environment: the thread is attached under the name "NativeThread" on
    // every call (an attached thread just gets its own back) and never detached. Null while no VM
    // is stored or when the attach fails.
    JNIEnv* getJNIEnv();

    // A new global reference to a non-null `local`, which is then released; null for null.
    jobject makeGlobalRef(JNIEnv* env, jobject local);
    // The same with the calling thread's environment; nothing (null) while no VM is stored.
    jobject makeGlobalRef(jobject local);
    // Releases a non-null global reference; null is ignored.
    void deleteGlobalRef(JNIEnv* env, jobject global);
    // The same with the calling thread's environment; nothing while no VM is stored.
    void deleteGlobalRef(jobject global);

    // The stored VM, or null.
    static JavaVM* getJavaVM() { return s_javaVM; }

protected:
    JNIHelper() = default;

private:
    static JavaVM* s_javaVM;
};
