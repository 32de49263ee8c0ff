#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>

// One dump of a callgrind profile, reduced to what the scene costs need: the instructions run
// since the dump before, and how many of them ran outside the game's native part, in the
// platform it calls: the graphics driver and the app's Java side.
struct CallgrindDump {
    // The label a client request gave the dump ("" when something else triggered it).
    std::string label;
    // Every instruction of the dump (its first event, Ir).
    std::uint64_t instructions = 0;
    // The instructions of calls made into the platform from outside it, everything they called
    // included.
    std::uint64_t platformInstructions = 0;

    // What the game and the engine ran themselves.
    std::uint64_t ownInstructions() const {
        return instructions > platformInstructions ? instructions - platformInstructions : 0;
    }
};

// Tells whether an object file (a shared library's path) belongs to the platform.
using PlatformTest = std::function<bool(const std::string& objectPath)>;

// Reads one callgrind output file (compressed names or not); none when it has no totals.
std::optional<CallgrindDump> readCallgrindDump(std::istream& in, const PlatformTest& isPlatform);

// The platform as this machine loads it: Mesa's libraries for OpenGL ES on EGL, the JDK's
// libraries (the Java VM), and code made at run time (no object file: the renderer's shaders,
// the VM's compiled methods).
bool isPlatformObject(const std::string& objectPath);
