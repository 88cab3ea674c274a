#pragma once
// The triangles of a frame's interface, in drawing order, ready for the GPU.
//
// Everything draws from the one interface atlas, so a frame is a single batch; the
// list still keeps batches (ranges of indices that share a texture and a clip) so a
// second texture, should one come, splits it without changing any caller. Clear keeps
// the memory: a frame that draws what the last one drew allocates nothing.

#include <cstdint>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiVertex.h"

namespace Veltra {

class UiAtlas;

struct UiBatch {
    const UiAtlas* atlas = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class UiDrawList {
public:
    void Clear();
    // The atlas of what follows; a change starts a new batch.
    void SetAtlas(const UiAtlas* atlas);

    // A quad from an element's own coordinates (rect) through toScreen, showing the
    // given uv rectangle.
    void AddQuad(const Affine2D& toScreen, const Rect& rect, const Rect& uv, Color32 color);
    // A convex polygon as a fan around its first point (local coordinates and uvs).
    void AddFan(const Affine2D& toScreen, const Vector2* points, const Vector2* uvs, int count, Color32 color);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }

private:
    // Counts the indexCount indices just added into the current batch.
    void Grow(std::uint32_t indexCount);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
    const UiAtlas* atlas_ = nullptr;
};

}  // namespace Veltra
