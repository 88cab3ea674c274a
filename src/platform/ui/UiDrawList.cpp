/*
 * Collects transformed vertices and triangle indices, and groups the indices into batches by
 * atlas. After Clear the atlas must be set again before anything is added, because Clear forgets
 * it. Shapes go through AddFan, which writes the indices first and then has Grow count them.
 */
#include "platform/ui/UiDrawList.h"

namespace Veltra {

void UiDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    atlas_ = nullptr;
}

void UiDrawList::SetAtlas(const UiAtlas* atlas) { atlas_ = atlas; }

void UiDrawList::Grow(std::uint32_t indexCount) {
    if (batches_.empty() || batches_.back().atlas != atlas_) {
        // The indices are in already: the batch starts where they do.
        batches_.push_back(UiBatch{atlas_, static_cast<std::uint32_t>(indices_.size()) - indexCount, 0});
    }
    batches_.back().indexCount += indexCount;
}

void UiDrawList::AddQuad(const Affine2D& toScreen, const Rect& rect, const Rect& uv, Color32 color) {
    // Corners and uvs run in the same order, from the lower left by way of the upper left.
    const Vector2 points[4] = {rect.Min(), {rect.x, rect.y + rect.height}, rect.Max(), {rect.x + rect.width, rect.y}};
    const Vector2 uvs[4] = {uv.Min(), {uv.x, uv.y + uv.height}, uv.Max(), {uv.x + uv.width, uv.y}};
    AddFan(toScreen, points, uvs, 4, color);
}

void UiDrawList::AddFan(const Affine2D& toScreen, const Vector2* points, const Vector2* uvs, int count,
                        Color32 color) {
    // Fewer than three points make no triangle, and the unsigned index count below would wrap.
    if (count < 3) return;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < count; ++i) vertices_.push_back(UiVertex{toScreen.Apply(points[i]), uvs[i], color});
    // Four points starting at vertex 8 give 8, 9, 10 and 8, 10, 11.
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(first);
        indices_.push_back(first + static_cast<std::uint32_t>(i));
        indices_.push_back(first + static_cast<std::uint32_t>(i + 1));
    }
    Grow(static_cast<std::uint32_t>(3 * (count - 2)));
}

}  // namespace Veltra
