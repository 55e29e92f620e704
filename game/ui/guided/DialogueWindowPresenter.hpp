#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/dialogue/DialogueSystem.hpp"

class DialogueWindow;

// Shows the lines of every conversation in a dialogue window while this object lives: the game is
// in the state Talk with a free cursor from the first line to the end, then back in play. The
// window's choice goes on with the conversation; closing it ends the conversation.
class DialogueWindowPresenter : public engine::Behaviour {
public:
    // The inactive window the shown ones are copies of.
    engine::Ref<DialogueWindow> windowTemplate;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPrompt(const engine::DialoguePrompt& prompt);
    void OnEnded(const std::string& title);

    uint64_t promptSubscription_ = 0;
    uint64_t endSubscription_ = 0;
    bool talking_ = false;
};
