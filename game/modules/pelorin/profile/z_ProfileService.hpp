#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/frame/z_BaseServiceState.hpp"
#include "game/modules/pelorin/profile/ProfileRecords.hpp"
#include "game/modules/pelorin/profile/z_ProfileApi.hpp"

namespace Pelorin::Profile {

// The signed-in player's display name and avatar address, kept per player folder and fetched once
// per start while online.
class z_ProfileService : public z_BaseServiceWithState<z_ProfileState> {
public:
    std::unique_ptr<z_ProfileApi> api;
    // After a change the backend accepted.
    engine::Event<> onProfileChanged;

    z_PlayerProfile& playerProfile() { return *state->data->playerProfile; }
    const z_PlayerProfile& playerProfile() const { return *state->data->playerProfile; }

    engine::Task<> Init() override;
    std::unique_ptr<z_ProfileState> CreateState() override { return std::make_unique<z_ProfileState>(); }

    engine::Task<> LoadPlayerProfile();
    engine::Task<> SetName(std::string newName);
    engine::Task<> SetAvatarUrl(std::string avatarUrl);
};

}  // namespace Pelorin::Profile
