#include "platform/render/gl/GlRenderer.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/gl/ShaderSources.h"
#include "platform/system/Log.h"

// [SECTION] set-up       GL objects, programs
// [SECTION] gathering    renderers to batches, instances to the GPU
// [SECTION] lighting     the light, its shadow map's projection
// [SECTION] drawing      sky, shadow map, surfaces

namespace Veltra {

namespace {

constexpr int ShadowMapSize = 1024;
// The first instance attribute; four matrix columns, then the colour.
constexpr GLuint InstanceModelAttribute = 3;
constexpr GLuint InstanceColorAttribute = 7;
// Lights the scene when it has no Light: from the upper left, into the screen.
constexpr Vector3 DefaultLightDirection{0.45f, -0.7f, 0.55f};

static_assert(sizeof(InstanceData) == 20 * sizeof(float), "InstanceData is uploaded as 20 floats");

Vector3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

const void* VertexOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

struct Box {
    float low[3];
    float high[3];
};

Box BoxOf(const Bounds& bounds) {
    const Vector3 low = bounds.Min();
    const Vector3 high = bounds.Max();
    return {{low.x, low.y, low.z}, {high.x, high.y, high.z}};
}

// Whether the box, moved from where it is towards (and past) the light, ever
// overlaps the caster's inside (touching is not overlapping).
bool SweptOverlaps(const Box& moving, const float towardLight[3], const Box& caster) {
    float enter = 0.0f;
    float leave = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        const float step = towardLight[axis];
        const float low = caster.low[axis] - moving.high[axis];
        const float high = caster.high[axis] - moving.low[axis];
        if (std::fabs(step) < 1e-6f) {
            if (low >= 0.0f || high <= 0.0f) return false;
            continue;
        }
        const float a = low / step;
        const float b = high / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return leave > enter && leave > 1e-4f;
}

void SetVector(GlProgram& program, const char* name, const Vector3& value) {
    glUniform3f(program.Uniform(name), value.x, value.y, value.z);
}

void SetMatrix(GlProgram& program, const char* name, const Matrix4x4& value) {
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, value.m);
}

// OpenGL's orthographic projection of a box around the eye-space origin.
Matrix4x4 Orthographic(float halfWidth, float nearPlane, float farPlane) {
    Matrix4x4 result = Matrix4x4::Identity();
    result(0, 0) = 1.0f / halfWidth;
    result(1, 1) = 1.0f / halfWidth;
    result(2, 2) = -2.0f / (farPlane - nearPlane);
    result(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return result;
}

}  // namespace

// ---------------------------------------------------------------- [SECTION] set-up

std::unique_ptr<GlRenderer> GlRenderer::Create(GlProgram::Dialect dialect, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    if (!renderer->Initialise(dialect, error)) return nullptr;
    return renderer;
}

bool GlRenderer::Initialise(GlProgram::Dialect dialect, std::string& error) {
    KeepFreedMemory();
    lit_ =
        GlProgram::Build("Lit", dialect, "", ShaderSources::SurfaceVertex(), ShaderSources::SurfaceFragment(), error);
    litUnshadowed_ = GlProgram::Build("Lit", dialect, "#define UNSHADOWED 1\n", ShaderSources::SurfaceVertex(),
                                      ShaderSources::SurfaceFragment(), error);
    unlit_ = GlProgram::Build("Unlit", dialect, "#define UNLIT 1\n", ShaderSources::SurfaceVertex(),
                              ShaderSources::SurfaceFragment(), error);
    shadow_ =
        GlProgram::Build("Shadow", dialect, "", ShaderSources::ShadowVertex(), ShaderSources::ShadowFragment(), error);
    sky_ = GlProgram::Build("Sky", dialect, "", ShaderSources::SkyVertex(), ShaderSources::SkyFragment(), error);
    litCells_ = GlProgram::Build("Lit", dialect, "#define CELLS 1\n", ShaderSources::SurfaceVertex(),
                                 ShaderSources::SurfaceFragment(), error);
    litCellsUnshadowed_ = GlProgram::Build("Lit", dialect, "#define CELLS 1\n#define UNSHADOWED 1\n",
                                           ShaderSources::SurfaceVertex(), ShaderSources::SurfaceFragment(), error);
    if (!lit_ || !litUnshadowed_ || !litCells_ || !litCellsUnshadowed_ || !unlit_ || !shadow_ || !sky_) return false;

    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, ShadowMapSize, ShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("Renderer: the shadow map framebuffer is not complete; drawing without shadows.");
        shadowsEnabled_ = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Desktop Mesa keeps a texture in the order its texels are given in, and a
    // window's pixels are blue first: between the same orders the copy converts
    // nothing. ES has only the one order.
    skyTexelOrder_ = dialect == GlProgram::Dialect::Desktop330 ? GL_BGRA : GL_RGBA;
    glGenTextures(1, &skyTexture_);
    glBindTexture(GL_TEXTURE_2D, skyTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &skyFramebuffer_);
    particleMesh_ = Primitives::Cube();
    return true;
}

// Mesa's software rasteriser takes the vertices it shades from a buffer it
// allocates and frees on every draw, megabytes for a large chunk: each time the
// C library gave the top of its heap back to the system, and the next draw paid
// for every page again in faults (a third of a 50,000-cube wall's frame, once the
// shadow map was drawn each frame). Freed memory is kept for the next draw instead.
void GlRenderer::KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int KeptBytes = 128 << 20;
    mallopt(M_TRIM_THRESHOLD, KeptBytes);
#endif
}

