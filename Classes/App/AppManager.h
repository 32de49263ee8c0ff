#pragma once

#include <string>
#include <unordered_map>

namespace engine {
class Sprite;
}

// The one game-wide object. It carries the player's choices and the finished pictures of the
// treat from scene to scene, plays every sound of the game behind one sound switch, and keeps the
// ids of looping effects so that they can be resumed and stopped by file name. Nothing is saved:
// every launch starts from the defaults. Indices are 1-based and stored as given; the scenes keep
// them in range. Used on the engine's thread only.
class AppManager {
public:
    // The one object, made on the first call with the defaults and the sound switch on. It lives
    // until the process ends.
    static AppManager* getInstance();
    // Drops the object, releasing its sprites, so that the next getInstance() starts from the
    // defaults as in a fresh process; for tests.
    static void resetInstance();

    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;
    virtual ~AppManager();

    // Effects, loops and music play only while it is on. On by default; nothing in the game turns it off.
    virtual bool getIsOpenSound() const { return _isOpenSound; }
    virtual void setIsOpenSound(bool isOpenSound) { _isOpenSound = isOpenSound; }
    // The chosen ice-pop mould. The default is 5.
    virtual int getIcePopCup() const { return _icePopCup; }
    virtual void setIcePopCup(int index) { _icePopCup = index; }
    // The first chosen fruit. The default is 11.
    virtual int getIcePopFlavor1() const { return _icePopFlavor1; }
    virtual void setIcePopFlavor1(int index) { _icePopFlavor1 = index; }
    // The second chosen fruit. The default is 2.
    virtual int getIcePopFlavor2() const { return _icePopFlavor2; }
    virtual void setIcePopFlavor2(int index) { _icePopFlavor2 = index; }
    // The chosen ice-pop stick. The default is 1.
    virtual int getIcePopStickIndex() const { return _icePopStickIndex; }
    virtual void setIcePopStickIndex(int index) { _icePopStickIndex = index; }
    // The chosen wallpaper of the ice-pop flow. The default is 1.
    virtual int getIcePopWallpaperIndex() const { return _icePopWallpaperIndex; }
    virtual void setIcePopWallpaperIndex(int index) { _icePopWallpaperIndex = index; }
    // The frozen pop as it comes out of the freezer. None by default.
    virtual engine::Sprite* getIcePopSprite() const { return _icePopSprite; }
    virtual void setIcePopSprite(engine::Sprite* sprite);
    // The decorated pop to eat. None by default.
    virtual engine::Sprite* getIcePopEatSprite() const { return _icePopEatSprite; }
    virtual void setIcePopEatSprite(engine::Sprite* sprite);
    // The chosen cookie. The default is 2.
    virtual int getIceCreamCookieIndex() const { return _iceCreamCookieIndex; }
    virtual void setIceCreamCookieIndex(int index) { _iceCreamCookieIndex = index; }
    // The decorated sandwich to eat. None by default.
    virtual engine::Sprite* getIceCreamEatSprite() const { return _iceCreamEatSprite; }
    virtual void setIceCreamEatSprite(engine::Sprite* sprite);
    // The chosen wallpaper of the sandwich flow. The default is 1.
    virtual int getIceCreamWallpaperIndex() const { return _iceCreamWallpaperIndex; }
    virtual void setIceCreamWallpaperIndex(int index) { _iceCreamWallpaperIndex = index; }
    // The chosen cream. The default is 3.
    virtual int getIceCreamCreamIndex() const { return _iceCreamCreamIndex; }
    virtual void setIceCreamCreamIndex(int index) { _iceCreamCreamIndex = index; }
    // The chosen slushy cup. The default is 1.
    virtual int getSlushyCupIndex() const { return _slushyCupIndex; }
    virtual void setSlushyCupIndex(int index) { _slushyCupIndex = index; }
    // The chosen lid. The default is 1.
    virtual int getSlushyCoverIndex() const { return _slushyCoverIndex; }
    virtual void setSlushyCoverIndex(int index) { _slushyCoverIndex = index; }
    // The filled slush. None by default.
    virtual engine::Sprite* getSlushySprite() const { return _slushySprite; }
    virtual void setSlushySprite(engine::Sprite* sprite);
    // The slush to drink. None by default.
    virtual engine::Sprite* getSlushyEatSprite() const { return _slushyEatSprite; }
    virtual void setSlushyEatSprite(engine::Sprite* sprite);
    // A picture of the slushy's stickers. None by default.
    virtual engine::Sprite* getSlushyDecorationSprite() const { return _slushyDecorationSprite; }
    virtual void setSlushyDecorationSprite(engine::Sprite* sprite);
    // The chosen wallpaper of the slushy flow. The default is 1.
    virtual int getSlushyWallpaperIndex() const { return _slushyWallpaperIndex; }
    virtual void setSlushyWallpaperIndex(int index) { _slushyWallpaperIndex = index; }
    // The chosen straw. The default is 1.
    virtual int getSlushyStrawIndex() const { return _slushyStrawIndex; }
    virtual void setSlushyStrawIndex(int index) { _slushyStrawIndex = index; }

