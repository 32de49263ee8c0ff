/*
 * Drives the Java app object from C++ through JNI. create() makes the object and keeps it and its
 * class by global references, which the destructor releases; the other methods fetch the
 * environment of the calling thread, look the Java method up by name and signature, and call it.
 * Java exceptions do not travel further: threw() clears what is pending, and the caller gets
 * false, null or a list without the failed lines. createServices() comes after the native start,
 * and the frame loop then calls runEvents().
 */
#include "android/StandInApp.h"

#include <cstdarg>

#include "android/JavaLocalFrame.h"
#include "android/JavaVirtualMachine.h"

namespace android {

namespace {

constexpr const char* kAppClass = "com/icetreats/standin/StandInApp";
constexpr const char* kJournalClass = "com/icetreats/standin/CallJournal";

// Clears a pending Java exception; true when there was one, with its text in `problem`.
bool threw(JNIEnv* env, std::string* problem = nullptr) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before anything else: FindClass and the calls below must not run with an exception
    // pending.
    env->ExceptionClear();
    if (problem && thrown) {
        jclass throwable = env->FindClass("java/lang/Throwable");
        jmethodID toString = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
        auto text = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
        // toString can throw as well; the problem text then stays as it was.
        if (env->ExceptionCheck()) env->ExceptionClear();
        if (text) {
            const char* chars = env->GetStringUTFChars(text, nullptr);
            if (chars) {
                *problem = chars;
                env->ReleaseStringUTFChars(text, chars);
            }
            env->DeleteLocalRef(text);
        }
        if (throwable) env->DeleteLocalRef(throwable);
    }
    if (thrown) env->DeleteLocalRef(thrown);
    return true;
}

}  // namespace

std::unique_ptr<StandInApp> StandInApp::create(JavaVirtualMachine& vm, std::string& problem) {
    JNIEnv* env = vm.getEnv();
    if (!env) {
        problem = "the Java VM does not know this thread";
        return nullptr;
    }
    JavaLocalFrame frame(env);
    jclass appClass = env->FindClass(kAppClass);
    // threw comes first in this test so that it runs even when the class is null: a failed lookup
    // leaves an exception that has to be cleared.
    if (threw(env, &problem) || !appClass) {
        problem = "cannot load the stand-in app: " + problem;
        return nullptr;
    }
    jmethodID constructor = env->GetMethodID(appClass, "<init>", "()V");
    jobject object = constructor ? env->NewObject(appClass, constructor) : nullptr;
    if (threw(env, &problem) || !object) {
        problem = "cannot make the stand-in app: " + problem;
        return nullptr;
    }
    // Local references end with the frame and belong to this thread; the new object needs ones
    // that last.
    auto globalClass = static_cast<jclass>(env->NewGlobalRef(appClass));
    jobject globalObject = env->NewGlobalRef(object);
    return std::unique_ptr<StandInApp>(new StandInApp(vm, globalClass, globalObject));
}

StandInApp::StandInApp(JavaVirtualMachine& vm, jclass appClass, jobject object)
    : _vm(vm), _class(appClass), _object(object) {
    JNIEnv* e = env();
    if (!e) return;
    JavaLocalFrame frame(e);
    jclass journal = e->FindClass(kJournalClass);
    // A missing journal class is no failure: journal() then gives an empty list and clearJournal()
    // does nothing.
    if (!threw(e) && journal) _journalClass = static_cast<jclass>(e->NewGlobalRef(journal));
}

StandInApp::~StandInApp() {
    // Global references are released through an environment, so destroy the object on a thread the
    // VM knows.
    if (JNIEnv* e = env()) {
        e->DeleteGlobalRef(_object);
        e->DeleteGlobalRef(_class);
        if (_journalClass) e->DeleteGlobalRef(_journalClass);
    }
}

// Asked for on every use and not stored, because a JNIEnv is valid only on its own thread.
JNIEnv* StandInApp::env() const { return _vm.getEnv(); }

bool StandInApp::createServices() {
    JNIEnv* e = env();
    if (!e) return false;
    JavaLocalFrame frame(e);
    jmethodID method = e->GetMethodID(_class, "createServices", "()V");
    if (threw(e) || !method) return false;
    e->CallVoidMethod(_object, method);
    return !threw(e);
}

jobject StandInApp::getService(const std::string& name) const {
    JNIEnv* e = env();
    // The frame is pushed by hand because one reference must survive it. After this line no path
    // returns early, so the frame is popped exactly once.
    if (!e || e->PushLocalFrame(16) != JNI_OK) return nullptr;
    jobject service = nullptr;
    jmethodID method = e->GetMethodID(_class, "service", "(Ljava/lang/String;)Ljava/lang/Object;");
    jstring javaName = threw(e) || !method ? nullptr : e->NewStringUTF(name.c_str());
    if (javaName && !threw(e)) {
        service = e->CallObjectMethod(_object, method, javaName);
        if (threw(e)) service = nullptr;
    }
    // The service outlives the frame as the caller's local reference.
    return e->PopLocalFrame(service);
}

