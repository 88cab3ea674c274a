/*
 * Holds the GLSL text of three programs as compile-time strings and hands it out as views that
 * stay valid for the whole run, with no version line in them. The shadow pair draws depth, which
 * the surface pair then compares its own depth against. The surface vertex stage works out light,
 * fog and seam widths; the fragment stage adds the shadow look-up and the seam itself. CELLS,
 * UNLIT and UNSHADOWED change what passes between those two stages, so a program must define the
 * same ones in both. The sky pair needs no vertex data.
 */
#include "platform/render/gl/ShaderSources.h"

namespace Veltra {

namespace {

// Attribute locations, shared with GlMeshCache and GlRenderer:
// 0 position, 1 normal, 2 vertex colour, 3..6 the instance's model matrix columns,
// 7 the instance's colour.
constexpr std::string_view SurfaceVertexText = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uCameraPosition;
// Start and end distance of the fog, and its strength at the end.
uniform vec3 uFog;
uniform float uShadowTexel;
uniform vec3 uToLight;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
// How wide a pixel is, in world units, one unit in front of the camera.
uniform float uPixelAtUnitDepth;

uniform vec3 uLightColor;

// The colour under the ambient light, and what the light adds where it is not
// in shadow: the game's surfaces are flat faces, so the light's angle is the
// same at every pixel of a face and is worked out per vertex. A chunk's
// triangle has one colour and normal at its three corners, so there they are
// passed flat: a software rasteriser then interpolates only the seam's
// coordinates and the fog.
#ifdef CELLS
#define FACE flat
#else
#define FACE
#endif
FACE out vec3 vBase;
#if !defined(UNSHADOWED) && !defined(UNLIT)
FACE out vec3 vDirect;
#endif
FACE out float vAlpha;
flat out float vFacing;
#ifdef CELLS
// The face's two coordinates across it, in cells, and the cell's size along them.
out vec2 vAcross;
flat out vec2 vScale;
#else
out vec3 vLocal;
flat out vec3 vScale;
#endif
out vec3 vLight;
out float vFog;
// Where the seam's fade starts (in world units from the edge), one over its
// length, and the seam's darkness.
flat out vec3 vSeam;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Exact for the rotated, uniformly scaled cubes the game draws.
    vec3 normal = normalize(mat3(model) * aNormal + vec3(0.0, 0.0, 1e-6));
    vec4 color = aColor * iColor;
    vFacing = max(dot(normal, uToLight), 0.0);
#ifdef UNLIT
    vBase = color.rgb;
#else
    vBase = color.rgb * mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 direct = color.rgb * uLightColor * vFacing;
#ifdef UNSHADOWED
    // No shadow falls here: the light is all there.
    vBase += direct;
#else
    vDirect = direct;
#endif
#endif
    vAlpha = color.a;
    vec3 scale = vec3(length(iModel0.xyz), length(iModel1.xyz), length(iModel2.xyz));
#ifdef CELLS
    // Each face lies across two of the cells' axes.
    vec3 along = abs(aNormal);
    vAcross = along.x > 0.5 ? aPosition.yz : (along.y > 0.5 ? aPosition.xz : aPosition.xy);
    vScale = along.x > 0.5 ? scale.yz : (along.y > 0.5 ? scale.xz : scale.xy);
#else
    vLocal = aPosition;
    vScale = scale;
#endif
    // Pushed out along the normal by a texel or so: no self-shadowing stripes.
    // The light's projection is orthographic, so w stays 1.
    vec3 offset = normal * (uShadowTexel * 1.5);
    vLight = (uLightViewProjection * vec4(world.xyz + offset, 1.0)).xyz * 0.5 + 0.5;
    float toEye = distance(world.xyz, uCameraPosition);
    vFog = clamp((toEye - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
    // Where a pixel spans more than the seam, the seam widens to the pixel and
    // fades, so small far cubes do not shimmer. A pixel's footprint on the face,
    // foreshortened by the angle it is seen at, is the same all over a cube's
    // face: worked out here, not per pixel.
    float seen = abs(dot(normal, (uCameraPosition - world.xyz) / max(toEye, 1e-4)));
    float pixel = toEye * uPixelAtUnitDepth / max(seen, 0.25);
    float width = max(0.035, pixel);
    vSeam = vec3(width * 0.5, 1.0 / width, mix(0.55, 0.85, clamp(pixel * 6.0, 0.0, 1.0)));
    gl_Position = uViewProjection * world;
}
)";

// Per pixel only what has to be: one shadow-map look-up on faces that face the
// light (the hardware's comparison filter blends four texels) and the seams,
// without derivatives (a software rasteriser pays dearly for them). A software
// rasteriser runs both sides of a branch, so surfaces that no shadow can fall
// on are drawn with UNSHADOWED defined, without the look-up.
constexpr std::string_view SurfaceFragmentText = R"(
#ifdef CELLS
#define FACE flat
#else
#define FACE
#endif
FACE in vec3 vBase;
#if !defined(UNSHADOWED) && !defined(UNLIT)
FACE in vec3 vDirect;
#endif
FACE in float vAlpha;
flat in float vFacing;
#ifdef CELLS
in vec2 vAcross;
flat in vec2 vScale;
#else
in vec3 vLocal;
flat in vec3 vScale;
#endif
in vec3 vLight;
in float vFog;
flat in vec3 vSeam;

uniform vec3 uFogColor;
#ifndef CELLS
// The mesh's own bounds: how near a point is to the box's edges.
uniform vec3 uBoundsCentre;
uniform vec3 uBoundsExtents;
// 1 for a merged chunk of cubes: vLocal is in cells, each cube's centre on a whole number.
uniform float uCells;
#endif

out vec4 fragColor;

#ifdef UNSHADOWED
float Lightness() { return 1.0; }
#else
uniform highp sampler2DShadow uShadowMap;

float Lightness() {
    if (vLight.x <= 0.0 || vLight.x >= 1.0 || vLight.y <= 0.0 || vLight.y >= 1.0 || vLight.z >= 1.0) return 1.0;
    return texture(uShadowMap, vLight);
}
#endif

// Darkens a thin seam (in world units) along the edges of the mesh's box, so a
// wall of cubes in flat light still reads as cubes and not as a painted board.
float Seam() {
#ifdef CELLS
    // Each cube's centre on a whole number; across a face only two coordinates vary.
    vec2 toEdge = (0.5 - abs(fract(vAcross + 0.5) - 0.5)) * vScale;
    float middle = min(toEdge.x, toEdge.y);
#else
    vec3 local = uCells > 0.5 ? fract(vLocal + 0.5) - 0.5 : vLocal - uBoundsCentre;
    vec3 toFace = (uBoundsExtents - abs(local)) * vScale;
    // The middle one of the three: on a face one of them is about zero.
    float middle = max(min(toFace.x, toFace.y), min(max(toFace.x, toFace.y), toFace.z));
#endif
    // smoothstep, with the division done per vertex.
    float t = clamp((middle - vSeam.x) * vSeam.y, 0.0, 1.0);
    return mix(vSeam.z, 1.0, t * t * (3.0 - 2.0 * t));
}

void main() {
#ifdef UNLIT
    vec3 color = vBase;
#elif defined(UNSHADOWED)
    vec3 color = vBase * Seam();
#else
    float lit = vFacing > 0.0 ? Lightness() : 0.0;
    vec3 color = (vBase + vDirect * lit) * Seam();
#endif
    fragColor = vec4(mix(color, uFogColor, vFog), vAlpha);
}
)";

// Uses locations 0 and 3 to 6 just as the surface shader does, so the same vertex and instance
// layout can feed both. uViewProjection takes the light's matrix here, the one the surface shader
// gets as uLightViewProjection: if the two differ, the look-up lands on the wrong texels. The push
// along the normal that prevents stripes is made on the surface side alone, so the depths stored
// here are those of the real faces.
constexpr std::string_view ShadowVertexText = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;

uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

// The colour is a constant and carries nothing; what the shadow map needs is the depth the
// rasteriser writes by itself. Alpha is neither read nor tested, so anything drawn with this casts
// a full shadow, however transparent its colour is.
constexpr std::string_view ShadowFragmentText = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Vertices 0, 1 and 2 give the corners (0,0), (2,0) and (0,2), which land at (-1,1), (3,1) and
// (-1,-3): one triangle around the whole -1 to 1 square, without the diagonal two triangles would
// have. It takes a draw of three vertices and no attributes. The flip makes the triangle
// clockwise, so back-face culling with GL's default winding would drop it. With z and w both 1 it
// lies on the far plane, where a strict less-than depth test against a cleared buffer would reject
// it.
constexpr std::string_view SkyVertexText = R"(
out float vHeight;
void main() {
    // One triangle that covers the screen, from the vertex number alone.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vHeight = corner.y * 0.5;
    // Drawn upside down into the sky's own picture, which each frame starts
    // from: a window's rows run from the top, a texture's from the bottom, and
    // a copy between the same orders needs no flip, which the software
    // rasteriser would draw as a textured quad.
    gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 1.0, 1.0);
}
)";

