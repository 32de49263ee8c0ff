/*
 * Plays random input against the running game and writes every step to the road before playing it,
 * so the road ends with the step under way when something went wrong. Each round turns a survey of
 * the scene into an event of one or more steps, plays them, adds the game time to the scene's
 * tally and surveys again. A failed step, an engine assertion, a quit or a scene that takes no
 * input for too long ends the run. The random choices share one seeded generator, so an added or
 * removed draw shifts the later ones.
 */
#include "Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

#include "RoadPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"

namespace {

using Kind = RoadStep::Kind;

// What the monkey does next, and how often in a hundred.
enum class Event {
    Tap, Drag, LongPress, Swipe, TapAnywhere, DragAnywhere, TwoFingers, HeldFinger, Back, Tilt, Wait, Away, AdAnswer
};

struct Weighted {
    Event event;
    int weight;
};

// The weights add up to 100, the range of the roll in nextEvent. With a smaller sum the rolls left
// over would become Wait, and with a larger one the last entries would be cut off.
constexpr Weighted kEvents[] = {
    {Event::Tap, 36},        {Event::Drag, 16},        {Event::LongPress, 5},  {Event::Swipe, 6},
    {Event::TapAnywhere, 6}, {Event::DragAnywhere, 4}, {Event::TwoFingers, 5}, {Event::HeldFinger, 5},
    {Event::Back, 3},        {Event::Tilt, 5},         {Event::Wait, 6},       {Event::Away, 2},
    {Event::AdAnswer, 1},
};

// The full-screen ads the Java side is told how to answer, and its answers (a quarter of these
// events answer the game's permission requests instead).
constexpr const char* kAdKinds[] = {"interstitial", "crosspromo", "rewarded"};
constexpr const char* kAdAnswers[] = {"ready", "none", "late", "fail"};

// How often the monkey picks each kind of spot, while the scene offers one: a scene with twenty
// tiles and one next button, or a hundred stickers, still gets its next pressed now and then.
int weightOf(SceneSurvey::SpotKind kind) {
    switch (kind) {
        case SceneSurvey::SpotKind::Button:
            return 35;
        case SceneSurvey::SpotKind::Component:
            return 30;
        case SceneSurvey::SpotKind::Tile:
            return 20;
        case SceneSurvey::SpotKind::Sticker:
        case SceneSurvey::SpotKind::List:
        case SceneSurvey::SpotKind::Picture:
            return 10;
    }
    return 10;
}

// The chance that a question other than the quit question is answered no.
constexpr double kNoChance = 0.75;

// The finger that another finger's touch holds down, and a third one.
constexpr int kHeldFinger = 1;
constexpr int kThirdFinger = 2;

// Fields not set by the builders below keep the defaults of RoadStep.
RoadStep step(Kind kind) {
    RoadStep made;
    made.kind = kind;
    return made;
}

RoadStep tap(const engine::Vec2& at) {
    RoadStep made = step(Kind::Tap);
    made.from = at;
    return made;
}

RoadStep drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) {
    RoadStep made = step(Kind::Drag);
    made.from = from;
    made.to = to;
    made.seconds = seconds;
    return made;
}

// nextEvent gives each Down an Up with the same id within the same event, so no finger stays down
// into the next one.
RoadStep finger(Kind kind, int id, const engine::Vec2& at) {
    RoadStep made = step(kind);
    made.finger = id;
    made.from = at;
    return made;
}

RoadStep wait(double seconds) {
    RoadStep made = step(Kind::Wait);
    made.seconds = seconds;
    return made;
}

RoadStep tilt(double x, double y, double z) {
    RoadStep made = step(Kind::Tilt);
    made.tiltX = x;
    made.tiltY = y;
    made.tiltZ = z;
    return made;
}

}  // namespace

Monkey::Monkey(RoadPlayer& player, std::uint64_t seed) : _player(player), _random(seed) {}

