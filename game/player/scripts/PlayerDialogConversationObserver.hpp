#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/GameState.hpp"

// Puts the game into Talk while a conversation runs and back to the state before it afterwards.
class PlayerDialogConversationObserver : public engine::Behaviour {
public:
    Torvane::GameState prevGameState = Torvane::GameState::None;

    void OnConversationStart(engine::Transform& actor);
    void OnConversationEnd(engine::Transform& actor);
};
