#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

// One vertex as every program reads it.
struct Vertex {
    Vec2 position;  // in world or render-texture space: node transforms are applied on the CPU
    Vec2 texCoord;  // 0..1 across the texture, t = 0 at the picture's top row
    Rgba color;     // tint x opacity, premultiplied: (r·o, g·o, b·o, o)
};

// Four corners drawn as two triangles (bottom-left, bottom-right, top-left, then
// bottom-right, top-right, top-left).
struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;

    // An axis-aligned quad over `rect` showing the whole texture upright, in one colour.
    static Quad fromRect(const Rect& rect, const Rgba& color = Rgba()) {
        return {{{rect.getMinX(), rect.getMinY()}, {0, 1}, color},
                {{rect.getMaxX(), rect.getMinY()}, {1, 1}, color},
                {{rect.getMinX(), rect.getMaxY()}, {0, 0}, color},
                {{rect.getMaxX(), rect.getMaxY()}, {1, 0}, color}};
    }

    // The same quad with every corner moved by `transform` (a node's space into world space).
    Quad transformed(const AffineTransform& transform) const {
        Quad moved = *this;
        for (Vertex* v : {&moved.bottomLeft, &moved.bottomRight, &moved.topLeft, &moved.topRight}) {
            v->position = transform.apply(v->position);
        }
        return moved;
    }
};

}  // namespace engine
