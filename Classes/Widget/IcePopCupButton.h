#pragma once

#include <string>
#include <utility>

#include "Widget/BaseButton.h"

namespace engine {
class ImageView;
class Sprite;
}  // namespace engine

// A mould in the mould chooser's list: a frame button with the mould's icon in its middle and
// a clip above its top edge, knowing the picture of the mould that flies to the table when it
// is chosen. Made with BaseButton::create<IcePopCupButton>, then given its mould by setup().
class IcePopCupButton : public BaseButton {
public:
    // Gives the button its mould: the picture that flies to the table is `cupFile`; the clip
    // picture `clipFile` hangs 5 units above the top edge, the icon `iconFile` sits in the middle,
    // both over the frame at z 10. A second call replaces the clip and the icon.
    void setup(const std::string& clipFile, const std::string& iconFile, const std::string& cupFile);

    // The mould's icon on the button; none before setup().
    virtual engine::ImageView* getCupIcon() const { return _cupIcon; }
    virtual void setCupIcon(engine::ImageView* icon) { _cupIcon = icon; }
    // The picture of the mould that flies to the table; empty before setup().
    virtual const std::string& getCupFile() const { return _cupFile; }
    virtual void setCupFile(std::string file) { _cupFile = std::move(file); }
    // The mould flying to or standing on the table while this button is the chosen one (a piece
    // of the scene, not of the button); none otherwise.
    virtual engine::Sprite* getCupSprite() const { return _cupSprite; }
    virtual void setCupSprite(engine::Sprite* sprite) { _cupSprite = sprite; }
    // The clip above the button; none before setup().
    virtual engine::ImageView* getClip() const { return _clip; }
    virtual void setClip(engine::ImageView* clip) { _clip = clip; }

private:
    engine::ImageView* _cupIcon = nullptr;
    std::string _cupFile;
    engine::Sprite* _cupSprite = nullptr;
    engine::ImageView* _clip = nullptr;
};
