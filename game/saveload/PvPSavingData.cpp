/*
 * Turns the PvP objects of the scene into the lists of an arena record and converts such a record
 * to and from JSON. SavePvPData sets the options and rebuilds the three lists from live objects;
 * the two Driftwood functions then write and read them beside the members of the world document.
 * Writer and reader share the three member names as plain strings, so a name changed in one must
 * change in the other.
 */
#include "game/saveload/PvPSavingData.hpp"

#include "engine/core/Find.hpp"
#include "engine/core/Transform.hpp"
#include "game/pvp/arena/PvPFlagBase.hpp"
#include "game/pvp/arena/PvPItemSpawner.hpp"
#include "game/pvp/arena/PvPSpawnPoint.hpp"

void PvPSavingData::SavePvPData() {
    // Options already present keep their other values; only an absent set is created, since the
    // two writes below need one to write into.
    if (!gameConfig) gameConfig.emplace();
    gameConfig->IsCreativeMode = true;
    gameConfig->DamageItemType = DamageItemType::Normal;
    // Emptied first, so a repeated call replaces the lists instead of adding each object twice.
    BSIPvPItemSpawners.clear();
    BSIPvPSpawnPoints.clear();
    BSIPvPFlagBases.clear();
    // The leading {} of each entry is its BaseSavingItem part, left at defaults; the values after
    // it must follow the declaration order of the record's fields.
    for (const PvPItemSpawner* spawner : engine::FindObjectsOfType<PvPItemSpawner>())
        BSIPvPItemSpawners.push_back({{},
                                      Vector3Record::From(spawner->transform().position()),
                                      spawner->ItemType,
                                      spawner->Quantity,
                                      spawner->Cooldown});
    for (const PvPSpawnPoint* point : engine::FindObjectsOfType<PvPSpawnPoint>())
        BSIPvPSpawnPoints.push_back({{}, Vector3Record::From(point->transform().position()), point->TeamId});
    for (const PvPFlagBase* base : engine::FindObjectsOfType<PvPFlagBase>())
        BSIPvPFlagBases.push_back(
            {{}, Vector3Record::From(base->transform().position()), base->TeamId, base->Cooldown});
}

engine::Json DriftwoodToJson(const PvPSavingData& arena) {
    // The cast selects the conversion of the base document, and its object then takes the lists as
    // further members.
    engine::Json json = engine::ToJson(static_cast<const SavingData&>(arena));
    json["BSIPvPItemSpawners"] = engine::ToJson(arena.BSIPvPItemSpawners);
    json["BSIPvPSpawnPoints"] = engine::ToJson(arena.BSIPvPSpawnPoints);
    json["BSIPvPFlagBases"] = engine::ToJson(arena.BSIPvPFlagBases);
    return json;
}

namespace {

template <class T>
void ReadList(const engine::Json& json, const char* member, std::vector<T>& out,
              engine::JsonProblems& problems) {
    // A missing or null member leaves the list untouched and reports no problem, so a plain world
    // document also reads as an arena, which SaveArena relies on.
    if (!json.is_object() || !json.contains(member) || json[member].is_null()) return;
    out = engine::FromJson<std::vector<T>>(json[member], &problems);
}

}  // namespace

bool DriftwoodReadJson(const engine::Json& json, PvPSavingData& out, engine::JsonProblems& problems) {
    if (!json.is_object()) {
        problems.push_back("an arena is an object");
        return false;
    }
    static_cast<SavingData&>(out) = engine::FromJson<SavingData>(json, &problems);
    ReadList(json, "BSIPvPItemSpawners", out.BSIPvPItemSpawners, problems);
    ReadList(json, "BSIPvPSpawnPoints", out.BSIPvPSpawnPoints, problems);
    ReadList(json, "BSIPvPFlagBases", out.BSIPvPFlagBases, problems);
    // Problems inside members are only gathered in the problems list; false is returned just for a
    // value that is not an object.
    return true;
}
