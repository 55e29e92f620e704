#include "game/devices/KayakInteractionObject.hpp"

#include "game/saveload/SaveLoadManager.hpp"

bool KayakInteractionObject::CanTravel() const {
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    return kayak && saves && saves->GetCountDownedAnchors() > 0;
}
