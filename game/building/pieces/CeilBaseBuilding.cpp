/*
 * Decides whether a plain ceiling must come down by asking the preview that OnActivated looked up.
 */
#include "game/building/pieces/CeilBaseBuilding.hpp"

#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"

namespace Torvane::Building {

void CeilBaseBuilding::OnActivated() {
    if (PhantomManager* previews = PhantomManager::Instance())
        ceilPhantom = previews->CachedPhantom(Enums::BuildItemId::Ceil);
}

bool CeilBaseBuilding::CheckNeedToRemove() {
    if (NotNeedToRemoveCache) return false;
    const bool needToRemove = ceilPhantom && ceilPhantom->CheckNeedToRemoveCeil(*this);
    // With no preview the answer is false as well, and it is kept in the same way.
    NotNeedToRemoveCache = !needToRemove;
    return needToRemove;
}

}  // namespace Torvane::Building
