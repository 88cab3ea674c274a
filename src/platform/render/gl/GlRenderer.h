#pragma once
// Draws the world with OpenGL 3.3 core (or ES 3.0; the shaders and calls keep to
// what both have): from the main camera, lit by the main light (or a default
// one) with a shadow map from it, over a sky gradient, with distance fog.
//
// Each frame: the enabled renderers and particle systems (the RenderRegistry's
// lists, no walk of the scene) become batches (BatchBuilder: standing cubes as
// merged chunk meshes, the rest instanced), the instances that changed go to
// the GPU, the opaque batches are drawn into the shadow map when they or the
// light changed since it was last drawn, then to the screen (a chunk's sides
// that face away from the light or the eye left out whole), and the
// transparent ones last, back to front, blended, without writing depth. Meshes
// are uploaded once and again only when they change.
//
// Needs a current OpenGL context for its whole life, from Create on.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/render/gl/BatchBuilder.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/RenderStats.h"

namespace Veltra {

class Camera;
class Light;

class GlRenderer {
public:
    // Null with the reason in error when the shaders do not build.
    static std::unique_ptr<GlRenderer> Create(GlProgram::Dialect dialect, std::string& error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws the world (what the RenderRegistry lists) into the bound framebuffer of width x height pixels.
    void Render(int width, int height);
    const RenderStats& Stats() const { return stats_; }

    bool ShadowsEnabled() const { return shadowsEnabled_; }
    void SetShadowsEnabled(bool enabled) { shadowsEnabled_ = enabled; }

private:
    struct Sphere {
        Vector3 centre;
        float radius = 0.0f;
    };
    struct Lighting {
        Vector3 direction;
        Vector3 color;
        Vector3 ambientSky;
        Vector3 ambientGround;
        bool shadows = true;
    };

    GlRenderer() = default;
    bool Initialise(GlProgram::Dialect dialect, std::string& error);
    static void KeepFreedMemory();
    void Gather(const Camera& camera);
    void UploadInstances();
    Sphere OpaqueBounds() const;
    static Lighting LightingOf(const Light* light);
    Matrix4x4 LightViewProjection(const Lighting& lighting, const Sphere& bounds) const;
    void CopySky(const Camera& camera, int width, int height);
    void DrawSky(const Vector3& top, int width, int height);
    void DrawShadowMap(const Matrix4x4& lightViewProjection, const Vector3& lightDirection);
    bool SideFaces(const RenderBatch& batch, const Vector3& eye) const;
    bool ShadowCanFallOn(const RenderBatch& side, const Vector3& towardLight) const;
    void SetSurfaceUniforms(GlProgram& program, const Camera& camera, const Lighting& lighting,
                            const Matrix4x4& lightViewProjection, const Sphere& bounds);
    void DrawBatches(bool transparent, const Camera& camera, const Lighting& lighting,
                     const Matrix4x4& lightViewProjection, const Sphere& bounds);
    void DrawBatch(const RenderBatch& batch);
    GlProgram& ProgramFor(const RenderBatch& batch, const Lighting& lighting);

    std::unique_ptr<GlProgram> lit_;
    std::unique_ptr<GlProgram> litUnshadowed_;
    // For chunks: colour and light passed flat, the seam from the face's two coordinates.
    std::unique_ptr<GlProgram> litCells_;
    std::unique_ptr<GlProgram> litCellsUnshadowed_;
    std::unique_ptr<GlProgram> unlit_;
    std::unique_ptr<GlProgram> shadow_;
    std::unique_ptr<GlProgram> sky_;
    GlMeshCache meshes_;
    BatchBuilder builder_;
    std::shared_ptr<const Mesh> particleMesh_;
    unsigned instanceBuffer_ = 0;
    // In instances; uploaded_ mirrors what the buffer holds.
    std::size_t instanceCapacity_ = 0;
    std::vector<InstanceData> uploaded_;
    // What the shadow map holds: drawn at all, and from which light.
    bool shadowMapValid_ = false;
    Matrix4x4 shadowMapLight_;
    unsigned emptyVertexArray_ = 0;
    // The sky's picture, and the window size and colour it was drawn for.
    unsigned skyFramebuffer_ = 0;
    unsigned skyTexture_ = 0;
    int skyWidth_ = 0;
    int skyHeight_ = 0;
    Vector3 skyTop_;
    unsigned skyTexelOrder_ = 0;
    unsigned shadowFramebuffer_ = 0;
    unsigned shadowTexture_ = 0;
    RenderStats stats_;
    std::int64_t frames_ = 0;
    bool shadowsEnabled_ = true;
    // Of the frame being drawn, in pixels.
    int height_ = 1;
    bool warnedNoCamera_ = false;
    std::unordered_set<std::string> unknownShaders_;
};

}  // namespace Veltra
