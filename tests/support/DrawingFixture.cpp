/*
 * Prepares an engine that really draws, reads its frames back as images and writes the pictures
 * that tests show.
 */
#include "support/DrawingFixture.h"

#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GLView.h"
#include "engine/scene/SceneManager.h"
#include "support/FrameClock.h"
#include "support/PictureFiles.h"
#include "support/Pixels.h"

namespace testsupport {

void DrawingFixture::SetUp() {
    // Has to come first: the base resets the engine, sets its own larger view and turns drawing
    // off, which would undo the lines below.
    EngineFixture::SetUp();
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    manager->setGLView(engine::GLView::createWithFrameSize("drawing test", kViewSize));
    manager->getRenderer()->setDrawingEnabled(true);
    engine::FileUtils::getInstance()->setSearchPaths({pictures.path()});
}

engine::RefPtr<engine::Image> DrawingFixture::frame() {
    // The frame must run before the read-back, or the image would lack what the test has just
    // added.
    step();
    return adopt(engine::SceneManager::getInstance()->getGLView()->newFrameImage());
}

std::string DrawingFixture::addPicture(const std::string& name, int width, int height,
                                       const std::function<engine::Rgba(int, int)>& color) {
    std::vector<engine::Rgba> pixels;
    for (int y = 0; y < height; ++y) {
        // Row by row from the top, the order writePng takes its pixels in.
        for (int x = 0; x < width; ++x) pixels.push_back(color(x, y));
    }
    std::string path = pictures.at(name);
    writePng(path, width, height, PngKind::Rgba, pixels);
    return path;
}

void DrawingFixture::addQuadrants() {
    addPicture("quadrants.png", 20, 20, [](int x, int y) {
        if (y < 10) return x < 10 ? kRed : kGreen;
        return x < 10 ? kBlue : kWhite;
    });
}

}  // namespace testsupport