GlRenderer::~GlRenderer() {
    glDeleteFramebuffers(1, &skyFramebuffer_);
    glDeleteTextures(1, &skyTexture_);
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowTexture_);
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteBuffers(1, &instanceBuffer_);
}

// The shadow map's look-up is the costliest part of a pixel, so a chunk's side
// that no shadow can fall on goes without it: one that faces away from the
// light (it is not lit by it), or one that nothing opaque stands in front of.
GlProgram& GlRenderer::ProgramFor(const RenderBatch& batch, const Lighting& lighting) {
    const std::string& shader = batch.shader;
    if (shader == "Unlit") return *unlit_;
    if (shader != "Lit" && unknownShaders_.insert(shader).second)
        Log::Warning(fmt::format("Renderer: there is no shader '{}'; drawing it with 'Lit'.", shader));
    if (!batch.cells) return lighting.shadows ? *lit_ : *litUnshadowed_;
    if (!lighting.shadows || Vector3::Dot(batch.facing, lighting.direction) >= 0.0f) return *litCellsUnshadowed_;
    return ShadowCanFallOn(batch, -lighting.direction) ? *litCells_ : *litCellsUnshadowed_;
}

// A side's faces all lie on planes across its chunk's box; when the box is one
// cell thick along the side's normal they all lie on the box's outer face. That
// face, swept towards the light, must pass through some opaque box for a shadow
// to fall on it. A thicker chunk, or a turned one, is taken as shadowed.
bool GlRenderer::ShadowCanFallOn(const RenderBatch& side, const Vector3& towardLight) const {
    const Matrix4x4& model = builder_.Instances()[side.firstInstance].model;
    Box receiver = BoxOf(side.mesh->Bounds().Transformed(model));
    const float normal[3] = {side.facing.x, side.facing.y, side.facing.z};
    int axis = 0;
    while (axis < 3 && std::fabs(normal[axis]) < 0.999f) ++axis;
    if (axis == 3) return true;
    const Vector3 cellEdge{model(0, axis), model(1, axis), model(2, axis)};
    if (receiver.high[axis] - receiver.low[axis] > cellEdge.Magnitude() * 1.5f) return true;
    if (normal[axis] > 0.0f)
        receiver.low[axis] = receiver.high[axis];
    else
        receiver.high[axis] = receiver.low[axis];
    const float toward[3] = {towardLight.x, towardLight.y, towardLight.z};
    for (const RenderBatch& caster : builder_.Batches()) {
        if (caster.transparent) continue;
        const Bounds& local = caster.mesh->Bounds();
        for (std::size_t i = 0; i < caster.instanceCount; ++i)
            if (SweptOverlaps(receiver, toward,
                              BoxOf(local.Transformed(builder_.Instances()[caster.firstInstance + i].model))))
                return true;
    }
    return false;
}

