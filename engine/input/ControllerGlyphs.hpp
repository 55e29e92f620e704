#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputPlayer;

// The picture of a controller element in a rich-text sprite sheet: "controllers" for gamepads,
// "desktop" for keyboard and mouse.
struct GlyphRecord {
    std::string displayName;
    std::string spriteSheet;
    int spriteIndex = 0;
};

struct GlyphEntry {
    std::string hardwareId;  // "Keyboard" (keyboard and mouse) or a joystick type GUID
    std::string elementName;
    GlyphRecord glyph;
};

// Glyphs by hardware id and element name, and of an action's current binding.
class ControllerGlyphs {
public:
    void Add(GlyphEntry entry);
    void Clear() { entries_.clear(); }

    std::optional<GlyphRecord> GetGlyph(std::string_view hardwareId, std::string_view elementName) const;
    // The glyph of the action's first enabled binding on the player's active controller: the last
    // active one, else the player's first joystick, else the keyboard and the mouse. None when the
    // action is unknown, unbound there, or its element has no glyph.
    std::optional<GlyphRecord> GetGlyphForAction(InputPlayer& player, std::string_view actionName) const;
    // The element name of that same binding ("Space", "Left Mouse Button"), else of the action's first
    // binding in a switched-off map; empty when there is none.
    static std::string BoundElementName(InputPlayer& player, std::string_view actionName);

private:
    std::vector<GlyphEntry> entries_;
};

}  // namespace engine
