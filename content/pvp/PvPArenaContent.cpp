/*
 * Builds the arena catalogue in code: one raft layout named "Deck", made afresh for each of the
 * four match modes. MakeArena lays the floors, then adds spawn points and weapon spawners, and
 * adds flag bases only when asked. AddPvPArenas puts the results on a new scene object, together
 * with the building pieces the arenas draw from pools.
 */
#include "content/pvp/PvPContent.hpp"

#include <utility>
#include <vector>

#include "content/building/PieceTemplates.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/items/ItemType.hpp"
#include "game/pvp/arena/PvPArenas.hpp"
#include "game/saveload/Vector3Record.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

namespace content {
namespace {

using Torvane::ItemType;

constexpr float kFlagBaseCooldown = 5.0f;
constexpr float kWeaponCooldown = 20.0f;
constexpr float kRaftHeight = 1.0f;   // the deck's floors
constexpr float kStandHeight = 2.0f;  // where players and objects stand on the deck
constexpr float kFloorStep = 2.0f;    // one floor piece

// Lifts a flat deck position to standing height: OnDeck(-1, 1) gives (-1, 2, 1).
engine::Vector3 OnDeck(float x, float z) {
    return {x, kStandHeight, z};
}

// Every arena's raft: three by three floors around the origin.
void AddRaft(PvPSavingData& arena) {
    // The list has to be created before the loop below can push through it.
    arena.floors.emplace();
    int32_t id = 0;
    for (int row = -1; row <= 1; ++row)
        for (int column = -1; column <= 1; ++column) {
            SBIFloor floor;
            // Ids run row by row from 0 to 8: the first floor lies at (-2, 1, -2) and the last at
            // (2, 1, 2).
            floor.id = id++;
            floor.pid = -1;
            floor.position = {kFloorStep * static_cast<float>(column), kRaftHeight,
                              kFloorStep * static_cast<float>(row)};
            floor.health = 100.0f;
            arena.floors->push_back(floor);
        }
    // The counter has already moved past the last floor, so nine floors leave 9 here.
    arena.floorLastId = id;
}

// Three points for each team on opposite edges, six free points between them, three weapons.
PvPSavingData MakeArena(bool withFlagBases) {
    PvPSavingData arena;
    AddRaft(arena);
    // x takes -2, 0 and 2; team 1 lines the edge at z = -2 and team 2 the edge at z = 2. The last
    // field is the team, with 0 for the free points below.
    for (float x : {-kFloorStep, 0.0f, kFloorStep}) {
        arena.BSIPvPSpawnPoints.push_back({{}, Vector3Record::From(OnDeck(x, -kFloorStep)), 1});
        arena.BSIPvPSpawnPoints.push_back({{}, Vector3Record::From(OnDeck(x, kFloorStep)), 2});
    }
    for (const engine::Vector3& free :
         {OnDeck(-1.0f, -1.0f), OnDeck(1.0f, 1.0f), OnDeck(-1.0f, 1.0f), OnDeck(1.0f, -1.0f),
          OnDeck(-kFloorStep, 0.0f), OnDeck(kFloorStep, 0.0f)})
        arena.BSIPvPSpawnPoints.push_back({{}, Vector3Record::From(free), 0});
    const std::vector<std::pair<ItemType, engine::Vector3>> weapons{
        {ItemType::Katana, OnDeck(0.0f, 0.0f)},
        {ItemType::Spear, OnDeck(-kFloorStep, kFloorStep)},
        {ItemType::Bow, OnDeck(kFloorStep, -kFloorStep)}};
    for (const auto& [item, at] : weapons)
        arena.BSIPvPItemSpawners.push_back({{}, Vector3Record::From(at), item, 1, kWeaponCooldown});
    if (withFlagBases) {
        // Each base stands at the middle of its own team's edge, two units from the centre.
        arena.BSIPvPFlagBases.push_back(
            {{}, Vector3Record::From(OnDeck(0.0f, -kFloorStep)), 1, kFlagBaseCooldown});
        arena.BSIPvPFlagBases.push_back(
            {{}, Vector3Record::From(OnDeck(0.0f, kFloorStep)), 2, kFlagBaseCooldown});
    }
    return arena;
}

}  // namespace

// Each call creates another catalogue object, so call it once for a scene. The modes get separate
// copies of the arena, and only CTF has flag bases.
void AddPvPArenas() {
    PvPArenas& arenas = engine::SceneObject::Create("PvPArenas").AddComponent<PvPArenas>();
    arenas.DM = {{"Deck", MakeArena(false)}};
    arenas.TDM = {{"Deck", MakeArena(false)}};
    arenas.CTF = {{"Deck", MakeArena(true)}};
    arenas.FreeMode = {{"Deck", MakeArena(false)}};
    using Torvane::Building::Enums::BuildItemId;
    for (BuildItemId type : {BuildItemId::Floor, BuildItemId::FloorLog, BuildItemId::FloorTriangle})
        arenas.BuildingsPool.PoolItems.push_back(
            {type, BuildItemId::None, "Building/" + PiecePoolName(type)});
}

}  // namespace content