// ---------------------------------------------------------------- [SECTION] gathering

void GlRenderer::Gather(const Camera& camera) {
    const Transform& eye = camera.GetTransform();
    builder_.Build(RenderRegistry::Renderers(), RenderRegistry::ParticleSystems(), particleMesh_, eye.Position(),
                   eye.Forward());
}

// Only the run of instances that differs from what the buffer holds goes up:
// a wall at rest sends nothing, a falling cube its own 80 bytes and its neighbours'.
void GlRenderer::UploadInstances() {
    const std::vector<InstanceData>& instances = builder_.Instances();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    if (instances.size() > instanceCapacity_) {
        instanceCapacity_ = std::max({instances.size(), instanceCapacity_ * 3 / 2, std::size_t{256}});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(InstanceData)), nullptr,
                     GL_DYNAMIC_DRAW);
        uploaded_.clear();
        uploaded_.reserve(instanceCapacity_);
    }
    const auto same = [](const InstanceData& a, const InstanceData& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const std::size_t kept = std::min(uploaded_.size(), instances.size());
    std::size_t first = 0;
    while (first < kept && same(instances[first], uploaded_[first])) ++first;
    std::size_t end = instances.size();
    if (end == uploaded_.size())
        while (end > first && same(instances[end - 1], uploaded_[end - 1])) --end;
    uploaded_.resize(instances.size());
    if (first >= end) return;
    std::copy(instances.begin() + static_cast<std::ptrdiff_t>(first),
              instances.begin() + static_cast<std::ptrdiff_t>(end),
              uploaded_.begin() + static_cast<std::ptrdiff_t>(first));
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(InstanceData)),
                    static_cast<GLsizeiptr>((end - first) * sizeof(InstanceData)), instances.data() + first);
}

GlRenderer::Sphere GlRenderer::OpaqueBounds() const {
    Vector3 min{1e30f, 1e30f, 1e30f};
    Vector3 max{-1e30f, -1e30f, -1e30f};
    bool any = false;
    for (const RenderBatch& batch : builder_.Batches()) {
        if (batch.transparent) continue;
        const Bounds& local = batch.mesh->Bounds();
        for (std::size_t i = 0; i < batch.instanceCount; ++i) {
            const Bounds world = local.Transformed(builder_.Instances()[batch.firstInstance + i].model);
            const Vector3 low = world.Min();
            const Vector3 high = world.Max();
            min = {std::min(min.x, low.x), std::min(min.y, low.y), std::min(min.z, low.z)};
            max = {std::max(max.x, high.x), std::max(max.y, high.y), std::max(max.z, high.z)};
            any = true;
        }
    }
    if (!any) return {Vector3::Zero(), 1.0f};
    return {(min + max) * 0.5f, std::max((max - min).Magnitude() * 0.5f, 0.5f)};
}

// ---------------------------------------------------------------- [SECTION] lighting

GlRenderer::Lighting GlRenderer::LightingOf(const Light* light) {
    if (!light) {
        const Light defaults;
        return {DefaultLightDirection.Normalized(), Rgb(defaults.Color()), Rgb(defaults.AmbientSky()),
                Rgb(defaults.AmbientGround()), true};
    }
    Vector3 direction = light->Direction().Normalized();
    if (direction == Vector3::Zero()) direction = DefaultLightDirection.Normalized();
    return {direction, Rgb(light->Color()) * light->Intensity(), Rgb(light->AmbientSky()), Rgb(light->AmbientGround()),
            light->CastsShadows()};
}

Matrix4x4 GlRenderer::LightViewProjection(const Lighting& lighting, const Sphere& bounds) const {
    const float radius = bounds.radius * 1.05f;
    const Vector3 eye = bounds.centre - lighting.direction * (radius * 2.0f);
    return Orthographic(radius, radius, radius * 3.0f) * Matrix4x4::LookAt(eye, bounds.centre);
}

