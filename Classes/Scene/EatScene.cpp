/*
 * Shows the finished treat to be eaten or drunk, and lets the player share it, save it, start it
 * again or leave. After init, setupWithFoodType builds the treat with its eater component and
 * wallpaper and starts the hint; the finished eater calls showEatAgainButton, and that button
 * resets the eater. _isBusy is set by the hint, by the button's spins and on leaving, and blocks
 * back, next, home and eat again. Share and save first ask for a permission;
 * onPermissionGrantedResult then schedules shareImage or saveImage, which check _isBusy
 * themselves.
 */
#include "Scene/EatScene.h"

#include <cstdint>
#include <string>

#include "App/AppManager.h"
#include "App/Utils.h"
#include "Layer/DialogLayer.h"
#include "Layer/IcePopBgLayer.h"
#include "Model/ComponentBase.h"
#include "Model/ComponentDrink.h"
#include "Model/ComponentEat.h"
#include "Scene/ChooseScene.h"
#include "Scene/HomeScene.h"
#include "Scene/SceneParts.h"
#include "Services/Permission/RuntimePermissionManager.h"
#include "Services/System/TavoInternalLibManager.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WallClock.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

constexpr int kBackgroundZOrder = 1;
constexpr int kTableZOrder = 2;
constexpr int kSlushyZOrder = 3;
// The stick at 4 lies behind the pop at 5; the pop hides its upper part until it is eaten.
constexpr int kStickZOrder = 4;
constexpr int kFoodZOrder = 5;
constexpr int kOverlayZOrder = 20;
// The stick is found again by this tag; a pop set up anew replaces it.
constexpr int kStickTag = 123;

// Where each treat stands, in design units above the bottom of the design area.
constexpr float kIcePopY = 550.0f;
constexpr float kStickBelowPop = 80.0f;
constexpr float kIceCreamY = 335.0f;
constexpr float kSlushyY = 450.0f;
// The slushy's parts, in the cup's own space.
constexpr float kLidY = 169.0f;
constexpr float kStrawX = 22.0f;
constexpr float kStrawY = 130.0f;
constexpr int kCupBackZ = 1;
constexpr int kCupFrontZ = 100;
constexpr int kStrawZ = 1;
// The slushy's table, in design units.
constexpr float kTableDesignX = 300.0f;
constexpr float kTableDesignY = 170.0f;

constexpr float kSaveButtonGap = 20.0f;
constexpr float kHintBelowTop = 66.0f;
constexpr float kHintSlideSeconds = 0.5f;
constexpr float kHintRestSeconds = 1.2f;
constexpr float kSpinInSeconds = 1.0f;
constexpr float kSpinOutSeconds = 0.5f;
constexpr float kSpinDegrees = 180.0f;
constexpr float kLeaveFadeSeconds = 0.5f;

constexpr const char* kLeaveQuestion = "Do you want to\n leave this page\n now?";
constexpr const char* kHomeQuestion = "Do you want to\n go home?";

// Saved pictures go to this folder of the external storage; shared ones to "/tmp/" there.
constexpr const char* kAlbumFolder = "Chilly";
constexpr const char* kShareFolder = "/tmp/";
constexpr const char* kShareSubject = "See my picture for you!";
constexpr const char* kShareMessage =
    "My friend, I just made a Chilly Treat at this SUPER FUNNN app!!! Download it for FREE now! See if you can "
    "make a better one!";

// A picture's name: the milliseconds since 1970 of the time of day, in full.
std::string pictureName() {
    const engine::WallClock::Reading now = engine::WallClock::now();
    // 1700000000 seconds and 123456 microseconds give 1700000000123; the division drops the
    // remaining 456 microseconds. Two pictures within one millisecond would share a name.
    const std::int64_t milliseconds = now.seconds * 1000 + now.microseconds / 1000;
    return std::to_string(milliseconds);
}

}  // namespace

