/*
 * Turns one dialogue prompt into a filled window and the player's click into its integer result.
 * Awake connects the buttons, Fill sets the texts and decides which buttons show, and OnEnable
 * picks one of those for the focus. Fill has to come before enabling, or no button is selected.
 */
#include "game/ui/guided/DialogueWindow.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/EventSystem.hpp"

void DialogueWindow::Awake() {
    ui_WindowWithResult<int32_t>::Awake();
    const engine::Ref<DialogueWindow> self(*this);
    for (size_t index = 0; index < responseButtons.size(); ++index) {
        if (!responseButtons[index]) continue;
        // The index is captured by value, so the button at position 2 answers 2 even if position 1
        // is empty and skipped.
        responseButtons[index]->onClick().Subscribe([self, choice = static_cast<int32_t>(index)] {
            if (self) self->SetResult(choice);
        });
    }
    if (continueButton)
        continueButton->onClick().Subscribe([self] {
            // The same value as the first response, but not ambiguous: Fill shows Continue only
            // when there are no responses.
            if (self) self->SetResult(0);
        });
}

void DialogueWindow::Fill(const engine::DialoguePrompt& prompt) {
    filled_ = true;
    // With rich text off, markup inside a prompt appears as plain characters.
    for (const engine::Ref<engine::ui::Text>& text : {speakerText, lineText})
        if (text) text->SetSupportRichText(false);
    if (speakerText) speakerText->SetText(prompt.speaker);
    if (lineText) lineText->SetText(prompt.text);
    if (prompt.responses.size() > responseButtons.size())
        engine::LogError("The dialogue window shows " + std::to_string(responseButtons.size()) + " of the " +
                             std::to_string(prompt.responses.size()) + " responses of \"" + prompt.title +
                             "\"",
                         this);
    for (size_t index = 0; index < responseButtons.size(); ++index) {
        // Four buttons and two responses: 0 and 1 are shown, 2 and 3 hidden.
        const bool shown = index < prompt.responses.size();
        if (responseButtons[index]) responseButtons[index]->gameObject().SetActive(shown);
        if (!shown || index >= responseTexts.size() || !responseTexts[index]) continue;
        responseTexts[index]->SetSupportRichText(false);
        responseTexts[index]->SetText(prompt.responses[index]);
    }
    if (continueButton) continueButton->gameObject().SetActive(prompt.responses.empty());
}

void DialogueWindow::OnEnable() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events || !filled_) return;
    std::vector<engine::Ref<engine::ui::Button>> buttons = responseButtons;
    // Continue goes last, so a shown response button takes the focus before it.
    buttons.push_back(continueButton);
    for (const engine::Ref<engine::ui::Button>& button : buttons) {
        if (!button || !button->gameObject().activeSelf()) continue;
        button->Select();
        events->SetSelectedGameObject(&button->gameObject());
        return;
    }
}
