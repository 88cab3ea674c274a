/*
 * Turns an image's rectangle into textured triangles for the draw list. Populate works out the
 * colour and the sprite's atlas region, then picks a path by type: one quad, a grid of up to nine,
 * a cut quad or a triangle fan. Geometry is built in the rectangle's local space, and the
 * transform to the screen goes along with each call. Positions and atlas coordinates are cut in
 * the same proportions, so a partial fill reveals the picture rather than squeezing it.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiDrawList.h"

namespace Veltra {

namespace {

// Where a local point of `drawn` falls in `uv`.
Vector2 UvAt(Vector2 point, const Rect& drawn, const Rect& uv) {
    // A side of zero length maps to the region's low edge instead of dividing by zero.
    const float u = drawn.width != 0.0f ? (point.x - drawn.x) / drawn.width : 0.0f;
    const float v = drawn.height != 0.0f ? (point.y - drawn.y) / drawn.height : 0.0f;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

// Angles are in degrees, counter-clockwise from the right with y up.
float StartAngle(Image::FillOrigin origin) {
    switch (origin) {
        case Image::FillOrigin::Right: return 0.0f;
        case Image::FillOrigin::Top: return 90.0f;
        case Image::FillOrigin::Left: return 180.0f;
        case Image::FillOrigin::Bottom: return 270.0f;
    }
    return 90.0f;
}

// Where a ray from the centre at that angle leaves a rectangle of half size (hw, hh).
Vector2 EdgePoint(Vector2 centre, float halfWidth, float halfHeight, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float dx = std::cos(radians);
    const float dy = std::sin(radians);
    constexpr float Far = std::numeric_limits<float>::max();
    // These are the ray lengths to the vertical and the horizontal sides. A ray nearly parallel to
    // a pair of sides never meets them, so it gets a huge length and the other pair decides.
    const float tx = std::fabs(dx) > 1e-6f ? halfWidth / std::fabs(dx) : Far;
    const float ty = std::fabs(dy) > 1e-6f ? halfHeight / std::fabs(dy) : Far;
    // The nearer side is where the ray leaves. For half sizes 50 and 20 at 45 degrees the lengths
    // are about 70.7 and 28.3, so it leaves through the top at (20, 20) from the centre.
    const float t = std::min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

Rect Image::SpriteUv(const UiAtlas& atlas) const {
    // With no sprite the region has zero size, so all corners sample the same atlas point and the
    // quad takes one flat colour.
    if (sprite_.Empty()) return Rect{atlas.WhiteUv().x, atlas.WhiteUv().y, 0.0f, 0.0f};
    return sprite_.uv;
}

Rect Image::FittedRect(const Rect& rect) const {
    if (!preserveAspect_ || sprite_.Empty() || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteAspect = sprite_.pixelSize.x / sprite_.pixelSize.y;
    float width = rect.width;
    float height = rect.height;
    // The side with room to spare is cut down. A 64 by 32 sprite has aspect 2; in a 100 by 100
    // rectangle the height becomes 50, with 25 left free above and below.
    if (width / height > spriteAspect) {
        width = height * spriteAspect;
    } else {
        height = width / spriteAspect;
    }
    return Rect{rect.x + (rect.width - width) * 0.5f, rect.y + (rect.height - height) * 0.5f, width, height};
}

void Image::Populate(UiDrawList& list, const RectTransform& rect, const UiAtlas& atlas, float groupAlpha) const {
    const Color32 color = VertexColor(groupAlpha);
    // The test comes after conversion to Color32, so an alpha that converts to zero also adds no
    // triangles.
    if (color.a == 0) return;
    const Rect uv = SpriteUv(atlas);
    switch (type_) {
        case Type::Simple: list.AddQuad(rect.ToScreen(), FittedRect(rect.LocalRect()), uv, color); return;
        case Type::Sliced: PopulateSliced(list, rect, uv, color); return;
        case Type::Filled:
            if (fillMethod_ == FillMethod::Radial360) {
                PopulateRadialFill(list, rect, FittedRect(rect.LocalRect()), uv, color);
            } else {
                PopulateLinearFill(list, rect, FittedRect(rect.LocalRect()), uv, color);
            }
            return;
    }
}

void Image::PopulateSliced(UiDrawList& list, const RectTransform& rect, const Rect& uv, Color32 color) const {
    const Rect area = rect.LocalRect();
    const SpriteBorder& border = sprite_.border;
    // Without a sprite or borders there is nothing to slice, and leaving here keeps an empty
    // sprite away from the divisions by its pixel size below.
    if (sprite_.Empty() || border == SpriteBorder{}) {
        list.AddQuad(rect.ToScreen(), area, uv, color);
        return;
    }
    // Borders shrink together when the rectangle is narrower (or lower) than both of them.
    const float horizontal = border.left + border.right;
    const float vertical = border.bottom + border.top;
    // Borders of 30 and 10 in a width of 20 give 20 / 40 = 0.5, so they draw as 15 and 5 and the
    // middle column has no width.
    const float shrinkX = horizontal > area.width && horizontal > 0.0f ? area.width / horizontal : 1.0f;
    const float shrinkY = vertical > area.height && vertical > 0.0f ? area.height / vertical : 1.0f;
    const std::array<float, 4> xs{area.x, area.x + border.left * shrinkX, area.x + area.width - border.right * shrinkX,
                                  area.x + area.width};
    const std::array<float, 4> ys{area.y, area.y + border.bottom * shrinkY,
                                  area.y + area.height - border.top * shrinkY, area.y + area.height};
    // Atlas units per sprite pixel. The atlas cuts use the unshrunk borders, so a shrunk border
    // still shows its whole picture, only smaller.
    const float du = uv.width / sprite_.pixelSize.x;
    const float dv = uv.height / sprite_.pixelSize.y;
    const std::array<float, 4> us{uv.x, uv.x + border.left * du, uv.x + uv.width - border.right * du,
                                  uv.x + uv.width};
    const std::array<float, 4> vs{uv.y, uv.y + border.bottom * dv, uv.y + uv.height - border.top * dv,
                                  uv.y + uv.height};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Columns or rows without extent, such as an absent border or a squeezed-out middle,
            // add no quad.
            if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
            const Rect cellUv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            list.AddQuad(rect.ToScreen(), cell, cellUv, color);
        }
    }
}

void Image::PopulateLinearFill(UiDrawList& list, const RectTransform& rect, Rect drawn, Rect uv,
                               Color32 color) const {
    const float f = fillAmount_;
    if (f <= 0.0f) return;
    if (fillMethod_ == FillMethod::Horizontal) {
        // The start must move before the width is scaled, as the shift needs the full width. At
        // 0.25 of 200 from the right, x moves by 150 and the width becomes 50. Any other origin
        // fills from the left.
        if (fillOrigin_ == FillOrigin::Right) {
            drawn.x += drawn.width * (1.0f - f);
            uv.x += uv.width * (1.0f - f);
        }
        drawn.width *= f;
        uv.width *= f;
    } else {
        // Any origin other than Top fills from the bottom.
        if (fillOrigin_ == FillOrigin::Top) {
            drawn.y += drawn.height * (1.0f - f);
            uv.y += uv.height * (1.0f - f);
        }
        drawn.height *= f;
        uv.height *= f;
    }
    list.AddQuad(rect.ToScreen(), drawn, uv, color);
}

void Image::PopulateRadialFill(UiDrawList& list, const RectTransform& rect, const Rect& drawn, const Rect& uv,
                               Color32 color) const {
    const float f = fillAmount_;
    if (f <= 0.0f || drawn.width <= 0.0f || drawn.height <= 0.0f) return;
    const Vector2 centre = drawn.Center();
    const float halfWidth = drawn.width * 0.5f;
    const float halfHeight = drawn.height * 0.5f;
    const float start = StartAngle(fillOrigin_);
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    // At most a full turn, since SetFillAmount keeps the amount within [0, 1].
    const float sweep = f * 360.0f;

    // The corners, by how far along the sweep they lie.
    const float cornerAngle = std::atan2(halfHeight, halfWidth) * Mathf::Rad2Deg;
    std::array<float, 4> along{};
    const std::array<float, 4> cornerAngles{cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle,
                                            360.0f - cornerAngle};
    for (std::size_t i = 0; i < 4; ++i) {
        // Adding two turns keeps the value positive, as fmod keeps the sign of its input. From the
        // top (90) clockwise, a square's corner at 135 gives -45 + 720 = 675, which is 315 along
        // the sweep.
        along[i] = std::fmod((cornerAngles[i] - start) * direction + 720.0f, 360.0f);
    }
    std::sort(along.begin(), along.end());

    // Room for the centre, the start, four corners and the end, which is the full-turn case. Half
    // a turn from the top of a square uses five.
    std::array<Vector2, 7> points{};
    int count = 0;
    points[static_cast<std::size_t>(count++)] = centre;
    points[static_cast<std::size_t>(count++)] = EdgePoint(centre, halfWidth, halfHeight, start);
    for (float distance : along) {
        // Corners inside the sweep must be fan points, or the outline would cut straight across
        // them. The strict bounds leave out a corner that coincides with the start or end point,
        // which are added separately.
        if (distance > 0.0f && distance < sweep) {
            points[static_cast<std::size_t>(count++)] =
                EdgePoint(centre, halfWidth, halfHeight, start + direction * distance);
        }
    }
    points[static_cast<std::size_t>(count++)] = EdgePoint(centre, halfWidth, halfHeight, start + direction * sweep);

    std::array<Vector2, 7> uvs{};
    for (int i = 0; i < count; ++i) {
        uvs[static_cast<std::size_t>(i)] = UvAt(points[static_cast<std::size_t>(i)], drawn, uv);
    }
    list.AddFan(rect.ToScreen(), points.data(), uvs.data(), count, color);
}

}  // namespace Veltra
