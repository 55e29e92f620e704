#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/Room.hpp"
#include "game/ui/WindowPopup.hpp"

class PvPProfileUI;

// The profile window of another party member: while open it shows and hides its listed objects,
// and on closing undoes only what it changed.
class PvPPlayerProfile : public WindowPopup {
public:
    engine::Ref<::PvPProfileUI> PvPProfileUI;
    std::vector<engine::Ref<engine::SceneObject>> ObjectsToShow;
    std::vector<engine::Ref<engine::SceneObject>> ObjectsToHide;

    // Shows the player's profile panel and opens.
    void Init(const engine::RoomPlayer& player);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> showedObjects_;
    std::vector<engine::Ref<engine::SceneObject>> hiddenObjects_;
};

// The promo of the PvP screen's first visit; its opening counts as the first PvP entry.
class PvPPromoPopup : public WindowPopup {
public:
    void Button_ToBatle() { CloseWindow(); }

protected:
    void OnOpen() override;
};
