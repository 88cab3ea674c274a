/*
 * Reads both switches afresh from the settings; the fallbacks 1 and 0 match the struct's own
 * defaults.
 */
#include "flow/PlaySettings.h"

#include "platform/system/Settings.h"

namespace Ferrox {

PlaySettings PlaySettings::Read(const Veltra::Settings& settings) {
    PlaySettings read;
    read.cameraShake = settings.GetInt(CameraShakeKey, 1) == 1;
    read.collapse = settings.GetInt(CollapseKey, 0) == 1;
    return read;
}

}  // namespace Ferrox
