/*
 * Runs the title screen: it sets out the scenery, plays the entrance and leads on to the chooser,
 * the service pages or the way out. init builds everything and starts a chain in which the logo
 * drops, onLogoLanded spins the play button in, and the last step clears _isBusy. Until then the
 * rate and more-games buttons do not respond. The back key opens a question guarded by
 * _isQuitDialogShown, and a yes ends in quitGame. A static flag carries the wish for a
 * cross-promotion ad into the next home scene.
 */
#include "Scene/HomeScene.h"

#include "App/AppManager.h"
#include "App/ProcessExit.h"
#include "Layer/DialogLayer.h"
#include "Scene/ChooseScene.h"
#include "Scene/SceneParts.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Analytics/Analytics.h"
#include "Services/System/TavoInternalLibManager.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/PlayAnimation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/events/KeyboardListener.h"
#include "engine/jni/JavaStaticMethod.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

// Static, so it can be set before the next home scene exists. The last action started in init
// reads it and clears it, so one setting brings one request.
bool HomeScene::needShowCrossAds = false;
// Both texts are fixed at build time through macros; onPrivacyTouched hands them to the Java side.
const char* const HomeScene::kMainActivityClass = ICETREATS_MAIN_ACTIVITY_CLASS;
const char* const HomeScene::kPrivacyPageUrl = ICETREATS_PRIVACY_PAGE_URL;

namespace {

constexpr int kBackdropZOrder = 1;
constexpr int kSceneryZOrder = 2;
constexpr int kPropZOrder = 3;
constexpr int kTitleZOrder = 5;

constexpr float kLogoDropSeconds = 1.0f;
constexpr float kLogoRestY = 788.0f;
constexpr float kPlayButtonY = 240.0f;
constexpr float kPlayWaitSeconds = 0.1f;
constexpr float kPlayGrowSeconds = 1.2f;
constexpr float kPlayStartRotation = -180.0f;
// Two degrees in each 0.3 s make a full turn of the rays in 54 s.
constexpr float kSunTurnSeconds = 0.3f;
constexpr float kSunTurnDegrees = 2.0f;
constexpr float kBlinkFrameSeconds = 0.3f;
constexpr float kBlinkPauseSeconds = 5.0f;
constexpr float kChooserFadeSeconds = 0.1f;
// The privacy button keeps this margin to the screen's top-left corner, over everything.
constexpr float kPrivacyMargin = 15.0f;
constexpr int kPrivacyZOrder = 210;

constexpr const char* kQuitQuestion = "Do you want to\n quit the game?";

}  // namespace

