#pragma once
// How a surface looks: a colour, a blend mode and the name of the shader the
// renderer draws it with.
//
// Materials are shared through std::shared_ptr<Material>: every renderer that
// holds the same pointer draws with the same material, and changing it changes
// them all. "The same material" means the same object (compare the pointers),
// never equal fields. Clone() gives a copy to change on its own.

#include <memory>
#include <string>
#include <utility>

#include "platform/math/Color.h"
#include "platform/render/RenderMode.h"

namespace Veltra {

class Material {
public:
    static constexpr const char* DefaultShader = "Lit";

    Material() = default;
    explicit Material(std::string name, Veltra::Color color = Veltra::Color::White(),
                      RenderMode mode = RenderMode::Opaque)
        : name_(std::move(name)), color_(color), mode_(mode) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const Veltra::Color& Color() const { return color_; }
    // Keeps the render mode: a colour with alpha below 1 blends only on a
    // transparent material, so fading is a choice and not a side effect.
    void SetColor(const Veltra::Color& color) { color_ = color; }

    RenderMode Mode() const { return mode_; }
    void SetMode(RenderMode mode) { mode_ = mode; }
    bool IsTransparent() const { return mode_ == RenderMode::Transparent; }

    // The renderer's name for the program that draws it.
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    // A new material with the same values, the name included.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string name_;
    Veltra::Color color_ = Veltra::Color::White();
    RenderMode mode_ = RenderMode::Opaque;
    std::string shader_ = DefaultShader;
};

}  // namespace Veltra
