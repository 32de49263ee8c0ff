#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

namespace android {

class JavaVirtualMachine;

// The app's Java object (com.icetreats.standin.StandInApp) as the glue and the tests reach it:
// it loads the game library into the VM, makes the service objects that bind the game's bridges,
// sets how its ads answer and runs the Java events that are due. Every call is made on the
// engine's thread; a call that fails says so and leaves no Java exception pending.
class StandInApp {
public:
    // Makes the app object, which loads the game library (the one this process already runs).
    // Null, with `problem` saying why, when the class or the library cannot be loaded.
    static std::unique_ptr<StandInApp> create(JavaVirtualMachine& vm, std::string& problem);
    ~StandInApp();
    StandInApp(const StandInApp&) = delete;
    StandInApp& operator=(const StandInApp&) = delete;

    // The app object, a global reference the app keeps: what the start entry is handed.
    jobject getObject() const { return _object; }

    // Makes every service object and calls its nativeInit, the ad objects first.
    bool createServices();
    // A service object by name ("banner", "interstitial", ... see StandInApp.java) as a new
    // local reference of the calling thread, or null.
    jobject getService(const std::string& name) const;
    // How the full-screen ad of that kind answers its next shows: "ready" (staying `seconds`),
    // "none", "late" (loading `seconds` after a show) or "fail". False for an unknown kind or answer.
    bool answer(const std::string& kind, const std::string& answer, double seconds);
    // Runs the Java events due at the glue's clock.
    bool runEvents(double clockSeconds);
    // The external storage path the app's system functions report; empty reports none (null).
    // False before createServices.
    bool setStoragePath(const std::string& path);
    // How the player answers the game's next permission requests: "grant" (the start's answer),
    // "refuse" or "none" (never). False before createServices or for another answer.
    bool answerPermissions(const std::string& answer);

    // Calls a method of a service object that returns nothing, with the arguments of its JNI
    // signature (for example "(Ljava/lang/String;)V" and a jstring). False when it is missing or throws.
    bool callService(const std::string& name, const char* method, const char* signature, ...) const;

    // The calls the game made into the Java side ("Class.method(args) on thread"), oldest first,
    // and forgetting them.
    std::vector<std::string> journal() const;
    void clearJournal() const;

private:
    StandInApp(JavaVirtualMachine& vm, jclass appClass, jobject object);
    JNIEnv* env() const;
    // Calls a method of the app object that takes one string (null for an empty `text` when
    // `emptyIsNull`) and returns a boolean; false when it is missing, throws or says false.
    bool callWithText(const char* method, const std::string& text, bool emptyIsNull);

    JavaVirtualMachine& _vm;
    jclass _class;
    jobject _object;
    jclass _journalClass = nullptr;
};

}  // namespace android
