#include "platform/system/ApplicationInfo.h"

#include <utility>

#include "platform/system/DataFolder.h"

#ifndef FERROX_VERSION
#error "FERROX_VERSION must be defined by the build (see src/CMakeLists.txt)"
#endif

namespace Veltra {

namespace {

// Android defines __linux__ as well, so it is asked first.
#if defined(__ANDROID__)
constexpr const char* BuildPlatform = "Android";
constexpr bool BuildIsMobile = true;
#elif defined(__linux__)
constexpr const char* BuildPlatform = "Linux";
constexpr bool BuildIsMobile = false;
#elif defined(_WIN32)
constexpr const char* BuildPlatform = "Windows";
constexpr bool BuildIsMobile = false;
#elif defined(__APPLE__)
constexpr const char* BuildPlatform = "macOS";
constexpr bool BuildIsMobile = false;
#else
constexpr const char* BuildPlatform = "Unknown";
constexpr bool BuildIsMobile = false;
#endif

// The moment this file was compiled; the build passes nothing finer.
constexpr const char* BuildStamp = __DATE__ " " __TIME__;

}  // namespace

ApplicationInfo::ApplicationInfo() : ApplicationInfo(DataFolder::ResolveFromEnvironment()) {}

ApplicationInfo::ApplicationInfo(std::filesystem::path dataPath)
    : platform_(BuildPlatform),
      isMobilePlatform_(BuildIsMobile),
      version_(FERROX_VERSION),
      buildId_(BuildStamp),
      dataPath_(std::move(dataPath)) {}

}  // namespace Veltra
