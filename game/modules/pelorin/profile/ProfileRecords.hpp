/*
 * Holds the profile's saved state and the records exchanged with the profile API. The state's file
 * is named after its record class, so renaming z_ProfileStateData changes which file is read.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/serial/RecordFields.hpp"
#include "game/modules/pelorin/frame/z_BaseServiceState.hpp"

namespace Pelorin::Profile {

struct z_PlayerProfile {
    std::string id;
    std::optional<std::string> name;
    std::optional<std::string> avatarUrl;
};
DRIFTWOOD_FIELDS(z_PlayerProfile, id, name, avatarUrl)

struct z_ProfileStateData : z_BaseServiceStateData {
    // A new state already holds a profile, with an empty id and the name "Player"; LoadAsync falls
    // back to it when no record can be read.
    std::optional<z_PlayerProfile> playerProfile = z_PlayerProfile{"", "Player", std::nullopt};

    uint16_t GetSchemeVersion() const override { return 1; }
};
DRIFTWOOD_FIELDS(z_ProfileStateData, playerProfile)

class z_ProfileState : public z_BaseServiceState<z_ProfileStateData> {};

// Wire records; members left out when null.
struct SetProfileRequest {
    std::optional<std::string> name;
    std::optional<std::string> avatarUrl;
};
DRIFTWOOD_FIELDS(SetProfileRequest, name, avatarUrl)

struct GetProfileResponse {
    std::optional<std::string> name;
    std::optional<std::string> avatarUrl;
};
DRIFTWOOD_FIELDS(GetProfileResponse, name, avatarUrl)

}  // namespace Pelorin::Profile
