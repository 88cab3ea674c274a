/*
 * Draws a list of interface triangles with one shader program, one vertex array, two streamed
 * buffers and one texture. Create builds the program first, so the constructor runs only when
 * there is one to own. Draw sets the GL state, uploads all vertices and indices once, then walks
 * the batches in list order, which puts later ones on top. The texture is refilled on the way when
 * a batch names another atlas or a newer version.
 */
#include "platform/ui/gl/GlUiRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiDrawList.h"

namespace Veltra {

namespace {

// Positions in pixels (origin lower left), so the stage only maps them to clip space.
constexpr std::string_view VertexText = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The vertex colour multiplies the texel: white shows the picture unchanged, and a lower vertex
// alpha fades it.
constexpr std::string_view FragmentText = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = texture(uAtlas, vUv) * vColor;
}
)";

}  // namespace

std::unique_ptr<GlUiRenderer> GlUiRenderer::Create(GlProgram::Dialect dialect, std::string& error) {
    std::unique_ptr<GlProgram> program = GlProgram::Build("Interface", dialect, "", VertexText, FragmentText, error);
    if (!program) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<GlUiRenderer>(new GlUiRenderer(std::move(program)));
}

GlUiRenderer::GlUiRenderer(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glGenTextures(1, &texture_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The index buffer binding is stored in the vertex array, so the array must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

GlUiRenderer::~GlUiRenderer() {
    glDeleteTextures(1, &texture_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlUiRenderer::Upload(const UiDrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(UiVertex)),
                 list.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(std::uint32_t)),
                 list.Indices().data(), GL_STREAM_DRAW);
}

void GlUiRenderer::Draw(const UiDrawList& list, int width, int height) {
    // Cleared before the early return, so a frame with nothing to draw counts 0.
    drawCalls_ = 0;
    if (list.Indices().empty() || width <= 0 || height <= 0) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the framebuffer's stays right: alpha 0.5 over an opaque
    // pixel gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program_->Use();
    glUniform2f(program_->Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_->Uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vertexArray_);
    Upload(list);

    for (const UiBatch& batch : list.Batches()) {
        if (batch.atlas == nullptr || batch.indexCount == 0) continue;
        // The texture holds one atlas at a time, so batches alternating between two atlases upload
        // at every switch.
        if (batch.atlas != uploadedAtlas_ || batch.atlas->Version() != uploadedVersion_) {
            const Texture2D& pixels = batch.atlas->Pixels();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels.Pixels().data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            uploadedAtlas_ = batch.atlas;
            uploadedVersion_ = batch.atlas->Version();
        }
        // With an index buffer bound, the last argument is a byte offset: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
    glBindVertexArray(0);
    // Depth testing ends on and blending off, whatever they were before. Culling stays disabled
    // and the viewport stays as set above.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

}  // namespace Veltra
