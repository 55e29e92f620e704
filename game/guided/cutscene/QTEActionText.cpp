/*
 * Fills the hint once, in Awake; nothing here refreshes it when the binding or the language
 * changes afterwards.
 */
#include "game/guided/cutscene/QTEActionText.hpp"

#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/core/input/labels/InputGlyphs.hpp"

namespace Torvane::UI::Cutscene {

std::string QTEActionText::GetActionText() const {
    return InputSystem::BindingText(qteActioName);
}

void QTEActionText::Awake() {
    if (text)
        text->SetText(
            engine::FormatText(engine::Localization::Current().GetText(localizedKey), GetActionText()));
}

}  // namespace Torvane::UI::Cutscene
