#pragma once
// Draws a frame's interface over whatever is in the framebuffer: one upload of the
// vertices and indices, then one draw call per batch (one, while everything shares
// the atlas). The atlas goes to the GPU again only when its pixels have changed.
//
// Built and used with the window's context current; its GL objects go with it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/gl/GlProgram.h"

namespace Veltra {

class UiDrawList;

class GlUiRenderer {
public:
    // Null, with the reason in error, when the shaders do not build.
    static std::unique_ptr<GlUiRenderer> Create(GlProgram::Dialect dialect, std::string& error);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Leaves depth testing off and blending on; the 3D renderer sets its own state.
    void Draw(const UiDrawList& list, int width, int height);
    // Draw calls of the last Draw.
    int DrawCalls() const { return drawCalls_; }

private:
    explicit GlUiRenderer(std::unique_ptr<GlProgram> program);
    void Upload(const UiDrawList& list);

    std::unique_ptr<GlProgram> program_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned texture_ = 0;
    const void* uploadedAtlas_ = nullptr;
    std::uint64_t uploadedVersion_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Veltra