bool EatScene::init() {
    if (!BaseScene::init()) return false;

    _topLeftButton->setVisible(true);
    _topLeftButton->setNormalImage("btn_back.png");
    attachHandler(_topLeftButton, &EatScene::onBack);
    _topLeftButton2->setVisible(true);
    _topLeftButton2->setNormalImage("btn_email.png");
    // A tap on share or save only asks for the permission, so it is taken even when busy; the busy
    // check follows when the picture is about to be made.
    attachHandlerEvenWhenBusy(_topLeftButton2, &EatScene::onShare);
    _topRightButton->setVisible(true);
    _topRightButton->setNormalImage("btn_next.png");
    attachHandler(_topRightButton, &EatScene::onNext);
    _topRightButton2->setVisible(true);
    _topRightButton2->setNormalImage("btn_home.png");
    attachHandler(_topRightButton2, &EatScene::onHome);
    // Has to run before the save button is placed, since that reads the position and size of the
    // share button, whose image is already set.
    refreshButtonsPosition();

    // The save button hangs just under the share button.
    _saveButton = engine::ImageButton::create("btn_download.png");
    if (!_saveButton) return false;
    const engine::Vec2 share = _topLeftButton2->getPosition();
    // With the share button at y 800 and both buttons 80 high, this gives 800 - 40 - 20 - 40 =
    // 700, which leaves the gap of 20 between their edges.
    _saveButton->setPosition(share.x, share.y - _topLeftButton2->getContentSize().height / 2 - kSaveButtonGap -
                                          _saveButton->getContentSize().height / 2);
    attachHandlerEvenWhenBusy(_saveButton, &EatScene::onSave);
    addChild(_saveButton, kOverlayZOrder);

    const engine::Size size = getContentSize();
    _eatAgainButton = engine::ImageButton::create("btn_eat.png");
    if (!_eatAgainButton) return false;
    _eatAgainButton->setPosition(size.width / 2, size.height / 2);
    attachHandler(_eatAgainButton, &EatScene::onEatAgain);
    // Hidden by its scale and not by setVisible, because generateFullScreenImage makes every
    // button visible again after its capture.
    _eatAgainButton->setScale(0.0f);
    addChild(_eatAgainButton, kOverlayZOrder);

    _background = IcePopBgLayer::create();
    if (!_background) return false;
    _background->setCustomBg("icepop_bg.jpg");
    addChild(_background, kBackgroundZOrder);

    // Empty until showGuide gives it its picture.
    _hint = engine::Sprite::create();
    if (!_hint) return false;
    addChild(_hint, kOverlayZOrder);

    // Every time the screen runs, a cross-promotion ad.
    runAction(engine::CallStep::create([] { AppManager::getInstance()->requestCrossPromoAd(); }));
    return true;
}

// The permission manager holds one callback, which can outlast this screen, and an answer arriving
// later would reach a destroyed scene. target() gives null when the callback holds another type,
// and the comparison spares an answer that another EatScene has registered since.
EatScene::~EatScene() {
    auto& answer = RuntimePermissionManager::getInstance()->permissionResultCallback;
    const PermissionAnswer* target = answer.target<PermissionAnswer>();
    if (target && target->scene == this) answer = nullptr;
}

void EatScene::attachHandler(engine::ImageButton* button, void (EatScene::*handler)()) {
    button->setTouchCallback([this, handler](engine::Widget*, engine::Widget::TouchEventType type) {
        // The flag is read when the touch ends: a press that begins while busy still counts if the
        // finger lifts after the animation is over.
        if (type != engine::Widget::TouchEventType::Ended || _isBusy) return;
        (this->*handler)();
    });
}

void EatScene::attachHandlerEvenWhenBusy(engine::ImageButton* button, void (EatScene::*handler)()) {
    button->setTouchCallback([this, handler](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) (this->*handler)();
    });
}

