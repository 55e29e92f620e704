#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

class LocalizationManager;

namespace engine::ui {
class LocalizedText;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Torvane {

// A panel for checking texts in other languages while playing: for the whole game, or for one
// localized text element, it steps through the offered languages and shows the texts in the chosen
// one, as their keys or in English. It never touches the stored language choice.
class LocalizationToolsPanel : public engine::Behaviour {
public:
    // From the element, when the panel opens over one.
    engine::Vector3 offsetPosition{0.0f, 2.0f, 0.0f};
    // The translators' manual.
    std::string urlManual = "https://example.org/driftwood/translators-manual";
    // Shows the selected language code.
    engine::Ref<engine::ui::Text> langCode;
    // The element under examination; none for the whole game.
    engine::Ref<engine::ui::LocalizedText> element;
    std::string selectedLangCode;

    // Opens for the whole game, at the centre of the panel's anchors.
    void Open();
    // Opens for one element, over the element when it has a rectangle.
    void Open(engine::ui::LocalizedText& target);
    void UpdateLangCodeView();
    void NextLanguage();
    void PrevLanguage();
    // The element shows its key in the selected language; without one the whole game switches.
    void Translate();
    // The element shows its key as its text; without one the whole game shows keys.
    void ChangeTextToID();
    // The element shows its key in English; without one the whole game switches to English.
    void ChangeTextToEn();
    void OpenHelp();
    void Close();

protected:
    void Awake() override;

private:
    using LanguageStep = std::string (LocalizationManager::*)(std::string_view) const;

    void OpenWith(engine::ui::LocalizedText* target);
    void StepLanguage(LanguageStep step);
    void Place();
    // The element's text, when there is an element and it has one.
    engine::ui::Text* ElementText() const;
    void ShowElementIn(engine::ui::Text& text, const std::string& languageCode) const;

    engine::Ref<engine::ui::RectTransform> rectTransform_;
};

}  // namespace Torvane
