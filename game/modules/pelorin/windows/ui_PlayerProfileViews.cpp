/*
 * Keeps small views in step with the profile and the online state. The avatar and name views
 * subscribe on enabling, refresh at once, and drop the subscription on disabling; the toggle only
 * reads the online flag as it is enabled.
 */
#include "game/modules/pelorin/windows/ui_PlayerProfileViews.hpp"

#include "game/modules/pelorin/windows/PelorinAccess.hpp"
#include "game/ui/online/OnlineFlag.hpp"

namespace Pelorin {

void ui_PlayerAvatar::OnEnable() {
    subscription_.Subscribe([self = engine::Ref<ui_PlayerAvatar>(*this)] {
        if (self) self->Refresh();
    });
    // The profile may have changed while this view was disabled and unsubscribed, so it is read
    // again here.
    Refresh();
}

void ui_PlayerAvatar::OnDisable() {
    subscription_.Reset();
}

void ui_PlayerAvatar::Refresh() {
    const Profile::z_PlayerProfile* profile = CurrentProfile();
    // Without a profile the former picture stays; a profile without an avatar passes an empty URL.
    if (profile && imageLoader) imageLoader->SetUrl(profile->avatarUrl.value_or(""));
}

void ui_PlayerName::OnEnable() {
    subscription_.Subscribe([self = engine::Ref<ui_PlayerName>(*this)] {
        if (self) self->Refresh();
    });
    Refresh();
}

void ui_PlayerName::OnDisable() {
    subscription_.Reset();
}

void ui_PlayerName::Refresh() {
    const Profile::z_PlayerProfile* profile = CurrentProfile();
    if (!profile || !label) return;
    // Set before the text, so markup inside a player's name shows literally.
    label->SetSupportRichText(false);
    label->SetText(profile->name.value_or(""));
}

void ui_ToggleInteractableWhenOnline::OnEnable() {
    if (selectable) selectable->SetInteractable(OnlineFlag::IsOnline());
}

}  // namespace Pelorin
