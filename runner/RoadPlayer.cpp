/*
 * Plays parsed road steps on the running game by feeding it touches, keys and tilts and by running
 * its frames. play hands the steps one by one to playStep, which returns "" or the reason the step
 * failed, and the first failure ends the road. A quit by the game arrives through the ProcessExit
 * handler, which only notes the line and status; play sees the note before the next step. Steps
 * differ in whether they run frames, so one that runs none shows its effect only in the frames of
 * later steps. check can be called beforehand to find unknown pictures without playing.
 */
#include "RoadPlayer.h"

#include <algorithm>
#include <string>

#include "App/ProcessExit.h"
#include "ShotFolder.h"
#include "StepOpener.h"
#include "TreatServer.h"
#include "engine/events/KeyCode.h"
#include "engine/events/PlatformInput.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/GLView.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/PictureFinder.h"
#include "android/StandInApp.h"

namespace {

// The finger of taps and drags.
constexpr int kFingerId = RoadStep::kTapFinger;

// Why a step cannot use the picture: nothing shows it, or what shows it will not do.
std::string targetProblem(const std::string& picture, const engine::PictureFinder::TouchTarget& target,
                          const std::string& what) {
    // An empty problem means that the search found nothing showing the picture; otherwise the text
    // says why the one it found cannot be used.
    if (target.problem.empty()) return "no visible, enabled widget or sprite shows '" + picture + "' now";
    return "'" + picture + "' is shown but " + what + ": " + target.problem;
}

}  // namespace

RoadPlayer::RoadPlayer(android::PlatformGlue& glue, android::FramePacing pacing, ShotFolder& shots)
    : _glue(glue), _pacing(pacing), _shots(shots) {
    // Only the first quit is kept, so a later one cannot replace its line and status. The handler
    // captures this, which is why the destructor has to remove it.
    ProcessExit::setHandler([this](int status) {
        if (!_quit) _quit = Quit{_currentLine, status};
    });
}

RoadPlayer::~RoadPlayer() { ProcessExit::setHandler(nullptr); }

// Collects every missing picture rather than stopping at the first; a drag-image with two unknown
// names gives two errors on the same line. It tests that the files exist, not that anything shows
// them.
std::vector<RoadError> RoadPlayer::check(const std::vector<RoadStep>& steps, const std::string& roadFile) const {
    std::vector<RoadError> errors;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const RoadStep& step : steps) {
        std::vector<std::string> pictures;
        if (step.kind == RoadStep::Kind::TapImage) pictures = {step.name};
        if (step.kind == RoadStep::Kind::DragImage) pictures = {step.name, step.toName};
        for (const std::string& picture : pictures) {
            if (!files->fullPathFor(picture).empty()) continue;
            errors.push_back({roadFile, step.line,
                              "unknown picture '" + picture + "': the game has no file of that name under " +
                                  files->getResourceRoot()});
        }
    }
    return errors;
}

std::optional<RoadError> RoadPlayer::play(const std::vector<RoadStep>& steps, const std::string& roadFile) {
    for (const RoadStep& step : steps) {
        // A quit is no error here: the steps that remain are skipped and the result is empty, with
        // the quit left in _quit. If the step during which the game quit also reports a problem,
        // that problem is returned.
        if (_quit) break;
        // Must be set before the step is played, because the quit handler reads it while the step
        // runs.
        _currentLine = step.line;
        std::string problem = playStep(step);
        if (!problem.empty()) return RoadError{roadFile, step.line, problem};
    }
    return std::nullopt;
}

