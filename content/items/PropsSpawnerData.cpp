/*
 * Fills the debris spawner from two JSON files, one with weights by player level and one with
 * general settings. Both go through ReadJson, which turns a missing, unparsable or wrongly shaped
 * file into a logged error and a null value. The level weights and the tutorial weights share
 * ParseWeights, so the same checks apply to both.
 */
#include "content/items/PropsSpawnerData.hpp"

#include <nlohmann/json.hpp>

#include "content/ContentFolder.hpp"
#include "content/items/PickableTemplates.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Files.hpp"
#include "game/world/PropsController.hpp"

namespace content {

namespace {

nlohmann::json ReadJson(engine::App& app, const char* name,
                        bool (nlohmann::json::*isShape)() const noexcept) {
    const auto file = ContentFolder(app) / "data" / "items" / name;
    const auto text = engine::files::ReadAllText(file);
    // With exceptions off, damaged text parses to a discarded value, which fails the shape check
    // just as the null for a missing file does.
    nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!(json.*isShape)()) {
        engine::LogError("Debris spawner: cannot read " + file.string());
        return {};
    }
    return json;
}

std::vector<PickableTypeSpawn> ParseWeights(const nlohmann::json& list) {
    std::vector<PickableTypeSpawn> weights;
    if (!list.is_array()) return weights;
    for (const nlohmann::json& weight : list) {
        const auto kind =
            weight.is_object()
                ? engine::ParseEnum<WaterPickableType>(weight.value("pickableType", std::string()))
                : std::nullopt;
        // Fetched as raw JSON so that a wrong type is logged with its entry instead of throwing.
        const nlohmann::json rate =
            weight.is_object() ? weight.value("spawnRate", nlohmann::json()) : nlohmann::json();
        // The range is checked on 64 bits before the value is narrowed to 32. A rate of 0 is kept,
        // 2.5 is dropped.
        if (!kind || !rate.is_number_integer() || rate.get<int64_t>() < 0 || rate.get<int64_t>() > 1000000) {
            engine::LogError("Debris spawner: bad debris weight " + weight.dump());
            continue;
        }
        weights.push_back({*kind, rate.get<int32_t>()});
    }
    return weights;
}

float PositiveOr(const nlohmann::json& settings, const char* key, float fallback) {
    const nlohmann::json value = settings.value(key, nlohmann::json());
    if (value.is_number() && value.get<double>() > 0.0) return value.get<float>();
    // An absent key falls back silently; zero, a negative or a non-number is logged first.
    if (!value.is_null())
        engine::LogError(std::string("Debris spawner: ") + key + " must be a number above 0");
    return fallback;
}

}  // namespace

std::vector<PropsSpawnRate> LoadPropsSpawnRates(engine::App& app) {
    std::vector<PropsSpawnRate> records;
    // A null result iterates zero times, so a failed read gives an empty list.
    for (const nlohmann::json& entry : ReadJson(app, "props_spawn_rates.json", &nlohmann::json::is_array)) {
        if (!entry.is_object()) continue;
        PropsSpawnRate record;
        record.playerLevelMax = entry.value("playerLevelMax", 0);
        record.spawnRate = ParseWeights(entry.value("spawnRate", nlohmann::json::array()));
        records.push_back(std::move(record));
    }
    return records;
}

void ConfigurePropsSpawner(engine::App& app, PropsController& props) {
    // Set before the settings file is read, so a failure there still leaves the level tables and
    // template names in place.
    props.spawnRates = LoadPropsSpawnRates(app);
    for (WaterPickableType kind : DebrisKinds()) props.debrisTemplates[kind] = DebrisTemplateName(kind);
    const nlohmann::json settings = ReadJson(app, "props_spawner.json", &nlohmann::json::is_object);
    if (!settings.is_object()) return;
    props.gridSizeX = PositiveOr(settings, "gridSizeX", props.gridSizeX);
    props.gridSizeZ = PositiveOr(settings, "gridSizeZ", props.gridSizeZ);
    props.delayBeforeWaveSpawn = PositiveOr(settings, "delayBeforeWaveSpawn", props.delayBeforeWaveSpawn);
    // Follows the delay just resolved, whether it came from the file or was kept.
    props.delaySpawn = props.delayBeforeWaveSpawn;
    // Cleared once the file has proved readable, so a settings file without tutorialWeights leaves
    // this map empty.
    props.weightSpawnPickableTutorial.clear();
    // Repeated kinds add up: Barrel 3 and Barrel 2 make 5.
    for (const PickableTypeSpawn& weight : ParseWeights(settings.value("tutorialWeights", nlohmann::json())))
        props.weightSpawnPickableTutorial[weight.pickableType] += weight.spawnRate;
}

}  // namespace content
