/*
 * Judges from the frame's aspect ratio whether the screen is tall, and converts a notch height in
 * frame pixels to points.
 */
#include "foundation/ui/Design.h"

#include "engine/core/Engine.h"

namespace qv::CommonUtils {

bool designiPhoneX() {
    const Size frame = engine().frameSize();
    const double aspect = static_cast<double>(frame.width) / frame.height;
    // Covers both orientations: 1125 by 2436 gives 0.46 and is tall.
    return aspect > 1.8 || aspect < 0.55;
}

float designMarginTop() {
    constexpr float notchPixels = 90;
    return designiPhoneX() ? notchPixels * engine().windowSize().width / engine().frameSize().width : 0;
}

} // namespace qv::CommonUtils
