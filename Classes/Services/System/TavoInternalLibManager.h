#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
}  // namespace engine

// The game's side of the device services the app's Java side offers: the external storage path,
// short toasts, the gallery refresh, the e-mail share, the rating page, the more-games page, an
// alert, the network and tablet tests, the screen density and the asset list. Each call goes to
// SystemFunctionJNI (the more-games page to MoreGamesJNI, the news pop-up to NoticeBlipJNI) and
// gives what it gives; without the Java side the path is "", the three tests true, the density 0.
class TavoInternalLibManager {
public:
    // The one manager, made on first use and never deleted.
    static TavoInternalLibManager* getInstance();

    virtual void popAlertDialog(const char* message);
    virtual bool checkNetworkAvailable();
    virtual bool isTablet();
    // Saves `image` as a JPEG without alpha in the folder `folder` of the external storage, named
    // after the local time ("2024-01-03 02:05:09.jpg"), then calls `done` (when set) with whether
    // it was written; a written picture is handed to the gallery.
    virtual void saveToAlbum(engine::Image* image, const std::function<void(bool)>& done, const std::string& folder);
    virtual void rateUs();
    virtual void sendEmail(const char* subject, const char* message);
    // Hands the e-mail share the subject, the message and the picture at `filePath`.
    virtual void sendEmailAndFilePic(const char* subject, const char* message, const char* filePath);
    virtual void endSession();
    virtual bool hasRated();

    // Opens the more-games page with the default animation and no parameters.
    void showMoreGames();
    // Shows the studio's news pop-up.
    void doNoticeBurst();
    // Hands a new picture file to the gallery.
    void refreshDCIM(const std::string& filePath);
    // The external storage path, "" without the Java side (or when it has none).
    std::string getSDCardPath();
    void makeToast(const char* text);
    int listAssetFiles(const std::string& path);
    float densityScale();
    // Makes one folder (Utils::createDirectory): true when it was made or is there already.
    bool createDirectory(const char* path);

protected:
    TavoInternalLibManager() = default;
    ~TavoInternalLibManager() = default;
};