std::string RoadPlayer::playStep(const RoadStep& step) {
    using Kind = RoadStep::Kind;
    switch (step.kind) {
        case Kind::Tap:
            tapAt(step.from);
            break;
        case Kind::Drag:
            drag(step);
            break;
        case Kind::TapImage: {
            // The picture is looked up when its step comes up, so the point fits the layout the
            // earlier steps have led to.
            const engine::PictureFinder::TouchTarget target = engine::PictureFinder::findTouchTarget(step.name);
            if (!target.node) return targetProblem(step.name, target, "a tap cannot reach it");
            tapAt(target.worldPoint);
            break;
        }
        case Kind::DragImage: {
            const engine::PictureFinder::TouchTarget from = engine::PictureFinder::findTouchTarget(step.name);
            if (!from.node) return targetProblem(step.name, from, "a drag cannot start on it");
            // Both ends are found before the finger goes down, so a target that moves during the
            // drag is not followed.
            const engine::PictureFinder::TouchTarget to = engine::PictureFinder::findDropTarget(step.toName);
            if (!to.node) return targetProblem(step.toName, to, "a drag cannot end on it");
            // A copy, as the step is const and its points are filled in only now. It hides the
            // method of the same name, hence this-> in the call.
            RoadStep drag = step;
            drag.from = from.worldPoint;
            drag.to = to.worldPoint;
            this->drag(drag);
            break;
        }
        case Kind::Wait:
            _glue.run(step.seconds, _pacing);
            break;
        case Kind::Back:
            // Press and release both come before the frame, so one frame covers the whole key
            // stroke.
            engine::PlatformInput::keyPressed(engine::KeyCode::Back);
            engine::PlatformInput::keyReleased(engine::KeyCode::Back);
            _glue.frame();
            break;
        case Kind::Tilt:
            // Runs no frame: the tilt is held for the steps that follow.
            _glue.holdTilt(step.tiltX, step.tiltY, step.tiltZ);
            break;
        case Kind::Background:
            _glue.enterBackground();
            _glue.frame();
            break;
        case Kind::Foreground:
            _glue.enterForeground();
            _glue.frame();
            break;
        case Kind::Shot: {
            engine::GLView* view = engine::SceneManager::getInstance()->getGLView();
            // Saves the screen as it stands, without a new frame. The shot is added to the folder
            // only after its file was written, so a failed save adds nothing.
            const std::string path = _shots.stagingPathFor(step.name);
            if (!view || !view->saveFrameToFile(path)) return "cannot save the screen to " + path;
            _shots.add(step.name);
            break;
        }
        case Kind::Treat: {
            // The dereference relies on the name having been checked by parseRoad; a step built in
            // another way must carry a known treat.
            std::string problem = TreatServer::serve(*TreatServer::foodTypeFor(step.name));
            if (!problem.empty()) return problem;
            _glue.frame();
            break;
        }
        case Kind::Open: {
            std::string problem = StepOpener::open(step.name);
            if (!problem.empty()) return problem;
            _glue.frame();
            break;
        }
        case Kind::Ad:
            // Without the Java side no ad ever comes, whatever a road says it answers.
            if (android::StandInApp* java = _glue.getJavaApp()) {
                if (!java->answer(step.name, step.answer, step.seconds)) return "the Java side took no '" + step.answer + "' answer";
            }
            break;
        case Kind::Down:
            // For down, move and up the point travels in from. Each runs a single frame, and the
            // finger stays down between steps, so taps and waits can be played while it is held.
            engine::PlatformInput::touchBegan(step.finger, step.from);
            _glue.frame();
            break;
        case Kind::Move:
            engine::PlatformInput::touchMoved(step.finger, step.from);
            _glue.frame();
            break;
        case Kind::Up:
            engine::PlatformInput::touchEnded(step.finger, step.from);
            _glue.frame();
            break;
        case Kind::Permission:
            // Without the Java side no permission request is ever answered.
            if (android::StandInApp* java = _glue.getJavaApp()) {
                if (!java->answerPermissions(step.answer)) return "the Java side took no '" + step.answer + "' answer";
            }
            break;
    }
    return "";
}

// The frame between down and up lets the game run once with the finger on the screen. A tap thus
// costs two frames.
void RoadPlayer::tapAt(const engine::Vec2& point) {
    engine::PlatformInput::touchBegan(kFingerId, point);
    _glue.frame();
    engine::PlatformInput::touchEnded(kFingerId, point);
    _glue.frame();
}

void RoadPlayer::drag(const RoadStep& step) {
    engine::PlatformInput::touchBegan(kFingerId, step.from);
    _glue.frame();
    engine::Vec2 finger = step.from;
    // Sends a move only when the point has changed, so a drag that stays in one place holds the
    // finger still without move events.
    auto moveTo = [&finger](const engine::Vec2& point) {
        if (point == finger) return;
        finger = point;
        engine::PlatformInput::touchMoved(kFingerId, point);
    };
    // Zero seconds would divide by zero below; such a drag goes from its start to its end in one
    // move.
    if (step.seconds > 0.0) {
        _glue.run(step.seconds, _pacing, [&](double elapsedSeconds) {
            // The share of the way covered, capped at 1 so that a late frame cannot carry the
            // finger past the end. From (100, 200) to (300, 200) over 2 s, at 0.5 s it is 0.25 and
            // the finger is at (150, 200).
            const float done = static_cast<float>(std::min(1.0, elapsedSeconds / step.seconds));
            moveTo(step.from + (step.to - step.from) * done);
        });
    }
    // Brings the finger exactly to the end before it lifts, whatever share the last frame reached;
    // if it is already there, no event is sent.
    moveTo(step.to);
    engine::PlatformInput::touchEnded(kFingerId, step.to);
    _glue.frame();
}
