/*
 * Ties one callback to the profile service's change event. Subscribe remembers the service and the
 * id it was given, and Reset uses both to unsubscribe.
 */
#include "game/modules/pelorin/windows/ProfileSubscription.hpp"

#include <utility>

#include "game/modules/pelorin/profile/z_ProfileService.hpp"
#include "game/modules/pelorin/windows/PelorinAccess.hpp"

namespace Pelorin {

void ProfileSubscription::Subscribe(std::function<void()> onChanged) {
    // Must come before id_ is overwritten, or the earlier callback could no longer be removed.
    Reset();
    Profile::z_ProfileService* profile = CurrentProfileService();
    if (!profile) return;
    profile_ = engine::Ref<Profile::z_ProfileService>(*profile);
    id_ = profile->onProfileChanged.Subscribe(std::move(onChanged));
}

void ProfileSubscription::Reset() {
    // The reference is empty before the first Subscribe and after a Reset, so repeated calls do
    // nothing.
    if (profile_) profile_->onProfileChanged.Unsubscribe(id_);
    profile_.Reset();
    id_ = 0;
}

}  // namespace Pelorin
