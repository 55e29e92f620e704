/*
 * Fills a localized template with the text of an action's binding, at start and again on each
 * language change.
 */
#include "game/core/input/labels/LocalizedInputAction.hpp"

#include "engine/text/TextFormat.hpp"
#include "game/core/input/labels/InputGlyphs.hpp"

namespace Torvane::UI::ButtonActions {

void LocalizedInputAction::Start() {
    languageSubscription_ = engine::Localization::Current().languageChanged().Subscribe(
        [this](engine::Localization& localization) { OnChangeLanguage(localization); }, this);
    // The first text is set directly, without waiting for a language change.
    OnChangeLanguage(engine::Localization::Current());
}

void LocalizedInputAction::OnChangeLanguage(engine::Localization& localization) {
    if (!textObject) return;
    textObject->SetText(
        engine::FormatText(localization.GetText(localizedKey), InputSystem::BindingText(actionName)));
}

void LocalizedInputAction::OnDestroy() {
    // The handler captures this, so it has to be removed before the object goes.
    engine::Localization::Current().languageChanged().Unsubscribe(languageSubscription_);
}

}  // namespace Torvane::UI::ButtonActions