    // A sprite setter keeps one reference to what it holds: storing the same sprite again does
    // nothing, a new one is retained and the old one released, and null releases the stored one.

    // Plays the file once as an effect (no loop, pitch 1, pan 0, gain 1) while the sound is on.
    void playEffect(const std::string& file);
    // Plays the file as looping background music while the sound is on, replacing what plays.
    void playBgm(const std::string& file);
    // While the sound is on: resumes the loop remembered under the file name, or starts the file
    // as a looping effect and remembers its id. One file never loops twice.
    void playLoopEffect(const std::string& file);
    // Pauses the remembered loop and keeps it remembered; nothing for an unknown name. Acts
    // whether the sound is on or not.
    void pauseLoopEffect(const std::string& file);
    // Stops the remembered loop and forgets it; nothing for an unknown name. Acts whether the
    // sound is on or not.
    void stopLoopEffect(const std::string& file);

    // Asks the ads manager to show the banner.
    void requestBannerAd();
    // Remembers whether the banner should show, and logs it; it shows or hides nothing.
    void setBannerAdVisible(bool visible);
    // An interstitial behind the loading layer; once the layer is done the banner flag gets back
    // the value it had at the request. Nothing while a full-screen ad shows.
    void requestFullScreenAd();
    // The same with a cross-promotion ad.
    void requestCrossPromoAd();

protected:
    AppManager() = default;

private:
    // Covers the game with the loading layer for a cross-promotion ad or an interstitial.
    void requestLoadingAd(bool crossPromo);
    // Stores `sprite` in `slot`, keeping exactly one reference to what the slot holds.
    static void storeSprite(engine::Sprite*& slot, engine::Sprite* sprite);

    static AppManager* s_instance;

    // Switched on by getInstance() right after construction.
    bool _isOpenSound = false;
    int _icePopCup = 5;
    int _icePopFlavor1 = 11;
    int _icePopFlavor2 = 2;
    int _icePopStickIndex = 1;
    int _icePopWallpaperIndex = 1;
    engine::Sprite* _icePopSprite = nullptr;
    engine::Sprite* _icePopEatSprite = nullptr;
    int _iceCreamCookieIndex = 2;
    engine::Sprite* _iceCreamEatSprite = nullptr;
    int _iceCreamWallpaperIndex = 1;
    int _iceCreamCreamIndex = 3;
    int _slushyCupIndex = 1;
    int _slushyCoverIndex = 1;
    engine::Sprite* _slushySprite = nullptr;
    engine::Sprite* _slushyEatSprite = nullptr;
    engine::Sprite* _slushyDecorationSprite = nullptr;
    int _slushyWallpaperIndex = 1;
    int _slushyStrawIndex = 1;
    // The remembered banner visibility: only stored and logged. False at first.
    bool _isBannerAdVisible = false;
    // Audio player effect ids of the loops that play or are paused, by sound file name.
    std::unordered_map<std::string, unsigned> _loopEffectIds;
};