// ---------------------------------------------------------------- [SECTION] drawing

void GlRenderer::Render(int width, int height) {
    stats_ = {};
    ++frames_;
    const Camera* camera = Camera::Main();
    height_ = height;
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    if (!camera) {
        glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (!warnedNoCamera_) Log::Warning("Renderer: the scene has no active camera; nothing is drawn.");
        warnedNoCamera_ = true;
        return;
    }
    // The sky instead of a colour clear: everything opaque is drawn over it.
    CopySky(*camera, width, height);
    glClear(GL_DEPTH_BUFFER_BIT);
    Gather(*camera);
    UploadInstances();
    const Sphere bounds = OpaqueBounds();
    const Lighting lighting = LightingOf(Light::Main());
    const Matrix4x4 lightViewProjection = LightViewProjection(lighting, bounds);

    const bool shadows = shadowsEnabled_ && lighting.shadows;
    // The shadow map is drawn again only when what casts shadows, or the light, changed.
    const bool shadowMapStale =
        !shadowMapValid_ || builder_.OpaqueChanged() ||
        std::memcmp(shadowMapLight_.m, lightViewProjection.m, sizeof lightViewProjection.m) != 0;
    // What moved while shadows were off was not followed: the map is drawn anew when they are back.
    if (!shadows) shadowMapValid_ = false;
    if (shadows && shadowMapStale) {
        DrawShadowMap(lightViewProjection, lighting.direction);
        shadowMapValid_ = true;
        shadowMapLight_ = lightViewProjection;
    }
    glViewport(0, 0, width, height);
    Lighting used = lighting;
    used.shadows = shadows;
    DrawBatches(false, *camera, used, lightViewProjection, bounds);
    DrawBatches(true, *camera, used, lightViewProjection, bounds);
    glBindVertexArray(0);

    stats_.batches = builder_.Batches().size();
    stats_.instances = builder_.Instances().size();
    // Now and then: copies of meshes nobody holds any more.
    if (frames_ % 120 == 0) meshes_.Sweep();
    stats_.meshBytes = meshes_.Bytes();
}

// A software rasteriser shades a full-screen triangle at about the cost of the
// wall itself, and copies a picture of the same size for less than half of that:
// the sky's gradient is drawn into a texture once (again when the window's size
// or the sky's colour changes) and copied to the screen at the start of each frame.
void GlRenderer::CopySky(const Camera& camera, int width, int height) {
    const Vector3 top = Rgb(camera.BackgroundColor());
    if (width != skyWidth_ || height != skyHeight_ || top != skyTop_) DrawSky(top, width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, skyFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++stats_.drawCalls;
}

void GlRenderer::DrawSky(const Vector3& top, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, skyTexture_);
    if (width != skyWidth_ || height != skyHeight_)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, skyTexelOrder_, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, skyFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, skyTexture_, 0);
    sky_->Use();
    SetVector(*sky_, "uSkyTop", top);
    SetVector(*sky_, "uSkyBottom", Vector3::Lerp(top, Vector3::One(), 0.45f));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    skyWidth_ = width;
    skyHeight_ = height;
    skyTop_ = top;
}

// Whether any face of a chunk's side can face the eye: all of them look one way,
// so the side is left out whole when even its nearest plane faces away.
bool GlRenderer::SideFaces(const RenderBatch& batch, const Vector3& eye) const {
    if (!batch.cells) return true;
    const Bounds world = batch.mesh->Bounds().Transformed(builder_.Instances()[batch.firstInstance].model);
    const Vector3 n = batch.facing;
    const Vector3 reach{std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)};
    return Vector3::Dot(n, eye) > Vector3::Dot(n, world.center) - Vector3::Dot(reach, world.Extents());
}

