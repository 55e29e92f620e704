#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/ControllerGlyphs.hpp"
#include "engine/input/InputMapData.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

namespace Torvane::InputSystem {

// One row of the remapping screen: an action (or one half of an axis action) with its first two
// bindings as buttons.
class RemapInputItem : public engine::Behaviour {
public:
    std::string hardwareID;
    int32_t categoryId = 0;
    engine::InputAction action;
    engine::AxisRange actionRange = engine::AxisRange::Positive;
    engine::Ref<engine::ui::Text> titleInput;
    engine::Ref<engine::ui::Button> primaryButton;
    engine::Ref<engine::ui::Text> primaryText;
    std::optional<engine::GlyphRecord> glyphPrimary;
    std::optional<std::string> humanKeyPrimary;
    engine::Ref<engine::ui::Button> secondaryButton;
    engine::Ref<engine::ui::Text> secondaryText;
    std::optional<engine::GlyphRecord> glyphSecondary;
    std::optional<std::string> humanKeySecondary;
    std::string normalSprite;
    std::string reinputSprite;
    std::string languageKey;
    engine::Ref<engine::ui::ScrollRect> scrollRect;

    void Init(const engine::InputAction& action, engine::AxisRange actionRange,
              const std::string& languageKey, int32_t categoryId, const std::string& hardwareID,
              engine::ui::ScrollRect* scroll);
    void UpdateTitleInputField();
    void UpdateLocalizationBoth();
    void OnChangeLanguage();
    // The clicked button shows the listening sprite and hides its text.
    void OnStartReInput(bool isPrimaryInput);
    void OnEndReInput();
    // The text a binding shows: a localized key name, a sprite of a sheet, or the element name.
    std::string GetHumanName(const std::optional<engine::GlyphRecord>& glyph,
                             const std::optional<std::string>& name) const;

private:
    static void SetSprite(const engine::Ref<engine::ui::Button>& button, const std::string& sprite);
};

}  // namespace Torvane::InputSystem
