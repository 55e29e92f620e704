/*
 * Chooses the look once at the start of a flight, so an event change midway has no effect; without
 * a ChristmasManager the normal look is used.
 */
#include "game/world/transport/AirplaneView.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/guided/ChristmasManager.hpp"

void AirplaneView::OnStartMovement() {
    ChristmasManager* christmas = ChristmasManager::Instance();
    SetView(christmas && christmas->IsActiveEvent() ? AirplaneViewType::Christmas : AirplaneViewType::Normal);
}

// An object listed under several entries ends up as the last of them decides.
void AirplaneView::SetView(AirplaneViewType type) {
    for (const AirplaneViewData& view : AirplaneViewDatas)
        for (const auto& object : view.activateObjects)
            if (object) object->SetActive(view.viewType == type);
}
