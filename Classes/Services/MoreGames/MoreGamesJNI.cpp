/*
 * Calls the Java more-games page through cached method ids and turns its answers into C++ strings.
 * The Java side's nativeInit has to come first: it binds the object and fills the ids, and each
 * later call tests its own id before it goes out through the shared JavaBinding. A path that comes
 * back is copied into a std::string, its local reference is deleted, and the text is logged.
 * Events run the other way, from nativeMoreGamesIconDownloaded through the bridge to whatever
 * callback and delegate TavoMoreGameManager holds at that moment.
 */
#include "Services/MoreGames/MoreGamesJNI.h"

#include "Services/MoreGames/TavoMoreGameManager.h"
#include "Services/System/JavaHashMap.h"
#include "android/log.h"

namespace {

constexpr const char* kLogTag = "from jni";
// The JNI signature of a method without arguments that returns a String; the four path lookups in
// init share it.
constexpr const char* kPathGetter = "()Ljava/lang/String;";

// The path is an argument of the format and not the format itself, so a percent sign in it is
// printed as it stands.
void logPath(const std::string& path) { __android_log_print(ANDROID_LOG_ERROR, kLogTag, "----+++---%s", path.c_str()); }

// The texts of a java.util.ArrayList of strings, in its order, up to its first null element.
std::vector<std::string> textsOf(JNIEnv* env, jobject list) {
    std::vector<std::string> texts;
    jclass listClass = env->FindClass("java/util/ArrayList");
    // JNI lookups must not run while an exception is pending, so each step clears it before the
    // next. A failure here gives an empty list.
    if (JavaBinding::clearException(env, "FindClass java/util/ArrayList") || !listClass) return texts;
    jmethodID get = env->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;");
    // After a failed lookup of get, size isn't looked up at all; its null id then skips the block
    // below, and control still reaches the release of the class reference.
    jmethodID size = JavaBinding::clearException(env, "ArrayList.get lookup") ? nullptr
                                                                                : env->GetMethodID(listClass, "size", "()I");
    if (!JavaBinding::clearException(env, "ArrayList.size lookup") && get && size) {
        const jint count = env->CallIntMethod(list, size);
        // The count means nothing when size() threw, so this flag keeps the loop from starting.
        const bool counted = !JavaBinding::clearException(env, "ArrayList.size");
        for (jint i = 0; counted && i < count; ++i) {
            auto element = static_cast<jstring>(env->CallObjectMethod(list, get, i));
            // Ends the loop but keeps what was read before: a list of "a", "b", null, "c" gives
            // "a" and "b".
            if (JavaBinding::clearException(env, "ArrayList.get") || !element) break;
            // takeText also deletes the element's local reference, so a long list doesn't pile up
            // one reference per entry.
            texts.push_back(JavaBinding::takeText(env, element));
            logPath(texts.back());
        }
    }
    env->DeleteLocalRef(listClass);
    return texts;
}

}  // namespace

MoreGamesJNI* MoreGamesJNI::s_instance = nullptr;

MoreGamesJNI* MoreGamesJNI::getInstance() {
    if (!s_instance) s_instance = new MoreGamesJNI();
    return s_instance;
}

bool MoreGamesJNI::init(JNIEnv* env, jobject thiz) {
    // The ids are cleared before anything else because the chain below may stop halfway. An id
    // left from an earlier set-up would still pass the null tests of the calls.
    _show = _init = _refreshIcons = _getIconsPath = _getDefaultAppIconPath = _getSmallButtonImagePath = nullptr;
    _getButtonImagePath = _getFirstAppIconPath = nullptr;
    // Binding comes first since the lookups need the class. The chain stops at its first failure
    // and undoes nothing: if getIconsPath is missing, init, refreshIcons and show stay usable,
    // while getIconsPath and the four path getters keep null ids.
    return _java.bind(env, thiz, "get MoreGamesJni class Failed!", "Cache Java Obj Failed!") &&
           _java.lookUp(env, _init, "init", "()V", "get Method init Failed!") &&
           _java.lookUp(env, _refreshIcons, "refreshIcons", "()V", "get Method refreshIcons Failed!") &&
           _java.lookUp(env, _show, "show", "(ILjava/util/HashMap;)V", "get Method show Failed!") &&
           _java.lookUp(env, _getIconsPath, "getIconsPath", "()Ljava/util/ArrayList;", "get Method getIconsPath Failed!") &&
           _java.lookUp(env, _getButtonImagePath, "getButtonImagePath", kPathGetter,
                        "get Method getButtonImagePath Failed!") &&
           _java.lookUp(env, _getDefaultAppIconPath, "getDefaultAppIconPath", kPathGetter,
                        "get Method getDefaultAppIconPath Failed!") &&
           _java.lookUp(env, _getFirstAppIconPath, "getFirstAppIconPath", kPathGetter,
                        "get Method getFirstAppIconPath Failed!") &&
           _java.lookUp(env, _getSmallButtonImagePath, "getSmallButtonImagePath", kPathGetter,
                        "get Method getSmallButtonImagePath Failed!");
}

