/*
 * Gives five of the base scene's corner buttons their pictures from one table of pairs, makes them
 * visible and then refreshes their positions.
 */
#include "Scene/LaunchScene.h"

#include "engine/widgets/ImageButton.h"

bool LaunchScene::init() {
    if (!BaseScene::init()) return false;

    // Another corner needs only another row here, as the loop treats the rows alike.
    const struct {
        engine::ImageButton* button;
        const char* picture;
    } slots[] = {
        {_topLeftButton, "btn_back.png"},     {_topRightButton, "btn_next.png"},
        {_topRightButton2, "btn_reset.png"},  {_bottomLeftButton, "btn_home.png"},
        {_bottomRightButton, "btn_email.png"},
    };
    for (const auto& slot : slots) {
        slot.button->setNormalImage(slot.picture);
        slot.button->setVisible(true);
    }
    refreshButtonsPosition();
    return true;
}
