/*
 * Finds a picture by hardware id, then element id, then axis half, taking the first match at each
 * step.
 */
#include "game/guided/devtools/ControllerGlyphs.hpp"

namespace _Test {

std::optional<std::string> ControllerGlyphs::GetGlyph(std::string_view hardwareId, int32_t elementId,
                                                      engine::AxisRange range) const {
    for (const ControllerGlyphEntry& controller : controllers) {
        if (controller.hardwareId != hardwareId) continue;
        for (const ElementGlyph& element : controller.elements) {
            if (element.elementId != elementId) continue;
            // With "a" as plain picture and "b" as positive one, Positive gives "b" and Negative,
            // having none set, falls through to "a".
            if (range == engine::AxisRange::Positive && !element.glyphPositive.empty())
                return element.glyphPositive;
            if (range == engine::AxisRange::Negative && !element.glyphNegative.empty())
                return element.glyphNegative;
            return element.glyph;
        }
        // The first entry with this hardware id decides; a later duplicate is not searched.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace _Test
