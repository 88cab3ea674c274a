/*
 * Gives a filter a private mesh on demand, copying unless mesh_ is already the object ownCopy_
 * tracks.
 */
#include "platform/render/MeshFilter.h"

namespace Veltra {

std::shared_ptr<Mesh> MeshFilter::Mesh() {
    if (mesh_ && mesh_ == ownCopy_.lock()) return mesh_;
    mesh_ = mesh_ ? std::make_shared<Veltra::Mesh>(*mesh_) : std::make_shared<Veltra::Mesh>();
    ownCopy_ = mesh_;
    return mesh_;
}

}  // namespace Veltra
