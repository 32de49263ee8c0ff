#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace android {

// The process's one Java VM, the app's Java side: JDK 17 with the stand-in app's classes, the game
// library's folder as its library path, checked JNI and UTF-8 as the default charset. It is
// started on the engine's thread and never destroyed (a VM does not come down while a thread it
// attached is left attached, and the game's bridges never detach theirs).
class JavaVirtualMachine {
public:
    // Starts the VM on the calling thread, which stays attached as "main"; later calls return the
    // same VM. Null, with `problem` saying why, when it cannot start.
    static JavaVirtualMachine* start(std::string& problem);
    // The started VM, or null before start.
    static JavaVirtualMachine* get();

    JavaVM* getVM() const { return _vm; }
    // The calling thread's environment; null for a thread the VM does not know.
    JNIEnv* getEnv() const;

    // Everything the VM has printed since the last call (it prints nothing to the terminal).
    static std::string takeOutput();
    // The lines of `output` that say the native side misused JNI: checked JNI's warnings, a
    // frame's local references past their capacity, and fatal errors.
    static std::vector<std::string> findJniProblems(const std::string& output);

    // Where the stand-in app's classes are: the build's compiled classes unless set before start.
    static void setClassPath(std::string classPath);

private:
    explicit JavaVirtualMachine(JavaVM* vm) : _vm(vm) {}

    JavaVM* _vm;
};

}  // namespace android
