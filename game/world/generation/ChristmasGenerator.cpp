/*
 * Decides what the Christmas island holds in one pass: socks, tree resources, a key and the
 * presents. Rewards drawn along the way go through Count into the island's collector, while the
 * key is only switched on and not tallied. Sock numbers and the key come from the app's shared
 * random generator, so changing the order of the steps changes what the same seed produces.
 */
#include "game/world/generation/ChristmasGenerator.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/items/ChristmasSockPickable.hpp"
#include "game/items/ChristmasTreePickable.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/IslandResourcePickable.hpp"
#include "game/items/KeyDoorPickable.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/utils/legacy/ArrayExtension.hpp"

namespace Torvane::Island {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ChristmasGenerator::Generate() {
    for (ChristmasHouseContainer& house : ChristmasHouseContainers) GenerateSocks(house);
    for (const engine::Ref<IslandResourcePickable>& resource : christmasTree)
        if (resource) Count(resource->GenerateLoot());
    ChooseKey();
    for (const engine::Ref<ChristmasTreePickable>& pickable : ChristmasTreePickables)
        if (pickable) FillGift(*pickable);
}

void ChristmasGenerator::GenerateSocks(ChristmasHouseContainer& house) {
    auto& socks = house.christmasSockPickables;
    const int drawn = engine::App::Current().random().Range(kMinSocks, kMaxSocksExclusive);
    // A house with fewer socks than drawn shows all it has: 1 sock with 3 drawn shows 1.
    const size_t shown = std::min(socks.size(), static_cast<size_t>(drawn));
    Utils::Extension::ArrayExtension::Shuffle(socks, _seed);
    for (size_t index = 0; index < socks.size(); ++index) {
        if (!socks[index]) continue;
        // Both states are written, so the result does not depend on which socks were active
        // before.
        socks[index]->gameObject().SetActive(index < shown);
        // Hidden socks draw no loot, which keeps unreachable items out of the tally.
        if (index < shown)
            for (const ItemReward& reward : socks[index]->GenerateLoot()) Count(reward);
    }
}

void ChristmasGenerator::ChooseKey() {
    if (keysChristmas.empty()) return;
    // The upper bound is excluded, so three keys give an index of 0, 1 or 2.
    const auto chosen =
        static_cast<size_t>(engine::App::Current().random().Range(0, static_cast<int>(keysChristmas.size())));
    for (size_t index = 0; index < keysChristmas.size(); ++index) {
        if (keysChristmas[index]) keysChristmas[index]->gameObject().SetActive(index == chosen);
        // The particle list may be shorter than the key list; keys beyond its end just have no
        // particles to switch.
        if (index < keyParticles.size()) SetActive(keyParticles[index], index == chosen);
    }
}

void ChristmasGenerator::FillGift(ChristmasTreePickable& pickable) {
    const Database::DatabaseItem* items = Database::DatabaseItem::Instance();
    std::vector<UI::Slots::SlotModel_t> records;
    for (const ItemRandomReward& entry : pickable.gift.spawnedItems) {
        // Each entry is drawn once, and the same result fills the slot and the tally. Calling Get
        // a second time could make the two disagree.
        const ItemReward reward = entry.Get();
        // Without the item database the stack limit is the drawn count itself, so the slot is
        // exactly full.
        const int32_t maxStack = items ? items->GetMaxStack(reward.itemType) : reward.count;
        records.push_back(
            UI::Slots::SlotModel_t{static_cast<int32_t>(reward.itemType), 0, maxStack, reward.count, ""});
        Count(reward);
    }
    // The callback is kept by the present and may run much later, so it holds a checked reference
    // instead of the raw one.
    const engine::Ref<ChristmasTreePickable> self(pickable);
    pickable.Init(records,
                  [self](bool /*allTaken*/, const std::vector<UI::Slots::SlotModel_t>& /*remaining*/) {
                      // The pearls are paid on the first call, whether or not everything was
                      // taken. The flag is set before paying, so later calls add nothing.
                      if (!self || self->IsTakenShellPearl) return;
                      self->IsTakenShellPearl = true;
                      if (MoneyManager* money = MoneyManager::Instance())
                          money->AddMoneyShell(self->gift.countShellPearl, true);
                  });
}

void ChristmasGenerator::Count(const ItemReward& reward) {
    // Generation also works without a collector; the rewards are then simply not tallied.
    if (_islandResourceCollector) _islandResourceCollector->AddCollectedItem(reward);
}

}  // namespace Torvane::Island
