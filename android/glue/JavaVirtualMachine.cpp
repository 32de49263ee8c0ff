#include "android/JavaVirtualMachine.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <utility>

#include "android/NativeStart.h"

namespace android {

namespace {

std::mutex s_outputMutex;
std::string s_output;
JavaVirtualMachine* s_instance = nullptr;

std::string& classPath() {
    static std::string path = ICETREATS_JAVA_CLASS_PATH;
    return path;
}

// The VM prints through this hook instead of to the terminal, from any of its threads.
jint JNICALL captureOutput(FILE* /*stream*/, const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) return 0;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
    // A fatal error ends the process before anyone reads the output: it is said at once.
    if (text.find("FATAL ERROR") != std::string::npos) std::fputs(text.c_str(), stderr);
    const std::lock_guard<std::mutex> lock(s_outputMutex);
    s_output += text;
    return length;
}

// The folder of the game library this process runs: the VM loads the game from that very file.
std::string gameLibraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&iceTreatsNativeStart), &info) == 0 || !info.dli_fname) return {};
    return std::filesystem::absolute(info.dli_fname).parent_path().string();
}

}  // namespace

JavaVirtualMachine* JavaVirtualMachine::start(std::string& problem) {
    if (s_instance) return s_instance;

    const std::string libraryFolder = gameLibraryFolder();
    if (libraryFolder.empty()) {
        problem = "cannot find the game library's folder";
        return nullptr;
    }
    std::string classPathOption = "-Djava.class.path=" + classPath();
    std::string libraryPathOption = "-Djava.library.path=" + libraryFolder;
    JavaVMOption options[] = {
        {classPathOption.data(), nullptr},
        {libraryPathOption.data(), nullptr},
        // Without it JDK 17 takes its charset from the locale: US-ASCII under LANG=C.
        {const_cast<char*>("-Dfile.encoding=UTF-8"), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // The terminal's signals stay the process's own.
        {const_cast<char*>("-Xrs"), nullptr},
        // One collector thread and a small heap: the stand-in app keeps next to nothing.
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureOutput)},
    };
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = static_cast<jint>(std::size(options));
    arguments.options = options;
    arguments.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments);
    if (result != JNI_OK) {
        problem = "the Java VM did not start (" + std::to_string(result) + ")";
        const std::string output = takeOutput();
        if (!output.empty()) problem += ": " + output;
        return nullptr;
    }
    s_instance = new JavaVirtualMachine(vm);
    return s_instance;
}

JavaVirtualMachine* JavaVirtualMachine::get() { return s_instance; }

JNIEnv* JavaVirtualMachine::getEnv() const {
    JNIEnv* env = nullptr;
    if (_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK) return nullptr;
    return env;
}

std::string JavaVirtualMachine::takeOutput() {
    const std::lock_guard<std::mutex> lock(s_outputMutex);
    return std::exchange(s_output, {});
}

std::vector<std::string> JavaVirtualMachine::findJniProblems(const std::string& output) {
    static const char* const kMarks[] = {"WARNING in native method", "JNI local refs", "FATAL ERROR"};
    std::vector<std::string> problems;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        for (const char* mark : kMarks) {
            if (line.find(mark) != std::string::npos) {
                problems.push_back(line);
                break;
            }
        }
    }
    return problems;
}

void JavaVirtualMachine::setClassPath(std::string path) { classPath() = std::move(path); }

}  // namespace android
