#pragma once

#include <new>
#include <string>

#include "engine/base/Ref.h"
#include "engine/widgets/ImageButton.h"

// The base of the game's image buttons that carry state of their own (the mould button, the
// flavour button): an image button made in two phases like the scenes. A subclass with its own
// set-up overrides the four-picture init() and calls BaseButton's first, stopping on false.
class BaseButton : public engine::ImageButton {
public:
    // A new T set up with those pictures, handed out for deferred release: the caller adds it to
    // the tree or retains it in the same frame. An empty name means no picture; the pictures are
    // plain files. Null when its set-up fails: the half-made T stops what it started and goes.
    template <typename T>
    static T* create(const std::string& normal, const std::string& selected = "", const std::string& disabled = "",
                     TextureSource source = TextureSource::Local);

    ~BaseButton() override;

    using ImageButton::init;
    // The button's own set-up with the three pictures, nothing more.
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              TextureSource source) override;

protected:
    BaseButton() = default;
};

template <typename T>
T* BaseButton::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                      TextureSource source) {
    return engine::createAutoreleased(new (std::nothrow) T(), [&](T* button) {
        return button->init(normal, selected, disabled, source);
    });
}
