#pragma once

#include <functional>

#include "Scene/BaseScene.h"

namespace engine {
class Image;
class ImageButton;
class Sprite;
}  // namespace engine

class ComponentDrink;
class ComponentEat;
class IcePopBgLayer;

// The last screen of every treat: the finished treat on the chosen wallpaper, bitten away (ice
// pop, ice-cream sandwich) or drunk through the straw (slushy). A hint slides across the top;
// when the treat is gone an eat-again button spins in and pulses, and brings the whole treat
// back. Back returns to the decoration step below; next and home, after a question, leave for
// the chooser or the home screen. Save and share ask the player for the album permission first;
// once it is granted, the screen without its buttons goes to the album folder "Chilly" as a JPEG
// (then a toast and the gallery refresh), or as a PNG under "/tmp/" of the external storage to the
// e-mail share.
//
// A decoration step stores the treat and its choices in AppManager, makes the scene with
// createScene<EatScene>(false), calls setupWithFoodType on its layer and pushes it with a 0.5 s
// fade.
class EatScene : public BaseScene {
public:
    // The treat on show. 0 (no name) until setupWithFoodType stores one.
    enum class FoodType : int {
        IcePop = 1,    // bitten away, on its stick
        IceCream = 2,  // bitten away
        Slushy = 3,    // drunk through the straw, in its cup with lid
    };

    // The corner buttons (back, share, next, home; save under share), the hidden eat-again
    // button and the "icepop_bg.jpg" backdrop. No treat yet.
    bool init() override;

    // Builds the treat from what AppManager holds, with its wallpaper and hint. Call it once,
    // before the scene shows; a second call asserts ("Called too many times") and builds nothing.
    // A type outside 1..3 is stored and builds nothing.
    void setupWithFoodType(FoodType type);
    // Shows "wallpaper" + n + ".png" behind the treat (cross-fading from what shows).
    void showWallPaper(int wallpaperIndex);
    // Slides the "eat" hint ("drink" for the slushy) across the top in 2.2 s, busy meanwhile, and
    // picks the matching eat-again picture. Nothing once the hint has gone.
    void showGuide(FoodType type);
    // The treat is finished: the eat-again button spins in over 1.0 s (busy), then pulses for
    // ever. Starting again while it shows or pulses restarts the spin with a single pulse.
    void showEatAgainButton();

    // The request codes of the album permission: saving and sharing.
    static constexpr int kSaveRequestCode = 1;
    static constexpr int kShareRequestCode = 2;
    // The permission asked for both, in the Java side's encoding.
    static constexpr long kAlbumPermissionMask = 0x800000;

    // Lets go of the permission answer when it still leads to this screen: an answer that comes
    // after the screen has gone finds nothing to do.
    ~EatScene() override;

    // The Java side's answer to a permission request. Granted, a save (code 1) or a share (code 2)
    // is queued on the screen for the next frame and the answer logged; refused, only logged; any
    // other code, nothing.
    void onPermissionGrantedResult(int requestCode, bool granted);
    // A new picture (the caller releases it) of the whole screen as it stands, without its six
    // buttons, which show again right after; null when it cannot be drawn.
    engine::Image* generateFullScreenImage();
    // While not busy: the click, then the picture as a JPEG in the album folder, named with the
    // milliseconds since 1970; a toast says whether it was saved, and a saved one is handed to the
    // gallery.
    void saveImage();
    // While not busy: the click, then the picture as a PNG in "/tmp/" of the external storage,
    // handed to the e-mail share with its subject and text; a picture that cannot be written is
    // not shared, and a toast says so.
    void shareImage();

protected:
    // What the permission callback holds while this screen asked last: the screen it leads to.
    struct PermissionAnswer {
        EatScene* scene;
        void operator()(int requestCode, bool granted) const { scene->onPermissionGrantedResult(requestCode, granted); }
    };

    // Gives the button the handler: it runs when a touch ends on the button, never while busy.
    void attachHandler(engine::ImageButton* button, void (EatScene::*handler)());
    // The same, busy or not.
    void attachHandlerEvenWhenBusy(engine::ImageButton* button, void (EatScene::*handler)());
    void onBack();
    void onNext();
    void onHome();
    void onEatAgain();
    void onShare();
    void onSave();
    // Points the permission answer at this screen and asks for the album permission with `requestCode`.
    void askAlbumPermission(int requestCode);
    // Asks `question` with the treat's eater or drinker switched off, and switches it on again
    // whatever the answer; yes then leaves the whole scene stack for `destination` with a 0.5 s
    // fade. A question that cannot open leaves the eater or drinker as it was.
    void askBeforeLeaving(const char* question, const std::function<engine::Scene*()>& destination);
    // Switches the one present eater or drinker on or off.
    void setComponentsEnabled(bool enabled);

    void setupIcePop();
    void setupIceCream();
    void setupSlushy();
    // A plain node for the treat at that place in the scene, added at that z.
    engine::Node* addFoodNode(float x, float y, int zOrder);

    IcePopBgLayer* _background = nullptr;
    // 0 until setupWithFoodType.
    FoodType _foodType{};
    engine::ImageButton* _eatAgainButton = nullptr;
    ComponentEat* _icePopEater = nullptr;
    ComponentEat* _iceCreamEater = nullptr;
    ComponentDrink* _drinker = nullptr;
    // Under the share button.
    engine::ImageButton* _saveButton = nullptr;
    // The sliding hint; null once it has slid past and gone.
    engine::Sprite* _hint = nullptr;
};
