#pragma once
// A screen-space layer of on-screen elements, drawn over the 3D scene.
//
// The canvas's scene object is the root of its elements: every descendant with a
// RectTransform is laid out inside the canvas, children after (and so above) their
// parent and later siblings above earlier ones. Canvases are drawn in ascending
// sort order, so the overlay canvas of the first scene (a high order) covers the
// canvases of a level.
//
// The scale factor makes one layout hold on every screen: authored against a
// reference resolution (a phone's 1080 x 1920 portrait, say), the canvas scales by
// the ratio of the screen's width to the reference width, of the heights, or a
// weighted blend of the two in logarithmic space (matchWidthOrHeight 0 = width,
// 1 = height), so a 4K window shows the same layout as 720p, only sharper.
//
// A world-space canvas stands in the 3D scene instead, for labels over things (the
// money pop-ups over a hole): its root, of its own RectTransform's size, is centred on
// the screen point of its object's world position, always facing the camera, and
// worldUnitsPerUnit of the world long per canvas unit (times its object's x scale), so it
// shrinks with distance and grows with its object's scale.
// Behind the main camera (or with no camera) it is hidden.
//
// While switched on, a canvas is known to the engine's UiSystem, which lays it out,
// routes fingers to it and draws it every frame.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace Veltra {

class RectTransform;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    RenderMode GetRenderMode() const { return renderMode_; }
    // worldUnitsPerUnit: the world length of one canvas unit (positive).
    void SetWorldSpace(float worldUnitsPerUnit);
    void SetScreenSpace() { renderMode_ = RenderMode::ScreenSpace; }
    // False for a world-space canvas behind the camera at its last layout.
    bool Visible() const { return visible_; }

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    // Sizes of zero or less are refused with a warning.
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return match_; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);

    // The last layout's: pixels per canvas unit, and the canvas's size in units.
    float ScaleFactor() const { return scaleFactor_; }
    Vector2 Size() const { return size_; }
    // The screen size of the last layout, in pixels.
    Vector2 ScreenSize() const { return screenSize_; }

    // The scale factor for a screen of that size (which must not be empty).
    float ScaleFactorFor(float screenWidth, float screenHeight) const;

    // Lays out the canvas and every element below it for a screen of that size.
    // A screen with no size (a minimised window) keeps the previous layout and
    // returns false.
    bool Layout(int screenWidth, int screenHeight);

    RectTransform& Root();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LayoutInWorld();

    RenderMode renderMode_ = RenderMode::ScreenSpace;
    float worldUnitsPerUnit_ = 0.01f;
    bool visible_ = true;
    int sortOrder_ = 0;
    Vector2 referenceResolution_{1920.0f, 1080.0f};
    float match_ = 0.5f;
    float scaleFactor_ = 1.0f;
    Vector2 size_{0.0f, 0.0f};
    Vector2 screenSize_{0.0f, 0.0f};
};

}  // namespace Veltra
