/*
 * Keeps a global pointer to the newest Application; destroying an older one leaves that pointer
 * alone.
 */
#include "engine/scene/Application.h"

namespace engine {

namespace {
Application* s_instance = nullptr;
}

Application* Application::getInstance() { return s_instance; }

Application::Application() { s_instance = this; }

Application::~Application() {
    if (s_instance == this) s_instance = nullptr;
}

}  // namespace engine
