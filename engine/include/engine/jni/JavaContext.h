#pragma once

#include <jni.h>

namespace engine {

// The app's Java VM as the engine reaches it, for the engine's own calls into the app's Java side
// (JavaStaticMethod). The game library's JNI_OnLoad hands it over when the Java side loads the
// library; a host that starts a VM of its own (a test harness) may hand it over itself. Nothing
// here is reset with the engine: a process has one VM for its whole life.
class JavaContext {
public:
    // Keeps `vm` for the engine's Java calls; null forgets it. None at the start of the process.
    static void setJavaVM(JavaVM* vm);
    // The VM handed over, or null.
    static JavaVM* getJavaVM();
    // The calling thread's JNI environment: the thread is attached to the VM when it is not yet
    // (and stays attached). Null without a VM or when the attach fails.
    static JNIEnv* getEnv();
};

}  // namespace engine
