/*
 * Shows texts in a chosen language, for one element or for the whole game. Opening stores the
 * target, which may be null, and copies the game's current language into the selection. Stepping
 * changes only that selection; nothing on screen but the code label follows until a show action
 * applies it. The show actions then rewrite the element's text or switch the language of the game.
 */
#include "game/core/localization/LocalizationToolsPanel.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/localization/LocalizationManager.hpp"

namespace Torvane {

void LocalizationToolsPanel::Awake() {
    rectTransform_ = GetComponent<engine::ui::RectTransform>();
}

void LocalizationToolsPanel::Open() {
    OpenWith(nullptr);
}

void LocalizationToolsPanel::Open(engine::ui::LocalizedText& target) {
    OpenWith(&target);
}

// A null target also replaces the element of an earlier opening, so the panel stops acting on it.
void LocalizationToolsPanel::OpenWith(engine::ui::LocalizedText* target) {
    element = target;
    gameObject().SetActive(true);
    selectedLangCode = engine::Localization::Current().currentLanguage();
    UpdateLangCodeView();
    Place();
}

void LocalizationToolsPanel::Place() {
    const engine::ui::RectTransform* elementRect =
        element ? element->GetComponent<engine::ui::RectTransform>() : nullptr;
    // An element without a rectangle counts as no element here: the panel goes to its own anchors
    // and the offset is not used.
    if (elementRect)
        transform().SetPosition(elementRect->transform().position() + offsetPosition);
    else if (rectTransform_)
        rectTransform_->SetAnchoredPosition(engine::Vector2(0.0f));
}

void LocalizationToolsPanel::UpdateLangCodeView() {
    if (langCode) langCode->SetText(selectedLangCode);
}

void LocalizationToolsPanel::NextLanguage() {
    StepLanguage(&LocalizationManager::GetNextLanguageCode);
}

void LocalizationToolsPanel::PrevLanguage() {
    StepLanguage(&LocalizationManager::GetPrevLanguageCode);
}

// Takes a pointer to one of the manager's const step methods, so both directions share the null
// check and the label refresh. Without a manager the selection stays as it was.
void LocalizationToolsPanel::StepLanguage(LanguageStep step) {
    const LocalizationManager* languages = LocalizationManager::Instance();
    if (!languages) {
        engine::LogWarning("The translation tool has no localization manager to step through", this);
        return;
    }
    selectedLangCode = (languages->*step)(selectedLangCode);
    UpdateLangCodeView();
}

void LocalizationToolsPanel::Translate() {
    if (engine::ui::Text* text = ElementText())
        ShowElementIn(*text, selectedLangCode);
    else
        engine::Localization::Current().SetLanguage(selectedLangCode);
}

void LocalizationToolsPanel::ChangeTextToID() {
    // The test is on the element, not on its text, so an element without a text leaves the game's
    // language alone.
    if (!element)
        engine::Localization::Current().SetLanguage(LocalizationManager::SYSTEM_ID_LANGUAGE);
    else if (engine::ui::Text* text = ElementText())
        text->SetText(element->key());
}

void LocalizationToolsPanel::ChangeTextToEn() {
    if (engine::ui::Text* text = ElementText())
        ShowElementIn(*text, std::string(engine::kFallbackLanguage));
    else
        engine::Localization::Current().SetLanguage(engine::kFallbackLanguage);
}

void LocalizationToolsPanel::OpenHelp() {
    if (!engine::App::Current().application().OpenURL(urlManual))
        engine::LogWarning("OpenHelp: no browser to open " + urlManual, this);
}

void LocalizationToolsPanel::Close() {
    gameObject().SetActive(false);
}

engine::ui::Text* LocalizationToolsPanel::ElementText() const {
    return element ? element->target() : nullptr;
}

// Looks the key up in the given language without switching the game's language. Callers come here
// only with a text from ElementText, which implies that the element is set.
void LocalizationToolsPanel::ShowElementIn(engine::ui::Text& text, const std::string& languageCode) const {
    text.SetText(engine::FormatText(engine::Localization::Current().GetText(element->key(), languageCode),
                                    element->arguments()));
}

}  // namespace Torvane
