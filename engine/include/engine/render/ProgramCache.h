#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

// Programs by name: the engine's own, made on first request, and any a game adds.
class ProgramCache {
public:
    // The engine's programs, all on the standard vertex shader.
    static constexpr const char* kTexturedProgram = "engine textured";     // texture x colour
    static constexpr const char* kColorProgram = "engine colour";          // colour only
    static constexpr const char* kAlphaTestProgram = "engine alpha test";  // texture x colour, alpha test

    static ProgramCache* getInstance();

    // Stores the program under the key, retained; an earlier entry under the same key is
    // replaced and released. A null program removes the entry.
    void addProgram(ShaderProgram* program, const std::string& key);
    // The program under the key, or null. The engine's own keys always give a program
    // while there is a GL context.
    ShaderProgram* getProgram(const std::string& key);
    // Drops every entry; the engine's programs are made again when next asked for.
    void reset();

private:
    ProgramCache() = default;
    std::map<std::string, RefPtr<ShaderProgram>> _programs;
};

}  // namespace engine
