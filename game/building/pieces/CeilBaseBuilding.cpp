#include "game/building/pieces/CeilBaseBuilding.hpp"

#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"

namespace Torvane::Building {

void CeilBaseBuilding::OnActivated() {
    if (PhantomManager* previews = PhantomManager::Instance())
        ceilPhantom = previews->CachedPhantom(Enums::BuildItemId::Ceil);
}

bool CeilBaseBuilding::CheckNeedToRemove() {
    return ceilPhantom && ceilPhantom->CheckNeedToRemoveCeil(*this);
}

}  // namespace Torvane::Building