// Blends the two colours in a straight line by vHeight, with 0 giving uSkyBottom. Alpha is always
// 1, so the result covers what was there even with ordinary alpha blending on.
constexpr std::string_view SkyFragmentText = R"(
in float vHeight;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
out vec4 fragColor;
void main() { fragColor = vec4(mix(uSkyBottom, uSkyTop, clamp(vHeight, 0.0, 1.0)), 1.0); }
)";

}  // namespace

// The fog rises in a straight line between its two distances and is then scaled by the strength:
// with uFog = (10, 30, 0.8), a vertex 20 units from the camera gets 0.5 * 0.8 = 0.4. Equal
// distances do not divide by zero, as the span is held to at least 0.001.
std::string_view ShaderSources::SurfaceVertex() { return SurfaceVertexText; }
// With CELLS, a coordinate of 2.4 is 0.1 cells from its cube's edge at 2.5. Close up, the seam is
// at its darkest, 0.55, to 0.0175 units from the edge and gone at 0.0525.
std::string_view ShaderSources::SurfaceFragment() { return SurfaceFragmentText; }
std::string_view ShaderSources::ShadowVertex() { return ShadowVertexText; }
std::string_view ShaderSources::ShadowFragment() { return ShadowFragmentText; }
std::string_view ShaderSources::SkyVertex() { return SkyVertexText; }
std::string_view ShaderSources::SkyFragment() { return SkyFragmentText; }

}  // namespace Veltra
