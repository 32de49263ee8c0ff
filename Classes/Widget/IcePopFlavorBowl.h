#pragma once

#include <string>
#include <utility>

#include "Widget/BaseNode.h"

namespace engine {
class Sprite;
}

class IcePopFlavorButton;

// The bowl that receives a chosen fruit in the flavour chooser: the fruit's picture between the
// bowl's back and front, all centred on the bowl's origin. It remembers the button and the fruit
// it holds, and shows the fruit with its two cut halves flying off. Made with
// BaseNode::create<IcePopFlavorBowl>; empty as made.
class IcePopFlavorBowl : public BaseNode {
public:
    // The back "bowl2_1.png" (z 1), the empty, transparent fruit (z 2) and the front
    // "bowl2_2.png" (z 3); the bowl takes the front's size. False when the node's set-up fails.
    bool init() override;

    // The button whose fruit the bowl holds (not owned); none at first, and a reset keeps it.
    virtual IcePopFlavorButton* getFlavorButton() const { return _flavorButton; }
    virtual void setFlavorButton(IcePopFlavorButton* button) { _flavorButton = button; }
    // The fruit's picture name without ".png" ("fruit" + flavour); empty when the bowl is empty.
    virtual const std::string& getFlavorFile() const { return _flavorFile; }
    virtual void setFlavorFile(std::string file) { _flavorFile = std::move(file); }

    // Empties the bowl: no fruit picture, no fruit name. The button is kept.
    void resetFlavor();
    // Shows the whole fruit (`getFlavorFile()` + ".png") at full opacity, its scale untouched,
    // while its two halves (+ "_1.png", + "_2.png") fly up and apart and fade away in 0.5 s.
    void showFlavor();
    // Shows `file` as the fruit at full opacity and that scale.
    void showFlavor(const std::string& file, float scale);

private:
    IcePopFlavorButton* _flavorButton = nullptr;
    std::string _flavorFile;
    engine::Sprite* _flavorSprite = nullptr;
};
