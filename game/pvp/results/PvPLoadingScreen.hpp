#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

// The players of the match while it starts: the two teams left and right, or everyone in the
// middle in the free-for-all modes.
class PvPLoadingScreen : public WindowPopup {
public:
    engine::Ref<engine::ui::Text> ModeText;
    // Templates of a `PvPPlayerNameplate` row.
    std::string LeftNameplateTemplate;
    std::string RightNameplateTemplate;
    engine::Ref<engine::Transform> LeftPlayersContainer;
    engine::Ref<engine::Transform> RightPlayersContainer;
    engine::Ref<engine::Transform> CenterPlayersContainer;

protected:
    void OnOpen() override;
};
