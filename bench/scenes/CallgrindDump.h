#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>

// One dump of a callgrind profile, reduced to what the scene costs need: the instructions run
// since the dump before, and how many of them ran inside the graphics driver.
struct CallgrindDump {
    // The label a client request gave the dump ("" when something else triggered it).
    std::string label;
    // Every instruction of the dump (its first event, Ir).
    std::uint64_t instructions = 0;
    // The instructions of calls made from outside the driver into it, everything they called included.
    std::uint64_t driverInstructions = 0;

    // What the game and the engine ran themselves.
    std::uint64_t ownInstructions() const {
        return instructions > driverInstructions ? instructions - driverInstructions : 0;
    }
};

// Tells whether an object file (a shared library's path) belongs to the graphics driver.
using DriverTest = std::function<bool(const std::string& objectPath)>;

// Reads one callgrind output file (compressed names or not); none when it has no totals.
std::optional<CallgrindDump> readCallgrindDump(std::istream& in, const DriverTest& isDriver);

// Mesa's libraries as this machine loads them for OpenGL ES on EGL, and code they made at run
// time (no object file).
bool isMesaDriverObject(const std::string& objectPath);
