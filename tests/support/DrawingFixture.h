#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace testsupport {

// The base of tests that look at what nodes draw: an engine fixture whose view is small
// (kViewSize points, one pixel each) with main-target drawing on, and a picture folder on the
// search paths.
//
//   TEST_F(MySpriteTest, ShowsItsPicture) {
//       addPicture("dot.png", 4, 4, [](int, int) { return engine::Rgba(255, 0, 0, 255); });
//       engine::Scene* scene = runScene();
//       scene->addChild(engine::Sprite::create("dot.png"));
//       auto shot = frame();                       // one frame, read back
//       EXPECT_EQ(pixelAtFromBottom(*shot, 0, 0), engine::Rgba(0, 0, 0, 255));
//   }
class DrawingFixture : public EngineFixture {
protected:
    static constexpr engine::Size kViewSize{80.0f, 80.0f};
    // The colours of the orientation picture that addQuadrants writes.
    static constexpr engine::Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
        kWhite{255, 255, 255, 255};

    void SetUp() override;

    // Runs one frame and reads the main target back (upright, premultiplied, 32 bits).
    engine::RefPtr<engine::Image> frame();
    // Writes a PNG of straight-alpha pixels, `color(x, y)` with y from the top, into the
    // picture folder and returns its full path.
    std::string addPicture(const std::string& name, int width, int height,
                           const std::function<engine::Rgba(int, int)>& color);
    // "quadrants.png", a picture that shows which way it is drawn: 20 x 20 points, red top-left,
    // green top-right, blue bottom-left, white bottom-right.
    void addQuadrants();

    TempFolder pictures;
};

}  // namespace testsupport
