#include "engine/render/Renderer.h"

namespace engine {

// The main target and its GL state arrive with the picture-drawing module; until then a frame
// has nothing to set up or flush.
void Renderer::beginFrame() {}

void Renderer::drawWindowOverlay(const Rgba&) {}

void Renderer::endFrame() {}

void Renderer::render() {}

}  // namespace engine
