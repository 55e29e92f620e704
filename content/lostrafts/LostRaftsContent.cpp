/*
 * Builds two fixed raft documents and registers a template for each that assembles a drifting raft
 * around it. AddFloors lays the floors and sets the id counter, and OnFloor then draws chest ids
 * from that counter, so floors must come first. Each document is made once at registration and
 * shared read-only by the rafts built from its template. The same template names go to the
 * schedule component that AddLostDovoSchedule adds.
 */
#include "content/lostrafts/LostRaftsContent.hpp"

#include <memory>

#include "content/world/RandomRewardContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/world/LostDovo.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/lostrafts/LostDovoMovement.hpp"
#include "game/world/lostrafts/LostDovoSchedule.hpp"

namespace content {

namespace {

using Torvane::ItemType;
using Torvane::Island::TreasureChestContent;
using Torvane::LostRafts::SavingDataWrapper;

constexpr float kFloorSide = 2.0f;
constexpr float kFloorHeight = 1.0f;
constexpr float kOnFloor = 0.1f;
constexpr size_t kChestCells = 12;
constexpr size_t kBigChestCells = 20;

// A grid of root floors, `columns` along x and `rows` along z, centred on the origin; ids from 0.
void AddFloors(SavingData& document, int32_t columns, int32_t rows) {
    document.floors.emplace();
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column < columns; ++column) {
            SBIFloor floor;
            // Ids follow the list index, row by row: with 3 columns, row 1 column 0 gets id 3.
            // Chests name their floor by this number.
            floor.id = static_cast<int32_t>(document.floors->size());
            floor.pid = -1;
            // Subtracting half the span centres the grid: 3 columns give x of -2, 0 and 2, while 2
            // columns give -1 and 1.
            floor.position = {
                (static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f) * kFloorSide,
                kFloorHeight, (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f) * kFloorSide};
            floor.health = 100.0f;
            document.floors->push_back(floor);
        }
    // The next free id, one past the last floor.
    document.floorLastId = static_cast<int32_t>(document.floors->size());
}

// An empty storage record standing on the floor, with as many cells as its piece.
template <class Record>
Record OnFloor(SavingData& document, int32_t floorId, float yaw, size_t cells) {
    Record record;
    record.id = document.floorLastId++;
    record.pid = floorId;
    record.position = {0.0f, kOnFloor, 0.0f};
    record.rotation = {0.0f, yaw, 0.0f};
    // Each list gets one entry per cell, so one cell index fits all five.
    record.IDs.emplace(cells, 0);
    record.conds.emplace(cells, 0);
    record.quants.emplace(cells, 0);
    record.stacks.emplace(cells, 0);
    record.data.emplace(cells);
    return record;
}

// Two rows of two floors with a small chest on each of two.
std::shared_ptr<const SavingDataWrapper> SmallRaft() {
    auto wrapper = std::make_shared<SavingDataWrapper>();
    SavingData& document = wrapper->savingData;
    AddFloors(document, 2, 2);
    document.chests.emplace();
    document.chests->push_back(OnFloor<SBIChest>(document, 0, 0.0f, kChestCells));
    // Floor 3 lies diagonally across from floor 0. The chests get ids 4 and 5, following floors 0
    // to 3.
    document.chests->push_back(OnFloor<SBIChest>(document, 3, 180.0f, kChestCells));
    return wrapper;
}

// Two rows of three floors with one big chest in the middle.
std::shared_ptr<const SavingDataWrapper> StoreRaft() {
    auto wrapper = std::make_shared<SavingDataWrapper>();
    SavingData& document = wrapper->savingData;
    AddFloors(document, 3, 2);
    // Floor 1 is the middle column of the first row, at x 0 and z -1; the chest gets id 6.
    document.bigChests.push_back(OnFloor<SBIBigChest>(document, 1, 90.0f, kBigChestCells));
    return wrapper;
}

TreasureChestContent Loot() {
    TreasureChestContent loot;
    loot.tierOneReward = {RandomItemReward(ItemType::Planks, 4, 8), RandomItemReward(ItemType::Rope, 2, 4),
                          RandomItemReward(ItemType::Scrap, 2, 4), RandomItemReward(ItemType::Rags, 2, 5)};
    loot.tierTwoReward = {RandomItemReward(ItemType::CannedFood, 1, 2),
                          RandomItemReward(ItemType::WaterBottle, 1, 2),
                          RandomItemReward(ItemType::SignalPistolAmmo, 1, 2)};
    return loot;
}

// The raft's view, its drift on a hidden body that carries the pieces, and its builder.
void BuildLostDovo(engine::SceneObject& root, const std::shared_ptr<const SavingDataWrapper>& document) {
    root.AddComponent<engine::NetworkView>();
    auto& movement = root.AddComponent<LostDovoMovement>();
    engine::SceneObject& body = engine::SceneObject::Create("Body");
    body.transform().SetParent(&root.transform(), false);
    body.SetActive(false);
    movement.body = body;
    auto& raft = root.AddComponent<LostDovo>();
    raft._chestContent = Loot();
    raft._savingDataWrapper = document;
    raft._lostDovoMovement = movement;
    // The two components refer to each other, so both must be added before the links are set.
    movement._dovo = raft;
}

}  // namespace

void RegisterLostRafts(engine::App& app) {
    // The lambdas copy these pointers, which keeps the documents alive after this function
    // returns; const stops one raft from changing what the next one starts with.
    const auto small = SmallRaft();
    const auto store = StoreRaft();
    app.templates().Register(kLostDovoSmallTemplate,
                             [small](engine::SceneObject& root) { BuildLostDovo(root, small); });
    app.templates().Register(kLostDovoStoreTemplate,
                             [store](engine::SceneObject& root) { BuildLostDovo(root, store); });
}

std::vector<std::string> LostDovoTemplates() {
    return {kLostDovoSmallTemplate, kLostDovoStoreTemplate};
}

void AddLostDovoSchedule(engine::SceneObject& managers) {
    auto& schedule = managers.AddComponent<LostDovoSchedule>();
    schedule._lostDovoTemplates = LostDovoTemplates();
    // The link is made only if the manager is already on this object, so it has to be added before
    // this call.
    if (auto* manager = managers.GetComponent<TransportManager>()) manager->lostDovoSchedule = schedule;
}

}  // namespace content