void EatScene::setupWithFoodType(FoodType type) {
    // FoodType{} is the value zero and stands for no treat set up yet. The test relies on
    // _foodType starting there and on no treat having that value.
    const bool firstCall = _foodType == FoodType{};
    ENGINE_ASSERT(firstCall, "Called too many times");
    // A second treat would stack a second eater on the screen: the first one stays alone.
    if (!firstCall) return;
    _foodType = type;

    AppManager* app = AppManager::getInstance();
    switch (type) {
        case FoodType::IcePop:
            setupIcePop();
            showWallPaper(app->getIcePopWallpaperIndex());
            break;
        case FoodType::IceCream:
            setupIceCream();
            showWallPaper(app->getIceCreamWallpaperIndex());
            break;
        case FoodType::Slushy:
            setupSlushy();
            showWallPaper(app->getSlushyWallpaperIndex());
            break;
        default:
            return;
    }
    showGuide(type);
}

// The node draws nothing itself. The eater or drinker component attached to it receives the
// picture, and the parts of the slushy's cup take its position as their origin.
engine::Node* EatScene::addFoodNode(float x, float y, int zOrder) {
    engine::Node* food = engine::Node::create();
    food->setPosition(x, y);
    addChild(food, zOrder);
    return food;
}

void EatScene::setupIcePop() {
    AppManager* app = AppManager::getInstance();
    engine::Node* food = addFoodNode(getContentSize().width / 2, _designOffsetY + kIcePopY, kFoodZOrder);
    _icePopEater = ComponentBase::create<ComponentEat>();
    if (_icePopEater) {
        // Attached before the set-up, so that the eater already has its node when it receives the
        // picture.
        food->addComponent(_icePopEater);
        _icePopEater->setupWithEatSprite(app->getIcePopEatSprite(), [this] { showEatAgainButton(); });
    }

    // The stick is no part of the eaten picture: it stays behind the pop while the pop goes.
    removeChildByTag(kStickTag);
    const std::string stickFile = "Ice Pop Sticks" + std::to_string(app->getIcePopStickIndex()) + ".png";
    if (engine::Sprite* stick = engine::Sprite::create(stickFile)) {
        // The stick hangs on the screen and not on the food node, so its place is worked out from
        // the pop's, 80 units lower.
        stick->setPosition(food->getPositionX(), food->getPositionY() - kStickBelowPop);
        addChild(stick, kStickZOrder, kStickTag);
    }
}

void EatScene::setupIceCream() {
    engine::Node* food = addFoodNode(getContentSize().width / 2, _designOffsetY + kIceCreamY, kFoodZOrder);
    _iceCreamEater = ComponentBase::create<ComponentEat>();
    if (!_iceCreamEater) return;
    food->addComponent(_iceCreamEater);
    _iceCreamEater->setupWithEatSprite(AppManager::getInstance()->getIceCreamEatSprite(),
                                       [this] { showEatAgainButton(); });
}

void EatScene::setupSlushy() {
    AppManager* app = AppManager::getInstance();
    const std::string cup = std::to_string(app->getSlushyCupIndex());
    const std::string lid = std::to_string(app->getSlushyCoverIndex());
    engine::Node* food = addFoodNode(getContentSize().width / 2, _designOffsetY + kSlushyY, kSlushyZOrder);

    // Each of cup and lid has a back behind the drink and a front over it.
    SceneParts::addSprite(food, "cup_down" + cup + "_1.png", {0, 0}, kCupFrontZ);
    SceneParts::addSprite(food, "cup_down" + cup + ".png", {0, 0}, kCupBackZ);
    SceneParts::addSprite(food, "cup_on" + lid + "_1.png", {0, kLidY}, kCupFrontZ);
    SceneParts::addSprite(food, "cup_on" + lid + ".png", {0, kLidY}, kCupBackZ);

    // The stickers, captured without the cup, lie over all of it.
    if (engine::Sprite* stickers = app->getSlushyDecorationSprite()) {
        // The stickers are added to the screen and not to the cup's node, so they need the cup's
        // position. They share its z order and come later, which puts them on top. Without a
        // captured sprite the cup stays plain.
        stickers->setPosition(food->getPosition());
        addChild(stickers, kSlushyZOrder);
    }

    _drinker = ComponentBase::create<ComponentDrink>();
    if (_drinker) {
        food->addComponent(_drinker);
        _drinker->setupWithDrinkSprite(app->getSlushyEatSprite(), engine::Sprite::create("slushy_cup_mask.png"),
                                       [this] { showEatAgainButton(); });
    }

    SceneParts::addSprite(this, "table_slushy.png",
                          {_designOffsetX + kTableDesignX, _designOffsetY + kTableDesignY}, kTableZOrder);
    // Behind the drink and the front of the cup, above the backs that came first.
    SceneParts::addSprite(food, "straw" + std::to_string(app->getSlushyStrawIndex()) + ".png", {kStrawX, kStrawY},
                          kStrawZ);
}

