/*
 * Turns a stored world file into a world ready for use. Loading starts a new world when the file
 * is absent, resets one that does not parse or was played yet holds no floor, and completes what a
 * read world lacks; the returned status says whether the world was loaded, new or reset. The node
 * helpers search a caller's list and give out pointers without ownership.
 */
#include "game/saveload/WorldUtils.hpp"

#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "game/saveload/z_SaveStore.hpp"

namespace {

constexpr float kMaxPlayedTimeWithoutFloors = 1.0f;  // seconds

SavingData ResetWorld() {
    SavingData document;
    document.ResetSave();
    return document;
}

// An absent list and an empty one both count as having no records.
template <typename List>
bool HasRecords(const List& list) {
    const auto* records = SavingData::ListOf(list);
    return records && !records->empty();
}

}  // namespace

SBIFloor WorldUtils::StartingFloorRecord() {
    SBIFloor floor;
    floor.id = 0;
    floor.pid = -1;
    floor.position = {0.0f, 1.0f, 0.0f};
    floor.rotation = {0.0f, 25.0f, 0.0f};
    floor.health = 100.0f;
    return floor;
}

SavingBuildableItem* WorldUtils::GetBuildingModelWithID(int32_t id, const std::vector<NodeBuilding>& nodes) {
    for (const NodeBuilding& node : nodes)
        if (node.data && node.data->id == id) return node.data;
    return nullptr;
}

// Marks nothing as visited itself. The pointers lead into `nodes`, so the vector must not grow
// while they are in use.
std::vector<NodeBuilding*> WorldUtils::GetAllChildBuildings(std::vector<NodeBuilding>& nodes,
                                                            int32_t parentId) {
    std::vector<NodeBuilding*> children;
    for (NodeBuilding& node : nodes)
        if (!node.visited && node.data->pid == parentId) children.push_back(&node);
    return children;
}

LoadWorldSave WorldUtils::CreateNewSavingDataWorld() {
    LoadWorldSave result{LoadWorldSaveStatus::SaveDoesntExist_CreateNew, ResetWorld()};
    result.savingData.gameConfig =
        GameConfigFactory::CreateDefaultConfig(GameConfigFactory::GameType::Survival);
    return result;
}

bool WorldUtils::HasBasement(const SavingData& document) {
    return HasRecords(document.floors) || HasRecords(document.floorTriangles) ||
           HasRecords(document.floorLogs) || HasRecords(document.floorLogTriangles);
}

engine::Task<LoadWorldSave> WorldUtils::LoadSavingDataWorld(std::string path) {
    if (!Torvane::z_SaveStore::Exists(path)) co_return CreateNewSavingDataWorld();
    const std::string text = co_await Torvane::z_SaveStore::Load(path);
    LoadWorldSave result{LoadWorldSaveStatus::LoadingSuccessfull, {}};
    std::string error;
    // Empty text covers a failed read too, since Load returns it without a message.
    if (text.empty() || !engine::DeserializeRecord(text, result.savingData, &error) || !error.empty()) {
        engine::LogError("The world file '" + path +
                         "' is damaged: " + (text.empty() ? "it is empty" : error));
        result = {LoadWorldSaveStatus::DamagableSave_CreateNew, ResetWorld()};
    }
    // Read before the floor check, which may replace the whole world, so the choice survives that
    // reset. Without options it is false.
    const bool friendlyFire = result.savingData.gameConfig && result.savingData.gameConfig->FriendlyFire;
    SavingData& document = result.savingData;
    // A world that was just reset skips this, as its status is no longer the successful one. With
    // 0.4 seconds played the floor is added; with 1.5 the world is reset.
    if (result.loadingStatus == LoadWorldSaveStatus::LoadingSuccessfull && !HasBasement(document)) {
        if (document.timePlayed > kMaxPlayedTimeWithoutFloors) {
            result = {LoadWorldSaveStatus::DamagableSave_CreateNew, ResetWorld()};
        } else {
            if (!document.floors) document.floors.emplace();
            document.floors->push_back(StartingFloorRecord());
            ++document.floorLastId;
        }
    }
    if (!document.gameConfig)
        document.gameConfig = GameConfigFactory::CreateDefaultConfig(GameConfigFactory::GameType::Survival);
    document.gameConfig->FriendlyFire = friendlyFire;
    if (!document.tutorialData) document.tutorialData = BSITutorialData{};
    // Relies on the options ensured above; creative worlds keep None.
    if (document.gameConfig->DamageItemType == DamageItemType::None && !document.gameConfig->IsCreativeMode)
        document.gameConfig->DamageItemType = DamageItemType::Normal;
    co_return result;
}
