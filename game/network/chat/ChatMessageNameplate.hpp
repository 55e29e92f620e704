#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/WorldText.hpp"

class Player;

// Another player's last chat message over its head, turned to the local player's camera.
class ChatMessageNameplate : public engine::Behaviour {
public:
    engine::Ref<engine::WorldText> messageText;
    engine::Ref<Player> PlayerOwner;

    const std::string& lastShown() const { return lastShown_; }

protected:
    void Update() override;

private:
    std::string lastShown_;
};