void EatScene::showWallPaper(int wallpaperIndex) {
    // The same name pattern as the wallpaper stage's pickedFile, so the stored index brings back
    // the wallpaper chosen while decorating: 7 gives "wallpaper7.png".
    if (_background) _background->setCustomBg("wallpaper" + std::to_string(wallpaperIndex) + ".png");
}

void EatScene::showGuide(FoodType type) {
    // The hint is gone once it has crossed the screen, so the guide can run only once.
    if (!_hint) return;
    const bool drinking = type == FoodType::Slushy;
    _hint->setTexture(drinking ? "text_drink.png" : "text_eat.png");
    _eatAgainButton->setNormalImage(drinking ? "btn_drink.png" : "btn_eat.png");
    // Holds the guarded buttons back for 0.5 + 1.2 + 0.5 = 2.2 seconds, until the call step at the
    // end of the sequence. A picture asked for in that time is not made either.
    _isBusy = true;

    const float width = getContentSize().width;
    const float hintWidth = _hint->getContentSize().width;
    const float y = getContentSize().height - kHintBelowTop;
    // On a screen 640 wide, a hint of 300 moves its centre from -300 to 320, rests, and goes on to
    // 940, so it starts and ends completely out of sight.
    _hint->setPosition(-hintWidth, y);
    _hint->runAction(engine::Sequence::create({
        engine::Ease::create(engine::MoveTo::create(kHintSlideSeconds, {width / 2, y}),
                             engine::Easing::exponentialInOut()),
        engine::Delay::create(kHintRestSeconds),
        engine::Ease::create(engine::MoveTo::create(kHintSlideSeconds, {width + hintWidth, y}),
                             engine::Easing::exponentialInOut()),
        engine::CallStep::create([this] {
            _hint->removeFromParent();
            // The removal can free the sprite, so the pointer must not be kept.
            _hint = nullptr;
            _isBusy = false;
        }),
    }));
}

void EatScene::showEatAgainButton() {
    ENGINE_ASSERT(_eatAgainButton, "");
    if (!_eatAgainButton) return;
    // A treat can be finished again while the button already pulses (a dialog switches a finished
    // eater back on): the spin starts over, and the old pulse must not run on beside the new one.
    _eatAgainButton->stopAllActions();
    _eatAgainButton->setScale(0.0f);
    // The turn by -180 degrees below brings the button from here to 0, upright, just as it reaches
    // full size. Setting the angle anew keeps a repeated spin from ending askew.
    _eatAgainButton->setRotation(kSpinDegrees);
    _isBusy = true;
    _eatAgainButton->runAction(engine::Sequence::create({
        engine::Ease::create(engine::Together::create({
                                 engine::RotateBy::create(kSpinInSeconds, -kSpinDegrees),
                                 engine::ScaleTo::create(kSpinInSeconds, 1.0f),
                             }),
                             engine::Easing::exponentialOut()),
        engine::CallStep::create([this] {
            _isBusy = false;
            // The pulse starts as an action of its own after the spin and goes on until
            // stopAllActions ends it.
            _eatAgainButton->runAction(SceneParts::createButtonPulse());
        }),
    }));
}

void EatScene::onBack() {
    AppManager::getInstance()->playEffect("previous page.mp3");
    // Returns to the scene that pushed this one. A decoration scene frees its buttons when it
    // shows again, so the treat can be changed and captured once more.
    engine::SceneManager::getInstance()->popScene();
}

