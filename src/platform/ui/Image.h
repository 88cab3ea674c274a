#pragma once
// A rectangle of solid colour or a sprite, tinted by the colour.
//
// Simple stretches the sprite over the rectangle (or, with preserveAspect, fits it
// inside, centred). Sliced draws a nine-slice: the sprite's borders keep their size
// and the middle stretches, for panels and buttons of any size; a rectangle too
// small for the borders shrinks them in proportion. Filled draws a share of the
// picture: a horizontal or vertical cut from the origin's side, or a radial sweep
// clockwise (or counter-clockwise) from the origin's edge round the centre, covering
// fillAmount of a full turn. The fill amount is kept within [0, 1].

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Veltra {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal fills take Left or Right, vertical ones Bottom or Top, radial ones any.
    enum class FillOrigin { Bottom, Right, Top, Left };

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount);

    void Populate(UiDrawList& list, const RectTransform& rect, const UiAtlas& atlas,
                  float groupAlpha) const override;

private:
    Rect SpriteUv(const UiAtlas& atlas) const;
    Rect FittedRect(const Rect& rect) const;
    void PopulateSliced(UiDrawList& list, const RectTransform& rect, const Rect& uv, Color32 color) const;
    void PopulateLinearFill(UiDrawList& list, const RectTransform& rect, Rect drawn, Rect uv, Color32 color) const;
    void PopulateRadialFill(UiDrawList& list, const RectTransform& rect, const Rect& drawn, const Rect& uv,
                            Color32 color) const;

    Sprite sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
};

}  // namespace Veltra
