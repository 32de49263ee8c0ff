#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {
class ColorLayer;
class ImageButton;
class ListView;
class Node;
class Widget;
}  // namespace engine

// The slush machine's flavour picker, shown over the scene: a dark mask blocks everything below,
// a panel drops in with the twenty slushy flavours on shelves, the list scrolls down and back up
// once to show them all, and then one flavour can be picked. The pick breaks that flavour's ice;
// the panel leaves upwards, the picker hands the flavour's number (1 to 20) to its callback and
// removes itself. It has no other way to close.
class SlushyChooseFlavor : public engine::Layer {
public:
    using PickCallback = std::function<void(int flavorNumber)>;

    // Opens a picker on `parent` at z 100; `callback` gets the picked flavour once, just before the
    // picker goes. Nothing opens, and the callback never runs, when the picker cannot be made or
    // `parent` is null (which asserts).
    static void showWithCallback(const PickCallback& callback, engine::Node* parent);
    // A picker without a callback, handed out for deferred release; null when its set-up fails.
    static SlushyChooseFlavor* create();

    // The mask fading to 200, the panel dropping in, the eight shelves, and the preview: the list
    // scrolls to its bottom at 1.0 s and back to its top at 2.2 s (1.0 s each), and takes
    // touches from 4.0 s. False when the layer's own set-up fails or a piece cannot be made.
    bool init() override;

protected:
    SlushyChooseFlavor() = default;

    // One shelf of the list holding the flavours of `row` (three a shelf, none above 20).
    engine::Widget* createShelf(int row);
    // The flavour on its ice, a widget whose origin is the flavour's centre, placed in its shelf's
    // column (0 to 2).
    engine::Widget* createFlavorItem(int flavorNumber, int column);
    // A touch ended on the button of that flavour: the first one breaks its ice and closes the picker.
    void pick(engine::ImageButton* button, engine::Widget* item, int flavorNumber);
    // The panel has left: the callback gets the flavour and the picker goes.
    void close(int flavorNumber);

    engine::ColorLayer* _maskLayer = nullptr;
    // Holds the background, the list and the frame over it.
    engine::Node* _panel = nullptr;
    PickCallback _pickCallback;
    engine::ListView* _listView = nullptr;
    // Set by the first pick and never cleared: one flavour a picker.
    bool _isPicking = false;
};
