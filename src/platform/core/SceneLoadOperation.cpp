/*
 * Joins the worker on destruction, since destroying a joinable std::thread terminates the program.
 */
#include "platform/core/SceneLoadOperation.h"

namespace Veltra {

SceneLoadOperation::~SceneLoadOperation() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace Veltra
