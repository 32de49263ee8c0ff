#pragma once

#include <functional>
#include <string>

#include "Scene/BaseScene.h"
#include "Scene/EatScene.h"
#include "engine/widgets/Widget.h"

namespace engine {
class ImageButton;
class Node;
class Scene;
}  // namespace engine

// What every step scene of the three treats shares: its corner buttons and how they come and go,
// the step forward, the reset question, the celebration of a finished step, the flow's backdrop
// and music, and the push to the eating screen. Each step scene is a BaseScene of its own and
// calls these where its step needs them.
//
// The corner slots keep one meaning in every step: _topRightButton is next, _topRightButton2
// reset and _topLeftButton back. A scene gives each slot it uses a picture with
// setupCornerButton, then calls refreshButtonsPosition once.
class StepFrame {
public:
    StepFrame() = delete;

    // How a corner button waits before it is shown.
    enum class ButtonStart {
        Shown,      // visible at full size from the start
        ScaledOut,  // visible at scale 0, grows out with showScaledOutButton, shrinks back with hideScaledOutButton
        Invisible,  // hidden, grows out once with showInvisibleButton
    };
    // The check a scene makes before it shows a scaled-out button; a button that fails it is left
    // alone.
    enum class ShowWhen {
        ScaleBelowOne,    // not yet at full size
        ScaleBelowTenth,  // still (nearly) hidden
        ScaleIsZero,      // not begun to grow
        Always,           // no check
    };

    // Seconds of a corner button growing out or shrinking back.
    static constexpr float kButtonScaleSeconds = 0.5f;
    // Seconds of the fade from one step to the next, and of the fade up to the eating screen.
    static constexpr float kStepFadeSeconds = 0.5f;
    // The z of the backdrop under a step.
    static constexpr int kBackgroundZOrder = 1;
    // The z of the sparkles over a finished step.
    static constexpr int kCelebrationZOrder = 20;

    // A touch callback that runs `action` when a touch ends on the widget; began, moved and
    // cancelled touches (also one released off the widget) do nothing.
    static engine::Widget::TouchCallback onTouchEnd(std::function<void()> action);

    // Gives the corner slot its picture `image` (no pressed or disabled picture), shows or hides
    // it as `start` says, and makes `onPressed` run when a touch ends on it.
    static void setupCornerButton(engine::ImageButton* button, const std::string& image, ButtonStart start,
                                  std::function<void()> onPressed);
    // Grows a scaled-out button to full size over 0.5 s (exponential in and out) when it passes
    // `when`; otherwise leaves it as it is.
    static void showScaledOutButton(engine::ImageButton* button, ShowWhen when);
    // Shows a hidden button, growing it from nothing to full size over 0.5 s.
    static void showInvisibleButton(engine::ImageButton* button);
    // Shrinks a scaled-out button back to nothing over 0.5 s (a confirmed reset).
    static void hideScaledOutButton(engine::ImageButton* button);

    // The step forward: plays "next page.mp3", then replaces the running scene by a new T with a
    // 0.5 s fade.
    template <typename T>
    static void goForward();
    // The same with the next scene made by `makeNextScene` after the sound. When there is no next
    // scene (an empty function, or a scene that could not be made), only the sound plays and the
    // step stays.
    static void goForward(const std::function<engine::Scene*()>& makeNextScene);

    // The reset question: plays "reset.mp3" when `withSound`, then asks "Do you want to\n reset?"
    // on `scene`; yes runs `reset` once the dialog has shrunk away, no changes nothing. True when
    // the question opened: a step changes its own state for the question only then.
    static bool askReset(engine::Node* scene, const std::function<void()>& reset, bool withSound = true);

    // A finished step: plays `sound` and bursts "finish.plist" at the middle of `scene`, over all
    // its pieces. The scene then shows its next (and reset) button.
    static void celebrateStepDone(engine::Node* scene, const std::string& sound = "suffix.mp3");

    // Adds the animated outdoor backdrop to `scene` at z 1, under everything the step places.
    static void addDefaultBackground(engine::Node* scene);
    // Starts the music of the treat flows; only the first step of each flow calls it.
    static void startFlowMusic();

    // The end of a flow: makes the eating screen, sets it up for `foodType` (the finished treat
    // and its choices are already in AppManager) and pushes it over the running step with a
    // 0.5 s fade, so that its back button pops back to the step. Returns the eating screen's
    // layer; null when it could not be made.
    static EatScene* pushEatScene(EatScene::FoodType foodType);
};

template <typename T>
void StepFrame::goForward() {
    goForward([] { return BaseScene::createScene<T>(false); });
}
