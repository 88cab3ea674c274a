// The reminder settings (assets/Services/MobileNotifications.json). The reader takes a
// resource path, so each input is written as that resource in an assets folder of the
// harness's own.

#include <filesystem>

#include "FuzzSupport.h"
#include "services/MobileNotificationsSettings.h"

namespace {

const std::filesystem::path& InputFile() {
    static const std::filesystem::path file = [] {
        Ferrox::Fuzz::EchoLogIfAsked();
        const std::filesystem::path assets = Ferrox::Fuzz::UseOwnAssetsFolder("notifications");
        std::filesystem::create_directories(assets / "Services");
        return assets / (std::string(Ferrox::MobileNotificationsSettings::ResourcePath) + ".json");
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Ferrox::Fuzz::WriteBytes(InputFile(), Ferrox::Fuzz::Bytes(data, size));
    (void)Ferrox::MobileNotificationsSettings::Load();
    return 0;
}