// Returns nothing when all events ran without a fault. The line counter and the tally are not
// reset here, so a second call goes on from the first.
std::optional<RoadError> Monkey::play(int events, std::ostream& road, const std::string& roadFile) {
    engine::SceneManager* scenes = engine::SceneManager::getInstance();
    // An assertion logs two records: what failed, then where.
    _assertion.clear();
    // Each text is filled once, so the first assertion is the one reported. The observer holds
    // `this` and must be taken off before the monkey goes away.
    engine::LogSink::setObserver([this](const engine::LogRecord& record) {
        if (!_assertion.empty() && _assertionWhere.empty() && record.tag == "engine assert") {
            _assertionWhere = record.text;
        } else if (_assertion.empty() && record.text.rfind("Assert failed: ", 0) == 0) {
            _assertion = record.text;
        }
    });
    // Starts the stuck clock now, so that game time from before this call does not count.
    _lastLiveSeconds = scenes->getTotalTimeSeconds();
    std::optional<RoadError> fault;
    // No frame runs between the end of one event and the start of the next: one survey serves both.
    SceneSurvey survey = SceneSurvey::take();
    for (int event = 0; event < events && !fault; ++event) {
        const double start = scenes->getTotalTimeSeconds();
        // All steps of an event are chosen from the survey before its first step, even if that
        // step changes the scene.
        for (const RoadStep& next : nextEvent(survey)) {
            fault = playStep(next, road, roadFile);
            if (fault) break;
        }
        // The time goes to the scene in which the event began, and an event that ended in a fault
        // is counted too.
        count(survey.sceneName, scenes->getTotalTimeSeconds() - start);
        // Leaving here keeps the stuck check from replacing this fault with its own.
        if (fault) break;
        survey = SceneSurvey::take();
        const std::string stuck = stuckScene(survey);
        // A stuck scene has no step of its own to blame, so the fault names the last line played.
        if (!stuck.empty()) fault = RoadError{roadFile, _line, stuck};
    }
    // Faults leave the loop by break rather than return, so that the observer is also removed
    // after them.
    engine::LogSink::setObserver({});
    return fault;
}

std::optional<RoadError> Monkey::playStep(RoadStep next, std::ostream& road, const std::string& roadFile) {
    next.line = ++_line;
    // The flush pushes the line out of the stream's buffer, so it is kept even if playing the step
    // ends the process.
    road << next.toLine() << "\n" << std::flush;
    // The player's own failure comes first, ahead of an assertion or a quit in the same step.
    if (std::optional<RoadError> failure = _player.play({next}, roadFile)) return failure;
    const std::string fault = faultOfLastStep();
    if (!fault.empty()) return RoadError{roadFile, next.line, fault};
    return std::nullopt;
}

// An assertion is named before a quit when a step caused both; its place is added only if that
// record was logged.
std::string Monkey::faultOfLastStep() const {
    if (!_assertion.empty()) {
        return "the engine asserted: " + _assertion + (_assertionWhere.empty() ? "" : " (" + _assertionWhere + ")");
    }
    if (_player.getQuit()) {
        return "the game quit (status " + std::to_string(_player.getQuit()->status) +
               ") though the quit question is always answered no";
    }
    return "";
}

// A fade, an open dialog or a spot that takes input renews the clock. This is looked at only
// between events, so a moment of life in the middle of an event goes unseen.
std::string Monkey::stuckScene(const SceneSurvey& survey) {
    const double now = engine::SceneManager::getInstance()->getTotalTimeSeconds();
    if (survey.fading || survey.dialogOpen || survey.takesInput()) {
        _lastLiveSeconds = now;
        return "";
    }
    // Reaching exactly kStuckSeconds already counts as stuck.
    if (now - _lastLiveSeconds < kStuckSeconds) return "";
    const std::string scene = survey.sceneName.empty() ? "the running scene" : survey.sceneName;
    const std::string why = survey.busy ? "it stays busy" : "a touch reaches nothing that takes it";
    return scene + " has taken no input for " + std::to_string(static_cast<int>(kStuckSeconds)) +
           " s of game time: " + why;
}

void Monkey::count(const std::string& scene, double seconds) {
    const std::string name = scene.empty() ? "(no scene)" : scene;
    auto found = std::find_if(_tally.begin(), _tally.end(), [&](const SceneTally& t) { return t.scene == name; });
    // Inserting may move the vector's storage, so the iterator is taken anew from insert. New
    // scenes go to the end, which keeps the tally in the order they were first seen.
    if (found == _tally.end()) found = _tally.insert(_tally.end(), SceneTally{name, 0, 0.0});
    ++found->events;
    found->seconds += seconds;
}

