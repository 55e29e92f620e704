#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/pvp/party/PvPPreviewPayload.hpp"

// One party slot's character in the PvP lobby: a model of the member's body dressed in his look,
// and the look kept for the profile view to copy.
class PreviewCustomizationPlayer : public engine::Behaviour {
public:
    // The body templates and where each body's model stands.
    std::vector<SexPlayerData> SexPlayers;
    engine::Ref<CustomizationPlayer> customizationPlayer;
    ::SexPlayerType lastSexPlayerType = ::SexPlayerType::None;

    // The same body again redresses the model; another loads that body's model first.
    void Init(const PvPPreview& look);
    // Destroys the model.
    void Clear();
    bool IsShown() const { return shown_; }
    const PvPPreview& GetData() const { return look_; }

private:
    void Dress();

    PvPPreview look_;
    bool shown_ = false;
    // Raised by every Init, so a model that loads after a newer Init is not dressed in an old look.
    int32_t request_ = 0;
};
