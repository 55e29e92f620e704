#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/online/ui_ImageLoader.hpp"

namespace Pelorin::Auth {

// One row of the account list: avatar, name, the mark of the signed-in account and its buttons.
class ui_AccountToLogin : public engine::Behaviour {
public:
    engine::Ref<ui_ImageLoader> playerAvatarImage;
    engine::Ref<engine::ui::Text> playerNameText;
    engine::Ref<engine::SceneObject> accountStatus;
    engine::Ref<engine::ui::Button> selectBtn;
    engine::Ref<engine::ui::Button> deleteBtn;

    // The signed-in account shows the mark and can be neither chosen again nor deleted.
    void SetActiveStatus(bool value);

protected:
    void OnDisable() override;
};

}  // namespace Pelorin::Auth
