#pragma once
// A directional light (the sun): every surface is lit from the direction the
// light's transform faces, plus an ambient term that keeps the shadowed side
// readable. The renderer uses the first active light; without one it lights the
// scene as if a default light were there.

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Veltra {

class Light final : public Component {
public:
    // The way the light travels: the transform's forward.
    Vector3 Direction() const;

    const Veltra::Color& Color() const { return color_; }
    void SetColor(const Veltra::Color& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    // Negative intensities count as 0.
    void SetIntensity(float intensity) { intensity_ = intensity > 0.0f ? intensity : 0.0f; }
    // Light from everywhere: the sky's from above, the ground's from below.
    const Veltra::Color& AmbientSky() const { return ambientSky_; }
    const Veltra::Color& AmbientGround() const { return ambientGround_; }
    void SetAmbient(const Veltra::Color& sky, const Veltra::Color& ground) {
        ambientSky_ = sky;
        ambientGround_ = ground;
    }
    bool CastsShadows() const { return castsShadows_; }
    void SetCastsShadows(bool casts) { castsShadows_ = casts; }

    // The active and enabled light that was switched on first, or null.
    static Light* Main();

    void OnEnable() override;
    void OnDisable() override;

private:
    Veltra::Color color_{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity_ = 1.0f;
    Veltra::Color ambientSky_{0.42f, 0.45f, 0.52f, 1.0f};
    Veltra::Color ambientGround_{0.22f, 0.2f, 0.19f, 1.0f};
    bool castsShadows_ = true;
};

}  // namespace Veltra
