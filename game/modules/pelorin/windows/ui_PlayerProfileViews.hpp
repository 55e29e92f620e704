#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "game/modules/pelorin/windows/ProfileSubscription.hpp"
#include "game/ui/online/ui_ImageLoader.hpp"

namespace Pelorin {

// The signed-in player's avatar, refreshed whenever the profile changes while enabled.
class ui_PlayerAvatar : public engine::Behaviour {
public:
    engine::Ref<ui_ImageLoader> imageLoader;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ProfileSubscription subscription_;
};

// The signed-in player's name, shown as typed, refreshed whenever the profile changes while enabled.
class ui_PlayerName : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> label;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ProfileSubscription subscription_;
};

// Its control is interactable exactly when the backend client is online as it is enabled.
class ui_ToggleInteractableWhenOnline : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Selectable> selectable;

protected:
    void OnEnable() override;
};

}  // namespace Pelorin
