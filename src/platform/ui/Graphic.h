#pragma once
// Something an on-screen element draws: an image or a text label.
//
// Its vertex colour is its colour times the tint that a button lays over it for its
// look, times the alpha of the canvas groups above it. A graphic that is a raycast
// target catches pointers inside its rectangle (see PointerRouter).

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace Veltra {

class RectTransform;
class UiAtlas;
class UiDrawList;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Read by tweens and buttons; multiplies the colour.
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // Appends this graphic's triangles for the rectangle's last layout.
    virtual void Populate(UiDrawList& list, const RectTransform& rect, const UiAtlas& atlas,
                          float groupAlpha) const = 0;

protected:
    Color32 VertexColor(float groupAlpha) const;

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace Veltra