std::string Monkey::summary() const {
    int events = 0;
    double seconds = 0.0;
    std::string scenes;
    // Only the figures pass through this fixed buffer; scene names are appended as strings and are
    // not cut.
    char figures[64];
    for (const SceneTally& tally : _tally) {
        events += tally.events;
        seconds += tally.seconds;
        std::snprintf(figures, sizeof figures, " %d events %.0f s", tally.events, tally.seconds);
        scenes += (scenes.empty() ? "" : ", ") + tally.scene + figures;
    }
    // The total is rounded separately from the parts: scenes of 10.4 s and 5.4 s print as 10 and
    // 5, but the total as 16.
    std::snprintf(figures, sizeof figures, "%d events, %.0f s of game time", events, seconds);
    return std::string(figures) + "; by scene: " + scenes;
}

// An open quit question overrides the weighted choice, since a quit ends the run as a fault.
Monkey::Steps Monkey::nextEvent(const SceneSurvey& survey) {
    if (survey.quitQuestionOpen) return answerQuitQuestion(survey);

    int roll = below(100);
    Event event = Event::Wait;
    // Each weight passed is taken off the roll. A roll of 40 is not below Tap's 36, becomes 4 and
    // falls within Drag's 16; 99 is down to 0 at AdAnswer.
    for (const Weighted& weighted : kEvents) {
        if (roll < weighted.weight) {
            event = weighted.event;
            break;
        }
        roll -= weighted.weight;
    }
    // The spot is drawn even for events that do not use it, so moving this call changes what a
    // seed plays.
    const SceneSurvey::Spot* spot = pickSpot(survey);
    // These four events dereference the spot below, so without one they must become something
    // else.
    if (!spot && (event == Event::Tap || event == Event::Drag || event == Event::LongPress || event == Event::Swipe)) {
        event = chance(0.5) ? Event::TapAnywhere : Event::Wait;
    }
    switch (event) {
        case Event::Tap:
            return {tap(near(survey, spot->worldPoint, 4))};
        case Event::Drag:
            return {drag(near(survey, spot->worldPoint, 4), dragEnd(survey, *spot), seconds(0.1, 1.0))};
        case Event::LongPress: {
            // Held mostly on a piece: a lever, a straw, a treat.
            const SceneSurvey::Spot* piece = chance(0.8) ? pickSpot(survey, SceneSurvey::SpotKind::Component) : nullptr;
            // Falls back to the spot already picked when the draw fails or the scene has no
            // component.
            const engine::Vec2 at = near(survey, (piece ? piece : spot)->worldPoint, 4);
            // A drag that ends where it starts is a press held for that time.
            return {drag(at, at, seconds(0.5, 4.0))};
        }
        case Event::Swipe: {
            const float angle = static_cast<float>(below(360)) * 3.14159265f / 180.0f;
            // Between 80 and 399 units long; near then clamps the end to the screen, so a swipe
            // close to an edge comes out shorter.
            const float length = static_cast<float>(80 + below(320));
            const engine::Vec2 from = near(survey, spot->worldPoint, 4);
            const engine::Vec2 to = near(survey, from + engine::Vec2(std::cos(angle), std::sin(angle)) * length, 0);
            return {drag(from, to, seconds(0.1, 0.5))};
        }
        case Event::TapAnywhere:
            return {tap(anywhere(survey))};
        case Event::DragAnywhere:
            return {drag(anywhere(survey), anywhere(survey), seconds(0.1, 1.5))};
        case Event::TwoFingers: {
            const engine::Vec2 held = somewhere(survey);
            // In three of ten cases the drag starts on the very point the first finger holds.
            const engine::Vec2 from = chance(0.3) ? held : somewhere(survey);
            Steps steps = {finger(Kind::Down, kHeldFinger, held)};
            const bool third = chance(0.3);
            if (third) steps.push_back(finger(Kind::Down, kThirdFinger, somewhere(survey)));
            // The drag runs while the held finger is still down, and ends either at a new place or
            // within 60 units of its start along each axis.
            steps.push_back(drag(from, chance(0.5) ? somewhere(survey) : near(survey, from, 60), seconds(0.1, 1.0)));
            const engine::Vec2 lift = chance(0.5) ? near(survey, held, 40) : held;
            // The held finger is moved to its new place before it lifts there. If near gave back
            // the same point, no Move is needed.
            if (lift != held) steps.push_back(finger(Kind::Move, kHeldFinger, lift));
            steps.push_back(finger(Kind::Up, kHeldFinger, lift));
            if (third) steps.push_back(finger(Kind::Up, kThirdFinger, somewhere(survey)));
            return steps;
        }
        case Event::HeldFinger: {
            const engine::Vec2 held = somewhere(survey);
            // One finger stays still while one or two taps land elsewhere, and it lifts where it
            // went down.
            Steps steps = {finger(Kind::Down, kHeldFinger, held), tap(somewhere(survey))};
            if (chance(0.5)) steps.push_back(tap(somewhere(survey)));
            steps.push_back(finger(Kind::Up, kHeldFinger, held));
            return steps;
        }
        case Event::Back:
            return {step(Kind::Back)};
        case Event::Tilt: {
            // Values from -1.0 to 1.0 in steps of a tenth; a draw of 3 gives -0.7.
            auto tenths = [this] { return static_cast<double>(below(21) - 10) / 10.0; };
            if (chance(0.3)) return {tilt(0, 0, -1)};
            const double x = tenths();
            const double y = tenths();
            return {tilt(x, y, chance(0.8) ? -1.0 : tenths())};
        }
        case Event::Wait:
            return {wait(seconds(0.0, 2.0))};
        case Event::Away:
            // Background and Foreground belong to one event, so the next event does not start with
            // the game still away.
            return {step(Kind::Background), wait(seconds(0.0, 2.0)), step(Kind::Foreground)};
        case Event::AdAnswer: {
            if (chance(0.25)) {
                RoadStep permission = step(Kind::Permission);
                permission.answer = chance(0.5) ? "grant" : "refuse";
                return {permission};
            }
            RoadStep answer = step(Kind::Ad);
            // The counts 3 and 4 must match the lengths of kAdKinds and kAdAnswers.
            answer.name = kAdKinds[below(3)];
            answer.answer = kAdAnswers[below(4)];
            // Only "ready" and "late" are given a time; "none" and "fail" keep the default.
            if (answer.answer == "ready") answer.seconds = seconds(0.5, 3.0);
            if (answer.answer == "late") answer.seconds = seconds(0.5, 6.0);
            return {answer};
        }
    }
    // Every case above returns, so no named event gets here.
    return {wait(seconds(0.0, 2.0))};
}

