#pragma once
// What the game knows about itself and where it runs: names, versions, the platform and
// the data folder. A value the engine owns and hands out; tests make their own.

#include <filesystem>
#include <string>
#include <utility>

namespace Veltra {

class ApplicationInfo {
public:
    static constexpr const char* DefaultProductName = "Ferrox";
    static constexpr const char* DefaultCompanyName = "Ferrox Team";
    static constexpr const char* DefaultEngineVersion = "Veltra 0.1";

    // The data folder resolved from the real environment.
    ApplicationInfo();
    explicit ApplicationInfo(std::filesystem::path dataPath);

    // "Linux", "Android", "Windows" or "macOS": the platform this build was made for.
    const std::string& Platform() const { return platform_; }
    bool IsMobilePlatform() const { return isMobilePlatform_; }
    void SetMobilePlatform(bool isMobile) { isMobilePlatform_ = isMobile; }

    const std::string& ProductName() const { return productName_; }
    const std::string& CompanyName() const { return companyName_; }
    // The store or package manager that installed the game; empty when unknown, as on a desktop.
    const std::string& InstallerName() const { return installerName_; }
    // The game's version, e.g. "0.1.0".
    const std::string& Version() const { return version_; }
    // When this build was compiled; tells two builds of one version apart.
    const std::string& BuildId() const { return buildId_; }
    const std::string& EngineVersion() const { return engineVersion_; }

    const std::filesystem::path& DataPath() const { return dataPath_; }
    void SetDataPath(std::filesystem::path path) { dataPath_ = std::move(path); }

private:
    std::string platform_;
    bool isMobilePlatform_ = false;
    std::string productName_ = DefaultProductName;
    std::string companyName_ = DefaultCompanyName;
    std::string installerName_;
    std::string version_;
    std::string buildId_;
    std::string engineVersion_ = DefaultEngineVersion;
    std::filesystem::path dataPath_;
};

}  // namespace Veltra
