/*
 * Gives use objects their identity and keeps the list through which they are found. Enabling an
 * object adds it to the per-app cache and links its piece and network view; disabling removes it.
 * Find and FindById walk that cache and ask each object for its id, which Id derives from the
 * links. UpdateIds numbers the objects that have no view.
 */
#include "game/devices/InteractionObject.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/AppStatics.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace {

struct UseObjectCache {
    std::vector<engine::Ref<InteractionObject>> objects;
};

// Flipping the top bit turns a view id of 5 into -2147483643, apart from the numbers UpdateIds
// counts up from 0.
constexpr uint32_t kViewIdSignBit = 0x80000000u;

// The names from the scene root down to the object.
std::string HierarchyPath(const engine::Transform& at) {
    std::string path = at.gameObject().name();
    for (const engine::Transform* up = at.parent(); up; up = up->parent())
        path = up->gameObject().name() + "/" + path;
    return path;
}

}  // namespace

std::vector<engine::Ref<InteractionObject>>& InteractionObject::Cache() {
    return engine::AppStatic<UseObjectCache>::Get().objects;
}

InteractionObject* InteractionObject::Find(int32_t id, int32_t childIndex) {
    for (const engine::Ref<InteractionObject>& use : Cache())
        if (use && use->Id() == id && use->ChildIndex() == childIndex) return use.get();
    return nullptr;
}

InteractionObject* InteractionObject::FindById(int32_t id) {
    for (const engine::Ref<InteractionObject>& use : Cache())
        if (use && use->Id() == id) return use.get();
    return nullptr;
}

// The order decides: a piece's id wins over a view's, and a static flag counts only once
// internalId is no longer -1.
int32_t InteractionObject::Id() {
    if (internalId != -1 && isStaticId) return internalId;
    if (building) return internalId = building->id;
    if (networkView)
        return internalId =
                   static_cast<int32_t>(static_cast<uint32_t>(networkView->viewId()) ^ kViewIdSignBit);
    return internalId;
}

void InteractionObject::OnEnable() {
    Cache().emplace_back(this);
    Fill();
}

// Dropping the static flag means that after enabling again the id is derived anew unless the owner
// fixes it once more.
void InteractionObject::OnDisable() {
    isStaticId = false;
    auto& cache = Cache();
    const auto own =
        std::find_if(cache.begin(), cache.end(),
                     [this](const engine::Ref<InteractionObject>& use) { return use.get() == this; });
    if (own != cache.end()) cache.erase(own);
}

void InteractionObject::UpdateIds() {
    std::vector<InteractionObject*> uses;
    for (InteractionObject* use : engine::FindObjectsOfType<InteractionObject>()) {
        // Links come first, because the next line sorts out objects by their network view.
        use->Fill();
        if (!use->networkView) uses.push_back(use);
    }
    const auto key = [](const InteractionObject* use) {
        const engine::Vector3 at = use->transform().position();
        return std::make_tuple(HierarchyPath(use->transform()), at.x, at.y, at.z);
    };
    // Two objects with the path "Camp/Bed" at x 2 and x 5 get neighbouring numbers, the one at 2
    // first.
    std::stable_sort(uses.begin(), uses.end(),
                     [&](const InteractionObject* a, const InteractionObject* b) { return key(a) < key(b); });
    int32_t next = 0;
    for (InteractionObject* use : uses) use->internalId = next++;
}

void InteractionObject::Fill() {
    if (!building) building = GetComponentInParent<Torvane::Building::BasePoolingBuilding>(true);
    if (!networkView) networkView = GetComponentInParent<engine::NetworkView>(true);
}

int32_t InteractionObject::ChildIndex() {
    if (childIndex != -1) return childIndex;
    // The -1 is not cached, so a piece linked later is still asked for the index.
    if (!building) return -1;
    return childIndex = building->GetChildIndexIO(*this);
}

bool InteractionObject::IsAxeInHand(const Player& player) {
    return player.Inventory && player.Inventory->HasItemInHand(Torvane::ItemType::Axe);
}

bool InteractionObject::CanInteract(float distanceHit, Player& player) const {
    return !IsAxeInHand(player) && IsLessInteractDistance(distanceHit);
}

void InteractionObject::UpdateRemoteInteractionObject() {
    engine::LogWarning(
        "Warning." + gameObject().name() + " not implemented method UpdateRemoteInteractionObject", this);
}

// The generated constant is a bit mask while SetLayer takes an index, so the trailing zeros are
// counted: a mask of 256 would give layer 8.
void InteractionObject::SetInteractable() {
    // The layer of the generated table: the app names only the engine's built-in layers.
    gameObject().SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmInteractions)));
    gameObject().SetTag("Interactable");
}