Monkey::Steps Monkey::answerQuitQuestion(const SceneSurvey& survey) {
    const auto no = std::find_if(survey.spots.begin(), survey.spots.end(), [](const SceneSurvey::Spot& spot) {
        return spot.isNo;
    });
    // One roll is cut into bands: below 70 taps the no, then 10 for Back, 5 for going away and 15
    // for waiting. If the survey has no such spot, the first band falls through to Back, which
    // then gets 80. The tap has no scatter, so it cannot slip to a neighbour.
    const int roll = below(100);
    if (no != survey.spots.end() && roll < 70) return {tap(near(survey, no->worldPoint, 0))};
    if (roll < 80) return {step(Kind::Back)};
    if (roll < 85) return {step(Kind::Background), wait(seconds(0.0, 2.0)), step(Kind::Foreground)};
    return {wait(seconds(0.0, 2.0))};
}

// Gives 0 to count - 1. The count must be at least 1, because the distribution needs a range that
// is not empty.
int Monkey::below(int count) { return static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(_random)); }

bool Monkey::chance(double probability) { return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < probability; }

// Draws in twentieths of a second with both ends included: 0.1 to 1.0 becomes 2 to 20, which is 19
// values 0.05 apart.
double Monkey::seconds(double minimum, double maximum) {
    const int first = static_cast<int>(std::lround(minimum * 20));
    const int last = static_cast<int>(std::lround(maximum * 20));
    return static_cast<double>(first + below(last - first + 1)) / 20.0;
}

