#pragma once
// What the last frame cost the renderer: for the performance overlay and benchmarks.

#include <cstddef>

namespace Veltra {

struct RenderStats {
    // Every draw call, the shadow pass's included.
    std::size_t drawCalls = 0;
    // Triangles drawn by the visible pass (the shadow pass draws opaque ones
    // again); chunk sides that face away from the camera are not drawn.
    std::size_t triangles = 0;
    std::size_t batches = 0;
    std::size_t instances = 0;
    // Bytes of mesh data held on the GPU.
    std::size_t meshBytes = 0;
};

}  // namespace Veltra
