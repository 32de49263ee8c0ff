// Rendering figures: a frame of sprites through the immediate path, and the eating
// screen's bite measurement at one tenth against full size.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Image.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/MainTarget.h"
#include "engine/render/StencilClip.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Quad;
using engine::Rect;
using engine::Rgba;

engine::RefPtr<engine::Texture2D> makeTexture(int width, int height, Rgba (*color)(int, int, int, int)) {
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba c = color(x, y, width, height);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    auto* image = new engine::Image();
    image->initWithRawData(pixels.data(), pixels.size(), width, height, 32);
    engine::RefPtr<engine::Texture2D> texture(engine::Texture2D::createWithImage(image));
    image->release();
    return texture;
}

// A round picture with a soft edge, as treats and stickers are.
Rgba disc(int x, int y, int w, int h) {
    float d = std::hypot(x - w / 2.0f, y - h / 2.0f) / (w / 2.0f);
    if (d >= 1) return Rgba(0, 0, 0, 0);
    auto a = static_cast<std::uint8_t>(d > 0.9f ? 255 * (1 - d) * 10 : 255);
    return Rgba(a, static_cast<std::uint8_t>(a * 0.6f), static_cast<std::uint8_t>(a * 0.3f), a);
}

engine::MainTarget* screen() {
    static engine::MainTarget* target = [] {
        engine::MainTarget* made = engine::MainTarget::create(640, 960);
        made->retain();
        return made;
    }();
    return target;
}

// (a) 300 sprites of 64 x 64 at 640 x 960, cleared and finished every frame.
// Arg 0: each sprite its own draw call, pictures switching round six textures at every
// sprite (the worst order); arg 1: the same calls on one texture; arg 2: one call for all.
void BM_FrameOf300Sprites(benchmark::State& state) {
    screen()->bind();
    const int mode = static_cast<int>(state.range(0));
    std::vector<engine::RefPtr<engine::Texture2D>> textures;
    textures.reserve(6);
    for (int i = 0; i < 6; ++i) textures.push_back(makeTexture(64, 64, disc));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 576), y(0, 896);
    std::vector<Quad> quads;
    quads.reserve(300);
    for (int i = 0; i < 300; ++i) quads.push_back(Quad::fromRect(Rect(x(random), y(random), 64, 64)));
    engine::DrawParams params;
    params.projection = engine::Mat4::orthographic(0, 640, 0, 960);
    params.texture = textures[0].get();
    for (auto _ : state) {
        screen()->clear(0.5f, 0.7f, 0.9f, 1);
        if (mode == 2) {
            engine::ImmediateDraw::drawQuads(quads.data(), quads.size(), params);
        } else {
            for (std::size_t i = 0; i < quads.size(); ++i) {
                if (mode == 0) params.texture = textures[i % textures.size()].get();
                engine::ImmediateDraw::drawQuad(quads[i], params);
            }
        }
        glFinish();  // the software renderer's work is part of the frame
    }
    state.SetItemsProcessed(state.iterations() * 300);
    const char* labels[] = {"a call per sprite, 6 textures interleaved", "a call per sprite, one texture",
                            "one call for all"};
    state.SetLabel(labels[mode]);
}
BENCHMARK(BM_FrameOf300Sprites)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// (b) The bite measurement: a 500 x 500 treat with three bites, drawn through an inverted
// clip into a new render texture with depth-stencil, read back and its visible pixels counted.
// Arg 10: drawn at one tenth into 50 x 50; arg 1: at full size into 500 x 500.
void BM_BiteMeasurement(benchmark::State& state) {
    const int divisor = static_cast<int>(state.range(0));
    const int side = 500 / divisor;
    const float scale = 1.0f / static_cast<float>(divisor);
    auto treat = makeTexture(500, 500, disc);
    auto bite = makeTexture(100, 100, disc);
    double fraction = 0;
    for (auto _ : state) {
        engine::FrameBuffer* target = engine::FrameBuffer::create(side, side, engine::PixelFormat::RGBA8888,
                                                                  engine::FrameBuffer::kDepth24Stencil8);
        engine::DrawParams params;
        params.projection = target->getOwnProjection();
        target->begin();
        engine::StencilClip::beginMark(0.01f);
        params.texture = bite.get();
        for (Rect b : {Rect(380, 200, 100, 100), Rect(50, 50, 100, 100), Rect(200, 420, 100, 100)}) {
            Rect scaled(b.origin.x * scale, b.origin.y * scale, b.size.width * scale, b.size.height * scale);
            engine::ImmediateDraw::drawQuad(Quad::fromRect(scaled), params);
        }
        engine::StencilClip::beginContent(true);
        params.texture = treat.get();
        engine::ImmediateDraw::drawQuad(Quad::fromRect(Rect(0, 0, side, side)), params);
        engine::StencilClip::end();
        target->end();
        engine::Image* image = target->newImage();
        const unsigned char* data = image->getData();
        int visible = 0;
        for (int i = 0, n = image->getWidth() * image->getHeight(); i < n; ++i) visible += data[i * 4 + 3] != 0;
        fraction = static_cast<double>(visible) / (image->getWidth() * image->getHeight());
        image->release();
        engine::AutoreleasePool::getInstance().drain();
    }
    state.counters["visible"] = fraction;
    state.SetLabel(divisor == 1 ? "500 x 500 at full size" : "50 x 50 at one tenth");
}
BENCHMARK(BM_BiteMeasurement)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

// The read-back alone, FBO already drawn: 50 x 50 against 500 x 500.
void BM_ReadBack(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    engine::RefPtr<engine::FrameBuffer> target(engine::FrameBuffer::create(side, side));
    target->clear(0.2f, 0.4f, 0.6f, 1);
    for (auto _ : state) {
        engine::Image* image = target->newImage();
        benchmark::DoNotOptimize(image->getData());
        image->release();
    }
    state.SetBytesProcessed(state.iterations() * side * side * 4);
}
BENCHMARK(BM_ReadBack)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
