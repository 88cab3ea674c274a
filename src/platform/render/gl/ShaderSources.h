#pragma once
// The renderer's shaders, in the common ground of GLSL 330 core and GLSL ES 300
// (GlProgram puts the version line in front). Nothing here may go beyond ES 3.0.

#include <string_view>

namespace Veltra {

class ShaderSources {
public:
    ShaderSources() = delete;

    // Instanced surfaces: "Lit" as it is, "Unlit" with UNLIT defined, and
    // "Lit" with UNSHADOWED defined for surfaces no shadow falls on.
    static std::string_view SurfaceVertex();
    static std::string_view SurfaceFragment();
    // Depth only, from the light, for the shadow map.
    static std::string_view ShadowVertex();
    static std::string_view ShadowFragment();
    // A full-screen triangle with the sky's gradient.
    static std::string_view SkyVertex();
    static std::string_view SkyFragment();
};

}  // namespace Veltra
