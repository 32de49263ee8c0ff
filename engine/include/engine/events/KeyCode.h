#pragma once

namespace engine {

// Keys the platform reports. Back is the Android back key.
enum class KeyCode { None, Back, Menu, Enter, Space, Escape };

}  // namespace engine
