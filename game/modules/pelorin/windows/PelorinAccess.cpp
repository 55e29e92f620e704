/*
 * Gives the account windows checked access to the client's services. The lookups walk from the
 * client instance down to the state they need and return null at the first missing link, and
 * CurrentProfile builds on CurrentProfileService.
 */
#include "game/modules/pelorin/windows/PelorinAccess.hpp"

#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/profile/z_ProfileService.hpp"

namespace Pelorin {

Auth::z_AuthService* CurrentAuth() {
    const z_Pelorin* client = z_Pelorin::Instance();
    if (!client || !client->auth || !client->auth->state) return nullptr;
    return client->auth.get();
}

Profile::z_ProfileService* CurrentProfileService() {
    const z_Pelorin* client = z_Pelorin::Instance();
    // The chain reaches down to the optional profile because playerProfile() dereferences it
    // unchecked; each test relies on the one before it.
    if (!client || !client->profile || !client->profile->state || !client->profile->state->data ||
        !client->profile->state->data->playerProfile)
        return nullptr;
    return client->profile.get();
}

const Profile::z_PlayerProfile* CurrentProfile() {
    const Profile::z_ProfileService* profile = CurrentProfileService();
    return profile ? &profile->playerProfile() : nullptr;
}

}  // namespace Pelorin
