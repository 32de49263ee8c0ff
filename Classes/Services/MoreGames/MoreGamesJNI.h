#pragma once

#include <jni.h>

#include <map>
#include <string>
#include <vector>

#include "Services/System/JavaBinding.h"

// The bridge to the app's more-games page (com/common/android/moregame/MoreGamesJni): opens it,
// starts and refreshes its icon download, reads its icon and button paths, and passes the "icons
// downloaded" event on to TavoMoreGameManager. Each call tests only its own method's id: without
// it (no Java object, or a set-up that stopped before it) the call logs its line and gives its
// empty value.
class MoreGamesJNI {
public:
    // The one bridge, made on first use and never deleted.
    static MoreGamesJNI* getInstance();

    // The set-up the Java side's nativeInit runs: lets go of a former object, caches the class and
    // the object, and looks up init, refreshIcons, show, getIconsPath, getButtonImagePath,
    // getDefaultAppIconPath, getFirstAppIconPath and getSmallButtonImagePath in that order. False
    // at the first failure, which is logged. Stores no VM: an ad or analytics bridge does.
    bool init(JNIEnv* env, jobject thiz);

    // Opens the page with the animation code `type` and the parameters as a java.util.HashMap of
    // strings, put in key order; no parameters give an empty map.
    void show(int type, const std::map<std::string, std::string>* params);
    // Starts the page's icon download (the Java init).
    void initMoreGame();
    // Downloads the icons again (refreshIcons).
    void refresh();
    // The paths of the downloaded icons in the Java list's order, up to its first null element.
    std::vector<std::string> getIconsPath();
    std::string getDefaultAppIconPath();
    std::string getFirstAppIconPath();
    std::string getSmallButtonImagePath();
    std::string getButtonImagePath();

    // The Java side's event: the icons have arrived. Goes to the manager's callback, then to its
    // delegate, each when set.
    void onDownloadImagesFinished();

private:
    MoreGamesJNI() = default;

    // A getter of one path: its text (logged), or "" with `nullLine` logged when Java gives null.
    std::string callPathGetter(jmethodID id, const char* method, const char* missingLine, const char* nullLine) const;

    static MoreGamesJNI* s_instance;

    JavaBinding _java;
    jmethodID _show = nullptr;
    jmethodID _init = nullptr;
    jmethodID _refreshIcons = nullptr;
    jmethodID _getIconsPath = nullptr;
    jmethodID _getDefaultAppIconPath = nullptr;
    jmethodID _getSmallButtonImagePath = nullptr;
    jmethodID _getButtonImagePath = nullptr;
    jmethodID _getFirstAppIconPath = nullptr;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeMoreGamesIconDownloaded(JNIEnv* env,
                                                                                                  jobject thiz);
}