bool HomeScene::init() {
    // The base class must come first: the corner buttons and design offsets used below are its
    // members.
    if (!BaseScene::init()) return false;

    // The corner buttons get their pictures and are made visible before refreshButtonsPosition
    // runs.
    if (!addServiceButtons()) return false;
    refreshButtonsPosition();

    engine::KeyboardListener* keys = engine::KeyboardListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    getEventDispatcher()->addSceneGraphListener(keys, this);

    // Pieces placed with these offsets move with the design area, while the backdrop, logo and
    // play button are centred on the real width of the screen.
    const float ox = _designOffsetX;
    const float oy = _designOffsetY;
    const engine::Size screen = getContentSize();
    const float midX = screen.width / 2;

    SceneParts::addSprite(this, "home_bg.jpg", {midX, screen.height / 2}, kBackdropZOrder);
    SceneParts::addSprite(this, "items.png", {ox + 320, oy + 504}, kPropZOrder);
    SceneParts::addSprite(this, "sun1.png", {ox + 26, oy + 932}, kSceneryZOrder);
    if (engine::Sprite* rays = SceneParts::addSprite(this, "sun2.png", {ox + 26, oy + 932}, kSceneryZOrder)) {
        // The turn is relative, so each repeat goes on from the angle the last one reached and the
        // rays never jump back.
        rays->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSunTurnSeconds, kSunTurnDegrees)));
    }

    // The logo waits just above the top of the screen.
    engine::Sprite* logo = engine::Sprite::create("logo.png");
    if (!logo) return false;
    logo->setPosition(midX, screen.height + logo->getContentSize().height);
    addChild(logo, kTitleZOrder);

    _playButton = engine::ImageButton::create("play.png");
    if (!_playButton) return false;
    _playButton->setPosition(midX, oy + kPlayButtonY);
    _playButton->setTouchCallback([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) onPlayTouched();
    });
    addChild(_playButton, kTitleZOrder);
    // Stays set through the logo's 1.0 s drop, the 0.1 s wait and the 1.2 s growth, about 2.3 s in
    // all. The play button exists from the start but has no size until the logo has landed.
    _isBusy = true;
    _playButton->setScale(0.0f);

    logo->runAction(engine::Sequence::create({
        engine::Ease::create(engine::MoveTo::create(kLogoDropSeconds, {midX, oy + kLogoRestY}),
                             engine::Easing::bounceOut()),
        engine::CallStep::create([this] { onLogoLanded(); }),
    }));

    SceneParts::addSprite(this, "home_sandwich1.png", {ox + 458, oy + 224}, kPropZOrder);
    SceneParts::addSprite(this, "home_sandwich.png", {ox + 536, oy + 237}, kPropZOrder);
    addBlinkingTree("home_tree1.png", "home_tree1_1.png", {ox + 42, oy + 580});
    addBlinkingTree("home_tree2.png", "home_tree2_1.png", {ox + 581, oy + 805});
    SceneParts::addSprite(this, "home_shadow.png", {midX, oy + 295}, kSceneryZOrder);

    AppManager::getInstance()->playBgm("1_music_start.mp3");
    AppManager::getInstance()->setBannerAdVisible(false);
    // Once the screen runs: a cross-promotion ad when the player came home from eating.
    runAction(engine::CallStep::create([] {
        if (!needShowCrossAds) return;
        AppManager::getInstance()->requestCrossPromoAd();
        needShowCrossAds = false;
    }));
    return true;
}

void HomeScene::onEntryTransitionFinished() {
    // init has already asked for the banner to be hidden; the removal waits until the transition
    // into this screen is over.
    BaseScene::onEntryTransitionFinished();
    AdsManager::getInstance()->removeAds(ADS_TYPE_BANNER);
}

void HomeScene::addBlinkingTree(const char* still, const char* blink, const engine::Vec2& position) {
    engine::Sprite* tree = SceneParts::addSprite(this, still, position, kSceneryZOrder);
    engine::FrameAnimation* blinkFrames = engine::FrameAnimation::createWithFiles({still, blink}, kBlinkFrameSeconds);
    if (!tree || !blinkFrames) return;
    // One round is a blink, a 5 s pause and a blink, and the next round begins with a blink again.
    // After the first one, blinks therefore come in pairs: 2 x 0.6 s of frames, then the pause. If
    // the sprite or the frames are missing, nothing is animated.
    tree->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::PlayAnimation::create(blinkFrames),
        engine::Delay::create(kBlinkPauseSeconds),
        engine::PlayAnimation::create(blinkFrames),
    })));
}

void HomeScene::onLogoLanded() {
    // The start angle has to be set before the spin, which turns by a relative +180 degrees and so
    // ends upright at 0. Growth and turn share one duration and one easing, so they finish
    // together.
    _playButton->setRotation(kPlayStartRotation);
    _playButton->runAction(engine::Sequence::create({
        engine::Delay::create(kPlayWaitSeconds),
        engine::CallStep::create([] { AppManager::getInstance()->playEffect("2_logo.mp3"); }),
        engine::Ease::create(engine::Together::create({
                                 engine::ScaleTo::create(kPlayGrowSeconds, 1.0f),
                                 engine::RotateBy::create(kPlayGrowSeconds, -kPlayStartRotation),
                             }),
                             engine::Easing::exponentialOut()),
        engine::CallStep::create([this] {
            // The entrance ends here: the service buttons respond from now on, and the pulse
            // starts only after the growth, so the two do not both drive the scale.
            _isBusy = false;
            _playButton->runAction(SceneParts::createButtonPulse());
        }),
    }));
}