// The pointer leads into survey.spots, so it is good only while that survey lives unchanged.
// Unlike the other overload, this one does not favour the no of an open dialog.
const SceneSurvey::Spot* Monkey::pickSpot(const SceneSurvey& survey, SceneSurvey::SpotKind kind) {
    std::vector<const SceneSurvey::Spot*> spots;
    for (const SceneSurvey::Spot& spot : survey.spots) {
        if (spot.kind == kind) spots.push_back(&spot);
    }
    if (spots.empty()) return nullptr;
    return spots[static_cast<std::size_t>(below(static_cast<int>(spots.size())))];
}

const SceneSurvey::Spot* Monkey::pickSpot(const SceneSurvey& survey) {
    if (survey.dialogOpen) {
        // Mostly no, so that the monkey goes on where it was.
        const auto no = std::find_if(survey.spots.begin(), survey.spots.end(),
                                     [](const SceneSurvey::Spot& spot) { return spot.isNo; });
        // Otherwise the pick goes on among all the spots, the no included, so it can still be
        // chosen below.
        if (no != survey.spots.end() && chance(kNoChance)) return &*no;
    }
    // A kind first, by weight among those the scene offers, then one spot of that kind.
    std::map<SceneSurvey::SpotKind, std::vector<const SceneSurvey::Spot*>> byKind;
    for (const SceneSurvey::Spot& spot : survey.spots) byKind[spot.kind].push_back(&spot);
    int total = 0;
    // A kind counts once, however many spots it has. With one button and twenty tiles the total is
    // 55, and the button gets 35 of it.
    for (const auto& [kind, spots] : byKind) total += weightOf(kind);
    // Happens only when there are no spots, and below must not be called with 0.
    if (total == 0) return nullptr;
    int roll = below(total);
    for (const auto& [kind, spots] : byKind) {
        roll -= weightOf(kind);
        if (roll < 0) return spots[static_cast<std::size_t>(below(static_cast<int>(spots.size())))];
    }
    // The roll is less than the total, so the loop has already returned by the time all weights
    // are taken off.
    return nullptr;
}

// Scatters the point by whole units within a square, up to the radius along each axis, then rounds
// and clamps it. A radius of 0 makes no draw and just rounds and clamps.
engine::Vec2 Monkey::near(const SceneSurvey& survey, const engine::Vec2& point, float radius) {
    const int reach = static_cast<int>(radius);
    const float dx = reach > 0 ? static_cast<float>(below(2 * reach + 1) - reach) : 0.0f;
    const float dy = reach > 0 ? static_cast<float>(below(2 * reach + 1) - reach) : 0.0f;
    // The upper edge is exclusive: a screen from 0 to 480 allows 0 to 479. The screen must hold at
    // least one whole unit, since clamp needs its lower bound not to exceed the upper.
    const float x = std::clamp(std::round(point.x + dx), std::ceil(survey.screen.getMinX()),
                               std::floor(survey.screen.getMaxX()) - 1);
    const float y = std::clamp(std::round(point.y + dy), std::ceil(survey.screen.getMinY()),
                               std::floor(survey.screen.getMaxY()) - 1);
    return {x, y};
}

engine::Vec2 Monkey::anywhere(const SceneSurvey& survey) {
    // At least 1, to keep below valid on a screen less than one unit wide.
    const int width = std::max(1, static_cast<int>(survey.screen.size.width));
    const int height = std::max(1, static_cast<int>(survey.screen.size.height));
    return near(survey, survey.screen.origin + engine::Vec2(static_cast<float>(below(width)),
                                                            static_cast<float>(below(height))), 0);
}

// Four times in five a spot from pickSpot, with its preference for the no of an open dialog;
// otherwise, or when there is no spot, any point of the screen.
engine::Vec2 Monkey::somewhere(const SceneSurvey& survey) {
    const SceneSurvey::Spot* spot = chance(0.8) ? pickSpot(survey) : nullptr;
    return spot ? near(survey, spot->worldPoint, 4) : anywhere(survey);
}

// With a drop point, 80 in a hundred drags end near it, 12 somewhere else and 8 within 200 units
// of the start along each axis. Without one the last two choices split 60 to 40.
engine::Vec2 Monkey::dragEnd(const SceneSurvey& survey, const SceneSurvey::Spot& spot) {
    if (spot.dropPoint && chance(0.8)) return near(survey, *spot.dropPoint, 20);
    if (chance(0.6)) return somewhere(survey);
    return near(survey, spot.worldPoint, 200);
}
