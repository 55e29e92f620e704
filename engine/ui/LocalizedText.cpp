/*
 * Looks up a key in the current localization, formats it with the arguments and hands the result
 * to a text component. The language subscription exists only between OnEnable and OnDisable. The
 * setters store their value at any time but refresh only while active and enabled; otherwise
 * OnEnable catches up.
 */
#include "engine/ui/LocalizedText.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/Text.hpp"

namespace engine::ui {

void LocalizedText::SetKey(std::string key) {
    key_ = std::move(key);
    if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::SetArguments(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    if (isActiveAndEnabled()) Refresh();
}

Text* LocalizedText::target() const {
    // Looked up on each call, so clearing the explicit target falls back to the object's own text.
    return target_ ? target_.get() : GetComponent<Text>();
}

void LocalizedText::SetTarget(Text* text) {
    target_ = text;
    if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::Refresh() {
    Text* text = target();
    if (!text) {
        LogWarning("A localized text for \"" + key_ + "\" has no text to show it in", this);
        return;
    }
    text->SetText(FormatText(Localization::Current().GetText(key_), arguments_));
}

void LocalizedText::OnEnable() {
    // The callback captures `this`; passing `this` as owner too is what lets OnDisable remove it.
    Localization::Current().languageChanged().Subscribe([this](Localization&) { Refresh(); }, this);
    Refresh();
}

void LocalizedText::OnDisable() {
    Localization::Current().languageChanged().UnsubscribeOwner(this);
}

}  // namespace engine::ui