void HomeScene::onPlayTouched() {
    AppManager::getInstance()->playEffect("start.mp3");
    engine::Scene* chooser = BaseScene::createScene<ChooseScene>(false);
    // Without a chooser the player stays on this screen, and the chooser's flag is left as it was.
    if (!chooser) return;
    // Coming from home, the chooser asks for a cross-promotion ad and keeps the title music going.
    ChooseScene::needShowCrossAds = true;
    engine::SceneManager::getInstance()->replaceScene(chooser, engine::Transition::fade(kChooserFadeSeconds));
}

void HomeScene::onKeyReleased(engine::KeyCode key, engine::Event* /*event*/) {
    // While the question is up, further back presses are ignored. A no clears the flag so that the
    // key works again; a yes leaves it set, as the game is ending.
    if (key != engine::KeyCode::Back || _isQuitDialogShown) return;
    // A question that cannot open leaves the back key free to ask again.
    _isQuitDialogShown = DialogLayer::showWithMessage(
        kQuitQuestion, [this] { quitGame(); }, [this] { _isQuitDialogShown = false; }, this, true);
}

bool HomeScene::addServiceButtons() {
    _topRightButton2->setVisible(true);
    _topRightButton2->setNormalImage("btn_rateus.png");
    _topRightButton2->setTouchCallback([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) onRateUsTouched();
    });

    // The one picture named with its folder. Placed in screen points, whatever the design area.
    engine::ImageButton* privacy = engine::ImageButton::create("resource/home/home_btn_privacy.png");
    if (!privacy) return false;
    const engine::Size size = privacy->getContentSize();
    // Half the picture is added to the margin because the position is that of its centre. A 60 x
    // 60 picture on a screen 960 high stands at (45, 915).
    privacy->setPosition(size.width / 2 + kPrivacyMargin, getContentSize().height - kPrivacyMargin - size.height / 2);
    privacy->setTouchCallback([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) onPrivacyTouched();
    });
    addChild(privacy, kPrivacyZOrder);

    _bottomLeftButton2->setVisible(true);
    _bottomLeftButton2->setNormalImage("home_btn_moregame.png");
    _bottomLeftButton2->setTouchCallback([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) onMoreGamesTouched();
    });
    return true;
}

void HomeScene::onRateUsTouched() {
    // Taps during the entrance are dropped, not kept for later.
    if (_isBusy) return;
    AppManager::getInstance()->playEffect("add.mp3");
    TavoInternalLibManager::getInstance()->rateUs();
}

void HomeScene::onMoreGamesTouched() {
    if (_isBusy) return;
    AppManager::getInstance()->playEffect("add.mp3");
    TavoInternalLibManager::getInstance()->showMoreGames();
}

void HomeScene::onPrivacyTouched() {
    engine::JavaStaticMethod openUrl;
    // The signature stands for a static method that takes a String and returns a boolean. When the
    // lookup fails, the tap has no effect.
    if (!engine::JavaStaticMethod::lookUp(openUrl, kMainActivityClass, "openURL", "(Ljava/lang/String;)Z")) return;
    JNIEnv* env = openUrl.env;
    jstring address = env->NewStringUTF(kPrivacyPageUrl);
    // NewStringUTF returns null with a Java exception pending when memory runs out. The exception
    // must be cleared, since most JNI calls are not allowed while one is pending.
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (address) {
        // Whether the page opened is the Java side's business.
        env->CallStaticBooleanMethod(openUrl.classRef, openUrl.methodId, address);
        // An exception thrown by the Java method would otherwise stay pending and upset the next
        // JNI call made on this thread.
        if (env->ExceptionCheck()) env->ExceptionClear();
        env->DeleteLocalRef(address);
    }
    // The class reference came from the lookup and is released here whether or not the address
    // could be made. Local references are otherwise freed only when native code returns to Java,
    // so they could pile up with repeated taps.
    env->DeleteLocalRef(openUrl.classRef);
}

void HomeScene::quitGame() {
    // The order matters: the session is closed while the process still runs, then the scene
    // manager is ended, and the exit with code 0 comes last.
    Analytics::getInstance()->endSession();
    engine::SceneManager::getInstance()->end();
    ProcessExit::exit(0);
}
