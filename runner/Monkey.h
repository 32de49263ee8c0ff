#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "RoadParser.h"
#include "RoadStep.h"
#include "SceneSurvey.h"

class RoadPlayer;

// A restless player: a seeded stream of random events played on the launched game through a road
// player, so that every event is a few road lines and a run replays as the road it wrote. Taps,
// drags, long presses and swipes land mostly on what the scene offers (its buttons, the pieces
// its components move, bite or sip, stickers, the wheel, the sandwich's skin) and drag pieces
// towards their targets and the skin across the cream; some land anywhere. Between them come two fingers at once, a finger held while another taps,
// the back key, tilts, waits of up to 2 s, trips to the background and back, and new answers
// for the Java side to give the game's next requests for full-screen ads and permissions. The home
// screen's quit question is always answered no; other questions mostly no, so that the monkey
// gets deep into the treats' steps.
//
// It stops at the first fault it sees: an engine assertion in the log, the game quitting, or a
// scene that takes no input for kStuckSeconds of game time while neither fading nor asking a
// question. Crashes and sanitizer reports end the process by themselves, after the road line of
// the step that caused them has been written.
class Monkey {
public:
    // How long a scene may go without taking input, outside fades and questions, in game seconds.
    static constexpr double kStuckSeconds = 60.0;

    // The events and game time spent on one scene.
    struct SceneTally {
        std::string scene;
        int events = 0;
        double seconds = 0.0;
    };

    Monkey(RoadPlayer& player, std::uint64_t seed);

    // Plays `events` events. Each road line is written to `road` and flushed before it is played;
    // `roadFile` names the road in faults. Returns the first fault, or none when every event played.
    std::optional<RoadError> play(int events, std::ostream& road, const std::string& roadFile);

    // The scenes in the order the monkey first reached them.
    const std::vector<SceneTally>& getTally() const { return _tally; }
    // One line: the events and game seconds played, then those of each scene.
    std::string summary() const;

private:
    using Steps = std::vector<RoadStep>;

    // The next event, as the road steps that make it, for the scene as surveyed.
    Steps nextEvent(const SceneSurvey& survey);
    Steps answerQuitQuestion(const SceneSurvey& survey);

    // Plays one step and looks for faults in what it did.
    std::optional<RoadError> playStep(RoadStep next, std::ostream& road, const std::string& roadFile);
    // What went wrong in the last step, or "".
    std::string faultOfLastStep() const;
    // A scene that has gone kStuckSeconds without taking input, or "".
    std::string stuckScene(const SceneSurvey& survey);
    void count(const std::string& scene, double seconds);

    // Random choices.
    int below(int count);
    bool chance(double probability);
    // Whole seconds in twentieths, from `minimum` to `maximum`.
    double seconds(double minimum, double maximum);
    // A spot the scene offers, weighted by what lies there; none when it offers nothing.
    const SceneSurvey::Spot* pickSpot(const SceneSurvey& survey);
    // A spot of that kind; none when the scene offers none.
    const SceneSurvey::Spot* pickSpot(const SceneSurvey& survey, SceneSurvey::SpotKind kind);
    // A point on the screen near `point`, in whole world points.
    engine::Vec2 near(const SceneSurvey& survey, const engine::Vec2& point, float radius);
    engine::Vec2 anywhere(const SceneSurvey& survey);
    // Where a touch goes: a spot the scene offers mostly, anywhere now and then.
    engine::Vec2 somewhere(const SceneSurvey& survey);
    // Where a finger dragged from `spot` goes: its target when it has one, else another spot or a
    // point some way off.
    engine::Vec2 dragEnd(const SceneSurvey& survey, const SceneSurvey::Spot& spot);

    RoadPlayer& _player;
    std::mt19937_64 _random;
    int _line = 0;
    // The first assertion logged while playing, and where it failed.
    std::string _assertion;
    std::string _assertionWhere;
    // The game time when the scene last took input, or was fading or asking.
    double _lastLiveSeconds = 0.0;
    std::vector<SceneTally> _tally;
};