void GlRenderer::DrawShadowMap(const Matrix4x4& lightViewProjection, const Vector3& lightDirection) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    shadow_->Use();
    SetMatrix(*shadow_, "uViewProjection", lightViewProjection);
    for (const RenderBatch& batch : builder_.Batches())
        // A chunk's side that faces away from the light would be culled triangle by triangle.
        if (!batch.transparent && (!batch.cells || Vector3::Dot(batch.facing, lightDirection) < 0.0f)) DrawBatch(batch);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::SetSurfaceUniforms(GlProgram& program, const Camera& camera, const Lighting& lighting,
                                    const Matrix4x4& lightViewProjection, const Sphere& bounds) {
    program.Use();
    const Vector3 eye = camera.GetTransform().Position();
    SetMatrix(program, "uViewProjection", camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
    SetMatrix(program, "uLightViewProjection", lightViewProjection);
    SetVector(program, "uToLight", -lighting.direction);
    SetVector(program, "uLightColor", lighting.color);
    SetVector(program, "uAmbientSky", lighting.ambientSky);
    SetVector(program, "uAmbientGround", lighting.ambientGround);
    SetVector(program, "uCameraPosition", eye);
    SetVector(program, "uFogColor", Vector3::Lerp(Rgb(camera.BackgroundColor()), Vector3::One(), 0.45f));
    // Fog starts behind the scene's middle: what is far behind it fades into the sky.
    const float toCentre = Vector3::Distance(eye, bounds.centre);
    SetVector(program, "uFog", {toCentre + bounds.radius * 0.25f, toCentre + bounds.radius * 3.0f, 0.55f});
    const float halfHeight = std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
    glUniform1f(program.Uniform("uPixelAtUnitDepth"), 2.0f * halfHeight / static_cast<float>(std::max(height_, 1)));
    glUniform1f(program.Uniform("uShadowTexel"), bounds.radius * 2.0f / static_cast<float>(ShadowMapSize));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glUniform1i(program.Uniform("uShadowMap"), 0);
}

void GlRenderer::DrawBatches(bool transparent, const Camera& camera, const Lighting& lighting,
                             const Matrix4x4& lightViewProjection, const Sphere& bounds) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    GlProgram* current = nullptr;
    const Vector3 eye = camera.GetTransform().Position();
    for (const RenderBatch& batch : builder_.Batches()) {
        if (batch.transparent != transparent || !SideFaces(batch, eye)) continue;
        GlProgram& program = ProgramFor(batch, lighting);
        if (&program != current) {
            SetSurfaceUniforms(program, camera, lighting, lightViewProjection, bounds);
            current = &program;
        }
        if (batch.cells) {
            SetVector(program, "uBoundsCentre", Vector3::Zero());
            SetVector(program, "uBoundsExtents", Vector3::One() * 0.5f);
        } else {
            const Bounds& local = batch.mesh->Bounds();
            SetVector(program, "uBoundsCentre", local.center);
            SetVector(program, "uBoundsExtents", local.Extents());
        }
        glUniform1f(program.Uniform("uCells"), batch.cells ? 1.0f : 0.0f);
        DrawBatch(batch);
        stats_.triangles += batch.mesh->GetIndices(batch.subMesh).size() / 3 * batch.instanceCount;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::DrawBatch(const RenderBatch& batch) {
    const GlMeshCache::Entry& mesh = meshes_.Get(batch.mesh);
    if (batch.subMesh >= mesh.subMeshes.size() || batch.instanceCount == 0) return;
    const GlMeshCache::Range& range = mesh.subMeshes[batch.subMesh];
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t base = batch.firstInstance * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        const GLuint attribute = InstanceModelAttribute + column;
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              VertexOffset(base + column * 4 * sizeof(float)));
        glVertexAttribDivisor(attribute, 1);
    }
    glEnableVertexAttribArray(InstanceColorAttribute);
    glVertexAttribPointer(InstanceColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          VertexOffset(base + offsetof(InstanceData, color)));
    glVertexAttribDivisor(InstanceColorAttribute, 1);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                            VertexOffset(range.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.instanceCount));
    ++stats_.drawCalls;
}

}  // namespace Veltra
