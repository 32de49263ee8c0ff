/*
 * Hands out shader programs by key, building a built-in one the first time it is asked for and
 * then keeping it. Each built-in pairs the one standard vertex shader with a fragment shader
 * chosen by key.
 */
#include "engine/render/ProgramCache.h"

#include "engine/render/ShaderSources.h"

namespace engine {

namespace {

const char* builtInFragmentSource(const std::string& key) {
    if (key == ProgramCache::kTexturedProgram) return kTexturedFragmentShader;
    if (key == ProgramCache::kColorProgram) return kColorFragmentShader;
    if (key == ProgramCache::kAlphaTestProgram) return kAlphaTestFragmentShader;
    return nullptr;
}

}  // namespace

ProgramCache* ProgramCache::getInstance() {
    static ProgramCache* instance = new ProgramCache();
    return instance;
}

void ProgramCache::addProgram(ShaderProgram* program, const std::string& key) {
    if (!program) {
        // Adding null forgets the key, so a built-in one is built afresh at the next request.
        _programs.erase(key);
        return;
    }
    _programs[key] = RefPtr<ShaderProgram>(program);
}

ShaderProgram* ProgramCache::getProgram(const std::string& key) {
    auto found = _programs.find(key);
    // Stored programs come before the built-ins, so one added under a built-in key replaces it.
    if (found != _programs.end()) return found->second.get();
    const char* fragment = builtInFragmentSource(key);
    if (!fragment) return nullptr;
    auto* program = new ShaderProgram();
    if (!program->initWithSources(kStandardVertexShader, fragment)) {
        program->release();
        return nullptr;
    }
    _programs[key] = RefPtr<ShaderProgram>(program);
    // The map's reference keeps the program alive; the caller gets a borrowed pointer.
    program->release();
    return program;
}

void ProgramCache::reset() { _programs.clear(); }

}  // namespace engine
