/*
 * Keeps the player's profile, held in the service state, in step with the backend. Init creates
 * the API client and makes sure a profile exists, then, while online, loads the stored one and
 * saves the state. The setters send a single field, copy the backend's answer into the state and
 * then raise the change event.
 */
#include "game/modules/pelorin/profile/z_ProfileService.hpp"

#include "game/modules/pelorin/frame/z_Pelorin.hpp"

namespace Pelorin::Profile {

engine::Task<> z_ProfileService::Init() {
    api = std::make_unique<z_ProfileApi>(baseUrl);
    // The profile must exist before the lines below, because playerProfile() dereferences the
    // optional without a check.
    if (!state->data->playerProfile) state->data->playerProfile = z_PlayerProfile{"", "Player", std::nullopt};
    const z_Pelorin* client = z_Pelorin::Instance();
    playerProfile().id = client ? client->playerId() : std::string();
    if (!isOnline()) co_return;
    co_await LoadPlayerProfile();
    co_await state->SaveAsync();
}

engine::Task<> z_ProfileService::LoadPlayerProfile() {
    const GetProfileResponse answer = co_await api->Get(playerProfile().id);
    playerProfile().name = answer.name;
    playerProfile().avatarUrl = answer.avatarUrl;
}

engine::Task<> z_ProfileService::SetName(std::string newName) {
    const GetProfileResponse answer = co_await api->Set(std::move(newName), std::nullopt);
    // Both fields are taken from the answer, so the state holds what the backend returned rather
    // than what was asked for.
    playerProfile().name = answer.name;
    playerProfile().avatarUrl = answer.avatarUrl;
    onProfileChanged.Raise();
}

engine::Task<> z_ProfileService::SetAvatarUrl(std::string avatarUrl) {
    const GetProfileResponse answer = co_await api->Set(std::nullopt, std::move(avatarUrl));
    playerProfile().name = answer.name;
    playerProfile().avatarUrl = answer.avatarUrl;
    onProfileChanged.Raise();
}

}  // namespace Pelorin::Profile
