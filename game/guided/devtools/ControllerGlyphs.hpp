#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputMapData.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace _Test {

// The pictures of one element of a gamepad, as sprite names; an empty one is not set.
struct ElementGlyph {
    int32_t elementId = 0;
    std::string glyph;
    std::string glyphPositive;
    std::string glyphNegative;
};

// The element pictures of one kind of gamepad, by its hardware id.
struct ControllerGlyphEntry {
    std::string hardwareId;
    std::vector<ElementGlyph> elements;
};

// A scene's gamepad button pictures.
class ControllerGlyphs : public Kestrix::Utils::SimpleSingleton<ControllerGlyphs> {
public:
    std::vector<ControllerGlyphEntry> controllers;

    // The element's picture on that hardware: for a half axis its picture of that half when set,
    // else the plain one; none when nothing matches.
    std::optional<std::string> GetGlyph(std::string_view hardwareId, int32_t elementId,
                                        engine::AxisRange range) const;
};

}  // namespace _Test
