#pragma once

#include "game/modules/pelorin/profile/ProfileRecords.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"

namespace Pelorin {

namespace Auth {
class z_AuthService;
}
namespace Profile {
class z_ProfileService;
}

// The services of the backend client the account windows reach; null without a client or before
// the service has its state.
Auth::z_AuthService* CurrentAuth();
Profile::z_ProfileService* CurrentProfileService();
// The signed-in player's profile; null before the profile service has one.
const Profile::z_PlayerProfile* CurrentProfile();

// A window made from its template and shown; null, with the manager's logged error, when there is
// no manager or no template.
template <class W>
W* ShowNewWindow() {
    ui_WindowManager* manager = ui_WindowManager::Instance();
    W* window = manager ? manager->CreateWindow<W>() : nullptr;
    if (window) window->gameObject().SetActive(true);
    return window;
}

}  // namespace Pelorin
