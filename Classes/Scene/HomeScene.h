#pragma once

#include "Scene/BaseScene.h"

#include "engine/math/Vec2.h"

namespace engine {
class Event;
class ImageButton;
enum class KeyCode;
}  // namespace engine

// The title screen, the first scene of the game and where the eating screen's home button leads.
// The logo drops in with a bounce, then the play button spins and grows into place and pulses;
// the trees blink and the sun turns while the title music plays. Play leads on to the treat
// chooser; the back key asks whether to quit. Three buttons lead out of the game: rate us (top
// right), the privacy page (top left) and the more-games page (bottom left).
class HomeScene : public BaseScene {
public:
    // The app's main activity (its JNI class name), whose static openURL(String) opens a web page,
    // and the privacy page's address: settings of the build.
    static const char* const kMainActivityClass;
    static const char* const kPrivacyPageUrl;

    // Set when the player comes home from the eating screen, so that the home screen asks for a
    // cross-promotion ad once it runs. False at the start of the process.
    static bool needShowCrossAds;

    // The whole screen with its animations running, the back key listened to and the title music
    // started. The play button is busy (and at scale 0) until the logo has landed.
    bool init() override;
    // The entry transition is over: the base's step, then the banner is taken down.
    void onEntryTransitionFinished() override;

private:
    // Spins and grows the play button into place once the logo is down, then pulses it.
    void onLogoLanded();
    // Play: the start click, then on to the chooser.
    void onPlayTouched();
    // The back key opens the quit question, once at a time.
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    // Yes to quitting: the analytics session ends, then the frame loop and the process, with status 0.
    void quitGame();
    // The rate-us, privacy and more-games buttons, before the corner slots are placed.
    bool addServiceButtons();
    // Rate us and more games: the click, then the page, only while not busy.
    void onRateUsTouched();
    void onMoreGamesTouched();
    // The privacy page through the main activity's openURL, busy or not, without a sound.
    void onPrivacyTouched();
    // A tree that blinks once, waits 5 s, blinks twice in a row, and so on.
    void addBlinkingTree(const char* still, const char* blink, const engine::Vec2& position);

    engine::ImageButton* _playButton = nullptr;
    // True from the moment the back key opens the quit question until the player answers no.
    bool _isQuitDialogShown = false;
};
