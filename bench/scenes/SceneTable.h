#pragma once

#include <string>
#include <vector>

// One scene of the game as the scene costs measure it: how a player gets there from the launch,
// and the moment when it is busiest.
struct SceneRow {
    std::string name;
    // Road steps, one a line, from the game's first frame to the scene on screen.
    std::string wayThere;
    // What the busy moment is, in a few words; empty when the row measures only the steady state.
    std::string moment;
    // Road steps that set the moment up, played unmeasured right after the way there.
    std::string leadIn;
    // Road steps whose frames are the busy moment.
    std::string measured;
    // The row's line in the table file.
    int line = 0;

    // A row named `SCENE: what` adds another moment to a scene measured above: only its moment
    // is measured, not the scene's steady state again.
    bool measuresSteadyState() const { return name.find(':') == std::string::npos; }
};

// The rows of a table file, or the first thing wrong with it.
struct SceneTable {
    std::vector<SceneRow> rows;
    std::string error;

    bool ok() const { return error.empty(); }
    // The row of that name, or null.
    const SceneRow* find(const std::string& name) const;
};

// Reads the table: one row a line, `name | way there | moment | lead-in | measured steps`, the
// last three optional; `#` starts a comment line. A row named `SCENE: what` measures only its
// moment, so it needs one. Steps are road lines with `;` between them; a
// way there that begins with `@NAME` first takes the way to the earlier row NAME, so each row
// states only what a player does after the scene before it. A moment needs measured steps.
SceneTable parseSceneTable(const std::string& text);