void EatScene::onNext() {
    askBeforeLeaving(kLeaveQuestion, [] { return BaseScene::createScene<ChooseScene>(false); });
}

void EatScene::onHome() {
    askBeforeLeaving(kHomeQuestion, [] {
        engine::Scene* home = BaseScene::createScene<HomeScene>(false);
        // The new home screen asks for a cross-promotion ad once it runs.
        HomeScene::needShowCrossAds = true;
        return home;
    });
}

// The destination comes as a function, so the next scene is built only after a yes and a no costs
// nothing.
void EatScene::askBeforeLeaving(const char* question, const std::function<engine::Scene*()>& destination) {
    AppManager::getInstance()->playEffect("add.mp3");
    const bool asked = DialogLayer::showWithMessage(
        question,
        [this, destination] {
            setComponentsEnabled(true);
            // Never cleared on this path, so the guarded buttons cannot start a second departure
            // during the fade.
            _isBusy = true;
            engine::Scene* next = destination();
            engine::SceneManager* manager = engine::SceneManager::getInstance();
            // The screens pushed on the way here go first, so that replaceScene swaps the root and
            // the new scene stands alone on the stack. If the new scene could not be made, the
            // player ends up on the root scene.
            manager->popToRootScene();
            if (next) manager->replaceScene(next, engine::Transition::fade(kLeaveFadeSeconds));
        },
        // Also a finished eater comes back on: a bite on the empty treat finishes it once more.
        [this] { setComponentsEnabled(true); }, this, false);
    // The eater listens ahead of the dialog: switched off, taps on the dialog cannot bite the treat.
    // A question that cannot open leaves the treat as it was.
    if (asked) setComponentsEnabled(false);
}

void EatScene::setComponentsEnabled(bool enabled) {
    // One treat is set up per screen, so at most one of the three eaters exists; the tests skip
    // the others.
    if (_icePopEater) _icePopEater->setEnabled(enabled);
    if (_iceCreamEater) _iceCreamEater->setEnabled(enabled);
    if (_drinker) _drinker->setEnabled(enabled);
}

void EatScene::onEatAgain() {
    AppManager::getInstance()->playEffect("start.mp3");
    switch (_foodType) {
        case FoodType::IcePop:
            if (_icePopEater) _icePopEater->reset();
            break;
        case FoodType::IceCream:
            if (_iceCreamEater) _iceCreamEater->reset();
            break;
        case FoodType::Slushy:
            if (_drinker) _drinker->reset();
            break;
    }
    // Ends the pulse, which would otherwise work on the scale against the shrinking below.
    _eatAgainButton->stopAllActions();
    _isBusy = true;
    // The reverse of the spin in: from upright at full size to 180 degrees at scale 0, the state
    // in which showEatAgainButton starts. Busy until then, so a second tap cannot reset the treat
    // twice.
    _eatAgainButton->runAction(engine::Sequence::create({
        engine::Ease::create(engine::Together::create({
                                 engine::RotateBy::create(kSpinOutSeconds, kSpinDegrees),
                                 engine::ScaleTo::create(kSpinOutSeconds, 0.0f),
                             }),
                             engine::Easing::exponentialIn()),
        engine::CallStep::create([this] { _isBusy = false; }),
    }));
}

void EatScene::onShare() { askAlbumPermission(kShareRequestCode); }

void EatScene::onSave() { askAlbumPermission(kSaveRequestCode); }

void EatScene::askAlbumPermission(int requestCode) {
    RuntimePermissionManager* permissions = RuntimePermissionManager::getInstance();
    // Registered before the request, so that an answer given within the request itself already
    // finds it. There is one slot, and a later request replaces the earlier callback.
    permissions->permissionResultCallback = PermissionAnswer{this};
    permissions->requestRuntimePermissions(requestCode, kAlbumPermissionMask);
}

