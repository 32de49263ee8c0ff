#include "Widget/BaseButton.h"

BaseButton::~BaseButton() = default;

bool BaseButton::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                      TextureSource source) {
    return ImageButton::init(normal, selected, disabled, source);
}
