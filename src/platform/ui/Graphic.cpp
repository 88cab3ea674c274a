/*
 * Multiplies colour and tint channel by channel; the group alpha scales only the alpha channel.
 */
#include "platform/ui/Graphic.h"

namespace Veltra {

Color32 Graphic::VertexColor(float groupAlpha) const {
    const Color c{color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
                  color_.a * stateTint_.a * groupAlpha};
    return c.ToColor32();
}

}  // namespace Veltra