bool StandInApp::answer(const std::string& kind, const std::string& answer, double seconds) {
    JNIEnv* e = env();
    if (!e) return false;
    JavaLocalFrame frame(e);
    jmethodID method = e->GetMethodID(_class, "answer", "(Ljava/lang/String;Ljava/lang/String;D)Z");
    if (threw(e) || !method) return false;
    jstring javaKind = e->NewStringUTF(kind.c_str());
    if (threw(e)) return false;
    jstring javaAnswer = e->NewStringUTF(answer.c_str());
    if (threw(e)) return false;
    const jboolean taken = e->CallBooleanMethod(_object, method, javaKind, javaAnswer, static_cast<jdouble>(seconds));
    // The exception check goes first: after a throw the returned value means nothing.
    return !threw(e) && taken == JNI_TRUE;
}

bool StandInApp::setStoragePath(const std::string& path) { return callWithText("storagePath", path, true); }

bool StandInApp::answerPermissions(const std::string& answer) {
    return callWithText("permissionAnswer", answer, false);
}

bool StandInApp::callWithText(const char* method, const std::string& text, bool emptyIsNull) {
    JNIEnv* e = env();
    if (!e) return false;
    JavaLocalFrame frame(e);
    jmethodID id = e->GetMethodID(_class, method, "(Ljava/lang/String;)Z");
    if (threw(e) || !id) return false;
    jstring javaText = nullptr;
    // An empty storage path reaches Java as null, while an empty permission answer reaches it as
    // an empty string.
    if (!text.empty() || !emptyIsNull) {
        javaText = e->NewStringUTF(text.c_str());
        if (threw(e)) return false;
    }
    const jboolean taken = e->CallBooleanMethod(_object, id, javaText);
    return !threw(e) && taken == JNI_TRUE;
}

// PlatformGlue calls this once per frame, before the scene tick. An exception from an event is
// cleared here, so it cannot upset the JNI calls that follow.
bool StandInApp::runEvents(double clockSeconds) {
    JNIEnv* e = env();
    if (!e) return false;
    JavaLocalFrame frame(e);
    jmethodID method = e->GetStaticMethodID(_class, "runEvents", "(D)V");
    if (threw(e) || !method) return false;
    e->CallStaticVoidMethod(_class, method, static_cast<jdouble>(clockSeconds));
    return !threw(e);
}

// The signature must describe a void method and match the extra arguments in number, order and
// type, since varargs carry no types to check: (Ljava/lang/String;D)V takes a jstring, then a
// jdouble.
bool StandInApp::callService(const std::string& name, const char* method, const char* signature, ...) const {
    JNIEnv* e = env();
    if (!e) return false;
    JavaLocalFrame frame(e);
    jobject service = getService(name);
    if (!service) return false;
    jclass serviceClass = e->GetObjectClass(service);
    jmethodID id = e->GetMethodID(serviceClass, method, signature);
    if (threw(e) || !id) return false;
    va_list args;
    va_start(args, signature);
    e->CallVoidMethodV(service, id, args);
    va_end(args);
    return !threw(e);
}

std::vector<std::string> StandInApp::journal() const {
    std::vector<std::string> lines;
    JNIEnv* e = env();
    if (!e || !_journalClass) return lines;
    JavaLocalFrame frame(e);
    jmethodID method = e->GetStaticMethodID(_journalClass, "lines", "()[Ljava/lang/String;");
    if (threw(e) || !method) return lines;
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(_journalClass, method));
    if (threw(e) || !array) return lines;
    const jsize count = e->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        auto line = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        if (threw(e) || !line) continue;
        const char* chars = e->GetStringUTFChars(line, nullptr);
        if (!threw(e) && chars) {
            lines.emplace_back(chars);
            e->ReleaseStringUTFChars(line, chars);
        }
        // Without this each line's reference would last until the frame ends: 1000 lines would
        // hold 1000 of them.
        e->DeleteLocalRef(line);
    }
    return lines;
}

void StandInApp::clearJournal() const {
    JNIEnv* e = env();
    if (!e || !_journalClass) return;
    JavaLocalFrame frame(e);
    jmethodID method = e->GetStaticMethodID(_journalClass, "clear", "()V");
    if (threw(e) || !method) return;
    e->CallStaticVoidMethod(_journalClass, method);
    // Called for its clearing alone; the method has no result to pass on.
    threw(e);
}

}  // namespace android