void EatScene::onPermissionGrantedResult(int requestCode, bool granted) {
    // The request code decides which work follows the permission. With any other code `work` stays
    // null and the answer is ignored.
    void (EatScene::*work)() = nullptr;
    if (requestCode == kSaveRequestCode) work = &EatScene::saveImage;
    if (requestCode == kShareRequestCode) work = &EatScene::shareImage;
    if (!work) return;
    if (!granted) {
        engine::log("-------->anroid runtime permisson was not  granted,requestcode = %d", requestCode);
        return;
    }
    // The picture is drawn and written in the frame loop, not inside the Java side's answer.
    runAction(engine::Sequence::create({
        engine::Delay::create(0.0f),
        engine::CallStep::create([this, work] { (this->*work)(); }),
    }));
    engine::log("-------->anroid runtime permisson was granted,requestcode = %d", requestCode);
}

engine::Image* EatScene::generateFullScreenImage() {
    // The hint is not in this list because both callers return while _isBusy is set, and that
    // lasts as long as the hint is on the screen.
    engine::Node* const buttons[] = {_topLeftButton,  _topLeftButton2,  _saveButton,
                                     _topRightButton, _topRightButton2, _eatAgainButton};
    for (engine::Node* button : buttons) {
        if (button) button->setVisible(false);
    }
    const engine::Size size = getContentSize();
    // The RefPtr keeps the texture alive until the image has been taken from it at the end.
    const engine::RefPtr<engine::RenderTexture> picture(
        engine::RenderTexture::captureAround(this, {size.width / 2, size.height / 2}, size));
    for (engine::Node* button : buttons) {
        if (button) button->setVisible(true);
    }
    // The caller owns the image and must give it up: saveImage releases it, shareImage hands it to
    // autorelease. Null means the capture failed, and both callers carry on to report that.
    return picture ? picture->newImage() : nullptr;
}

void EatScene::saveImage() {
    // The tap was accepted even when busy, so the check is made here, after the permission. A
    // picture asked for during the hint or a spin is dropped without a message, and none shows the
    // hint or a half-turned button.
    if (_isBusy) return;
    AppManager::getInstance()->playEffect("add.mp3");
    TavoInternalLibManager* device = TavoInternalLibManager::getInstance();
    engine::Image* picture = generateFullScreenImage();

    const std::string folder = device->getSDCardPath() + "/" + kAlbumFolder + "/";
    if (!engine::FileUtils::getInstance()->directoryExists(folder)) {
        Utils::createDirectory(folder);
        engine::log("KQ: android writeable path: %s", folder.c_str());
    }
    const std::string path = folder + pictureName() + ".jpg";
    engine::log("KQ: save image full path-> %s", path.c_str());
    // A missing picture counts as a failed save, so the toast reports both cases alike.
    const bool saved = picture && picture->saveToFile(path, true);
    device->makeToast(saved ? "Save successfully!" : "Save failed!");
    // The gallery is only told of a picture that is there.
    if (saved) device->refreshDCIM(path);
    // Gives up the reference from newImage once the file is written; skipping it would leak a
    // full-screen image at every save.
    if (picture) picture->release();
}

void EatScene::shareImage() {
    if (_isBusy) return;
    AppManager::getInstance()->playEffect("add.mp3");
    TavoInternalLibManager* device = TavoInternalLibManager::getInstance();
    engine::Image* picture = generateFullScreenImage();
    // Handed to the autorelease pool so that neither the early return nor the normal end has to
    // release it.
    if (picture) picture->autorelease();

    // A fresh device has no "/tmp/" folder there yet; the share must not go out without its picture.
    const std::string folder = device->getSDCardPath() + kShareFolder;
    const std::string path = folder + pictureName() + ".png";
    // The order matters: nothing is written when the folder cannot be made, and a null picture is
    // not touched. Each of these failures ends in the same toast and no mail is opened.
    const bool written = Utils::createDirectory(folder) && picture && picture->saveToFile(path, true);
    engine::SceneManager::getInstance()->getRenderer()->render();
    if (!written) {
        device->makeToast("Share failed!");
        return;
    }
    device->sendEmailAndFilePic(kShareSubject, kShareMessage, path.c_str());
}