void MoreGamesJNI::show(int type, const std::map<std::string, std::string>* params) {
    if (!_show) return JavaBinding::logError("MoreGamesJNI::show() failed!");
    // The environment is fetched before the call because the map argument has to be built with it.
    // Without the Java object or a stored VM it is null, and the page isn't opened.
    JNIEnv* env = _java.callEnv(_show);
    if (!env) return;
    jobject map = JavaHashMap::create(env, params, JavaHashMap::Strings::ModifiedUtf8);
    // Without a map the Java show isn't called, so the page stays closed.
    if (!map) return;
    _java.callVoid(_show, "show", static_cast<jint>(type), map);
    // A native thread that was attached has no Java caller whose return would free local
    // references, so the map is deleted by hand.
    env->DeleteLocalRef(map);
}

void MoreGamesJNI::initMoreGame() {
    // callVoid skips a null id without a word; this test is what puts a line in the log.
    if (!_init) return JavaBinding::logError("MoreGamesJNI::init failed!");
    _java.callVoid(_init, "init");
}

void MoreGamesJNI::refresh() {
    if (!_refreshIcons) return JavaBinding::logError("MoreGamesJNI::refresh() failed!");
    _java.callVoid(_refreshIcons, "refreshIcons");
}

std::vector<std::string> MoreGamesJNI::getIconsPath() {
    if (!_getIconsPath) {
        JavaBinding::logError("MoreGamesJNI::getIconsPath() failed!");
        return {};
    }
    // callObject fetches an environment of its own; this one is needed to read the list and to
    // delete its reference.
    JNIEnv* env = _java.callEnv(_getIconsPath);
    if (!env) return {};
    jobject list = _java.callObject(_getIconsPath, "getIconsPath");
    if (!list) return {};
    std::vector<std::string> paths = textsOf(env, list);
    env->DeleteLocalRef(list);
    return paths;
}

// Shared by the four path getters, which differ in their id and log lines. `missingLine` is logged
// when the id was not found; with an id but no environment the result is empty and nothing is
// logged here.
std::string MoreGamesJNI::callPathGetter(jmethodID id, const char* method, const char* missingLine,
                                         const char* nullLine) const {
    if (!id) {
        JavaBinding::logError(missingLine);
        return {};
    }
    JNIEnv* env = _java.callEnv(id);
    if (!env) return {};
    auto path = static_cast<jstring>(_java.callObject(id, method));
    // callObject gives null both when Java returned null and when it threw, so `nullLine` is
    // logged in either case.
    if (!path) {
        JavaBinding::logError(nullLine);
        return {};
    }
    std::string text = JavaBinding::takeText(env, path);
    logPath(text);
    return text;
}

std::string MoreGamesJNI::getDefaultAppIconPath() {
    return callPathGetter(_getDefaultAppIconPath, "getDefaultAppIconPath", "get Method getDefaultAppIconPath Failed!",
                          "Method getDefaultAppIconPath return NULL!");
}

std::string MoreGamesJNI::getFirstAppIconPath() {
    return callPathGetter(_getFirstAppIconPath, "getFirstAppIconPath", "get getFirstAppIconPath Failed!",
                          "Method getFirstAppIconPath return NULL!");
}

std::string MoreGamesJNI::getSmallButtonImagePath() {
    return callPathGetter(_getSmallButtonImagePath, "getSmallButtonImagePath",
                          "get Method getSmallButtonImagePath Failed!", "Method getSmallButtonImagePath return NULL!");
}

std::string MoreGamesJNI::getButtonImagePath() {
    return callPathGetter(_getButtonImagePath, "getButtonImagePath", "get Method getButtonImagePath Failed!",
                          "Method getButtonImagePath return NULL!");
}

void MoreGamesJNI::onDownloadImagesFinished() {
    JavaBinding::logError("----------->MoreGamesJNI::onDownloadImagesFinished()");
    TavoMoreGameManager* manager = TavoMoreGameManager::getInstance();
    if (manager->downloadImagesFinishedCallback) {
        JavaBinding::logError("----------->MoreGamesJNI::downloadImagesFinished is not null");
        // A copy: the callback may replace itself while it runs.
        const std::function<void()> callback = manager->downloadImagesFinishedCallback;
        callback();
    }
    // Read after the callback has run, so a delegate that the callback sets or clears already
    // counts for this same event.
    if (manager->delegate) {
        JavaBinding::logError("----------->MoreGamesJNI:delegate is not null");
        manager->delegate->downloadImagesFinished();
    }
}

extern "C" {

// The result of init is dropped: a failed set-up shows in the log and in the ids left null, and
// Java isn't told.
JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeInit(JNIEnv* env, jobject thiz) {
    MoreGamesJNI::getInstance()->init(env, thiz);
}

// The callback and the delegate run on the thread from which Java calls this, before the call
// returns to Java.
JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeMoreGamesIconDownloaded(JNIEnv*, jobject) {
    MoreGamesJNI::getInstance()->onDownloadImagesFinished();
}

}  // extern "C"
