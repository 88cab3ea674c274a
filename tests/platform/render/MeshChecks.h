#pragma once
// Checks over whole meshes, shared by the mesh and combiner tests.

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Mesh.h"

namespace Veltra::Testing {

// Every triangle's winding agrees with the normals stored at its corners: the
// face normal Cross(b - a, c - a) is the stored normal, to within tolerance.
inline ::testing::AssertionResult FacesAgreeWithNormals(const Mesh& mesh, float tolerance = 1e-4f) {
    if (mesh.Normals().size() != mesh.VertexCount()) return ::testing::AssertionFailure() << "the mesh has no normals";
    for (std::size_t k = 0; k < mesh.SubMeshCount(); ++k) {
        const auto& indices = mesh.GetIndices(k);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3& a = mesh.Vertices()[indices[i]];
            const Vector3 face =
                Vector3::Cross(mesh.Vertices()[indices[i + 1]] - a, mesh.Vertices()[indices[i + 2]] - a).Normalized();
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const Vector3& normal = mesh.Normals()[indices[i + corner]];
                if (Vector3::Distance(face, normal) > tolerance) {
                    return ::testing::AssertionFailure()
                           << "sub-mesh " << k << " triangle " << i / 3 << " faces (" << face.x << ", " << face.y
                           << ", " << face.z << ") but corner " << corner << " has normal (" << normal.x << ", "
                           << normal.y << ", " << normal.z << ")";
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace Veltra::Testing
