#include "platform/window/DisplayLibraries.h"

// gcc says so with a macro, clang with a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define FERROX_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FERROX_LEAK_CHECKER 1
#endif
#endif

#ifdef FERROX_LEAK_CHECKER
#include <dlfcn.h>
#include <link.h>

#include <cstring>

// What the system's libraries keep till the end of the process is theirs, not a
// leak of the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libGL.so\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n"
           "leak:libxcb\n"
           "leak:libEGL_mesa.so\n";
}
#endif

namespace Veltra {

void DisplayLibraries::KeepLoaded() {
#ifdef FERROX_LEAK_CHECKER
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name != nullptr && std::strlen(info->dlpi_name) > 0)
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace Veltra
