/*
 * Holds one row of the remapping list and turns a stored binding into what the player reads. Init
 * comes first; InputSettingsUI then writes glyphs and key names into the row and calls
 * UpdateLocalizationBoth. As both stay in the row, a language change only has to render them
 * again.
 */
#include "game/core/input/remap/RemapInputItem.hpp"

#include <array>
#include <utility>

#include "engine/input/ControllerMap.hpp"
#include "engine/text/Localization.hpp"

namespace Torvane::InputSystem {
namespace {

std::string Localized(std::string_view key) {
    return engine::Localization::Current().GetText(key);
}

// Key names shown as localized texts whether or not the glyph package knows them.
const char* ArrowOrSpaceKey(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, const char*>, 5> kKeys{{
        {"Right Arrow", "PlayerInput/Keys/RightArrow"},
        {"Left Arrow", "PlayerInput/Keys/LeftArrow"},
        {"Up Arrow", "PlayerInput/Keys/UpArrow"},
        {"Down Arrow", "PlayerInput/Keys/DownArrow"},
        {"Space", "PlayerInput/Keys/Space"},
    }};
    // The match is exact and case-sensitive; null tells GetHumanName to go on to its next rule.
    for (const auto& [keyName, key] : kKeys)
        if (keyName == name) return key;
    return nullptr;
}

// Mouse elements: a sprite of the "desktop" sheet with a glyph, else these localized texts.
const char* MouseKey(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, const char*>, 4> kKeys{{
        {"Left Mouse Button", "PlayerInput/Keys/LMB"},
        {"Right Mouse Button", "PlayerInput/Keys/RMB"},
        {"Mouse Wheel Up", "PlayerInput/Keys/WheelUp"},
        {"Mouse Wheel Down", "PlayerInput/Keys/WheelDown"},
    }};
    for (const auto& [keyName, key] : kKeys)
        if (keyName == name) return key;
    return nullptr;
}

std::string Sprite(const char* sheet, int index) {
    return "<sprite=\"" + std::string(sheet) + "\" index=" + std::to_string(index) + ">";
}

}  // namespace

void RemapInputItem::Init(const engine::InputAction& newAction, engine::AxisRange range,
                          const std::string& key, int32_t category, const std::string& hardware,
                          engine::ui::ScrollRect* scroll) {
    action = newAction;
    actionRange = range;
    languageKey = key;
    categoryId = category;
    hardwareID = hardware;
    scrollRect = scroll;
    UpdateTitleInputField();
}

void RemapInputItem::UpdateTitleInputField() {
    if (!titleInput) return;
    const engine::Localization& texts = engine::Localization::Current();
    // A key without a translation is shown as it stands, so a plain action name also works as a
    // title.
    titleInput->SetText(texts.HasKey(languageKey) ? texts.GetText(languageKey) : languageKey);
}

void RemapInputItem::UpdateLocalizationBoth() {
    if (primaryText) primaryText->SetText(GetHumanName(glyphPrimary, humanKeyPrimary));
    if (secondaryText) secondaryText->SetText(GetHumanName(glyphSecondary, humanKeySecondary));
}

void RemapInputItem::OnChangeLanguage() {
    UpdateTitleInputField();
    UpdateLocalizationBoth();
}

void RemapInputItem::SetSprite(const engine::Ref<engine::ui::Button>& button, const std::string& sprite) {
    if (!button) return;
    if (engine::ui::Image* image = button->gameObject().GetComponent<engine::ui::Image>())
        image->SetSpriteName(sprite);
}

void RemapInputItem::OnStartReInput(bool isPrimaryInput) {
    SetSprite(isPrimaryInput ? primaryButton : secondaryButton, reinputSprite);
    const engine::Ref<engine::ui::Text>& text = isPrimaryInput ? primaryText : secondaryText;
    // The old binding's text is hidden while its slot listens, leaving just the sprite;
    // OnEndReInput brings it back.
    if (text) text->gameObject().SetActive(false);
}

// Restores both slots, as it is not told which one was listening.
void RemapInputItem::OnEndReInput() {
    for (const engine::Ref<engine::ui::Text>& text : {primaryText, secondaryText})
        if (text) text->gameObject().SetActive(true);
    SetSprite(primaryButton, normalSprite);
    SetSprite(secondaryButton, normalSprite);
}

// The order of the tests matters. A missing, empty or "None" name gives the localized text for no
// key, whatever the glyph. A glyph on hardware other than the keyboard gives a sprite at once.
// Otherwise the glyph's display name, or the raw name without a glyph, is looked up in both
// tables, and an unlisted one falls back to the raw name.
std::string RemapInputItem::GetHumanName(const std::optional<engine::GlyphRecord>& glyph,
                                         const std::optional<std::string>& name) const {
    if (!name || name->empty() || *name == "None") return Localized("PlayerInput/Keys/None");
    if (glyph && hardwareID != engine::kKeyboardHardwareId) return Sprite("controllers", glyph->spriteIndex);
    const std::string_view shown = glyph ? std::string_view(glyph->displayName) : std::string_view(*name);
    if (const char* key = ArrowOrSpaceKey(shown)) return Localized(key);
    // "Space" stays a text even with a glyph, while "Left Mouse Button" with a glyph of index 4
    // becomes sprite 4 of the desktop sheet, and a localized text only without a glyph.
    if (const char* key = MouseKey(shown))
        return glyph ? Sprite("desktop", glyph->spriteIndex) : Localized(key);
    return *name;
}

}  // namespace Torvane::InputSystem
