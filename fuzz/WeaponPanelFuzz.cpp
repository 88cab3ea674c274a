// The weapon panel's picture map (assets/ui/WeaponPanel.json). Only the names are read
// here; packing the pictures is the interface's, which the level picture target covers
// for PNG decoding.

#include "FuzzSupport.h"
#include "combat/WeaponPanelSprites.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Ferrox::Fuzz::EchoLogIfAsked(), true);
    (void)ready;
    (void)Ferrox::Weapons::WeaponPanelSprites::FromText(Ferrox::Fuzz::Bytes(data, size),
                                                        Ferrox::Weapons::WeaponPanelSprites::ResourcePath);
    return 0;
}
