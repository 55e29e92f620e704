/*
 * Turns a fixed table of island types and sizes into island templates, catalog entries, manager
 * data and downloadable assets. RegisterIslands stores a builder per table row; when it runs,
 * BuildIsland makes a round hill as terrain, then the beach, spawners, chests, quest objects,
 * letters and generators, which take their heights from that terrain. The name and address
 * functions tie the registrations together, since the manager and the preloader refer to islands
 * by the same strings.
 */
#include "content/world/IslandCatalogue.hpp"

#include "content/world/IslandChests.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "content/world/IslandGenerators.hpp"
#include "content/world/QuestLetters.hpp"
#include "content/world/RandomRewardContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/TerrainData.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/core/assets/ContentCatalog.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/IslandMaterialAnalyze.hpp"

namespace content {
namespace {

using IslandType = IslandRouteListData::IslandType;
using IslandSize = IslandRouteListData::IslandSize;
using Torvane::ItemType;
using Torvane::Island::TreasureChestContent;

constexpr const char* kIslandBundle = "islands";
constexpr int kTerrainResolution = 33;
// With the base at -2, the highest stored height, 1.0, reaches 8 - 2 = 6, which is exactly kPeak.
// A higher peak alone would be cut flat by the clamp in DomeHeights.
constexpr float kTerrainHeight = 8.0f;
// The terrain's base lies under the sea so that its rim is the sea floor.
constexpr float kTerrainBase = -2.0f;
// Below this normalised distance from the centre the land rises; beyond it lies the beach.
constexpr float kInland = 0.55f;
constexpr float kPeak = 6.0f;
constexpr float kBeachTop = 0.5f;
constexpr float kSeaSlope = 8.0f;
constexpr float kBeachWidth = 6.0f;
constexpr float kPlayerAboveGround = 1.0f;
// The kayak waits beyond the beach where the sea is deep, at this normalised distance.
constexpr float kKayakRadius = 0.8f;
// The share of the hill's radius over which the generators' places are spread.
constexpr float kLandShare = 0.85f;

struct CatalogueEntry {
    IslandType type;
    IslandSize size;
};

// The row count is part of the array's type and must change with the rows: too small does not
// compile, too large leaves value-initialised rows that would be registered as islands.
constexpr std::array<CatalogueEntry, 11> kCatalogue{{
    {IslandType::Island1, IslandSize::Small},
    {IslandType::Island2, IslandSize::Small},
    {IslandType::Island3, IslandSize::Small},
    {IslandType::Island4, IslandSize::Medium},
    {IslandType::Island5, IslandSize::Medium},
    {IslandType::Island6, IslandSize::Medium},
    {IslandType::Island7, IslandSize::Large},
    {IslandType::Island8, IslandSize::Large},
    {IslandType::Island9, IslandSize::Small},
    {IslandType::Island10, IslandSize::Large},
    {IslandType::ChristmasIsland1, IslandSize::Medium},
}};

// The island's width along x and z.
float WidthOf(IslandSize size) {
    switch (size) {
        case IslandSize::Large:
            return 160.0f;
        case IslandSize::Medium:
            return 110.0f;
        // Small and any size not listed above share this width; HalfWidth in the chest code falls
        // back to half of it, 35.
        default:
            return 70.0f;
    }
}

// Height above the sea at a normalised distance from the centre: a hill down to the beach, which
// slopes under the sea.
float HeightAboveSea(float r) {
    // The centre gives 6, halfway inland (r = 0.275) gives 3.25, and both formulas give 0.5 at r =
    // 0.55, so hill and beach meet without a step. The beach then crosses sea level at r = 0.55 +
    // 0.5 / 8 = 0.6125.
    if (r < kInland) return kBeachTop + (kPeak - kBeachTop) * (1.0f - r / kInland);
    return kBeachTop - (r - kInland) * kSeaSlope;
}

std::vector<float> DomeHeights() {
    std::vector<float> heights(kTerrainResolution * kTerrainResolution);
    const float half = static_cast<float>(kTerrainResolution - 1) / 2.0f;
    for (int z = 0; z < kTerrainResolution; ++z)
        for (int x = 0; x < kTerrainResolution; ++x) {
            // Sample 16 of 0 to 32 is the centre, so r is 0 there, 1 at the middle of an edge and
            // about 1.41 in a corner. Heights are stored as a share of kTerrainHeight above the
            // base: sea level is 2 / 8 = 0.25, and from r = 0.8625 outwards the clamp keeps the
            // floor flat at the base.
            const float r = std::hypot(static_cast<float>(x) - half, static_cast<float>(z) - half) / half;
            heights[z * kTerrainResolution + x] =
                std::clamp((HeightAboveSea(r) - kTerrainBase) / kTerrainHeight, 0.0f, 1.0f);
        }
    return heights;
}

std::shared_ptr<engine::Material> GroundMaterial(IslandType type) {
    const bool snow = type == IslandType::ChristmasIsland1;
    auto material = std::make_shared<engine::Material>("Standard", snow ? "Island/Snow" : "Island/Grass");
    material->SetColor(snow ? engine::Color{0.95f, 0.97f, 1.0f, 1.0f}
                            : engine::Color{0.35f, 0.6f, 0.25f, 1.0f});
    return material;
}

engine::SceneObject& Child(engine::SceneObject& parent, const char* name, const engine::Vector3& local) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent.transform());
    object.transform().SetLocalPosition(local);
    return object;
}

// The authoring record of the island's renderers, taken when the island wakes.
void RecordMaterials(engine::SceneObject& root) {
    root.AddComponent<IslandMaterialAnalyze>().rootFind = root.transform();
}

void BuildIsland(engine::SceneObject& root, const CatalogueEntry& entry) {
    const float width = WidthOf(entry.size);
    auto& island = root.AddComponent<IslandData>();
    island.islandType = entry.type;
    island.islandSize = entry.size;

    // The terrain runs from its own corner, so shifting it by half the width puts the hill's top
    // at the root's origin. HalfWidth and OnGround in the chest code read this offset back through
    // the child's name, "Terrain".
    engine::SceneObject& terrain = Child(root, "Terrain", {-width / 2.0f, kTerrainBase, -width / 2.0f});
    auto data = std::make_shared<engine::TerrainData>();
    data->SetHeightmapResolution(kTerrainResolution);
    data->SetSize({width, kTerrainHeight, width});
    data->SetHeights(DomeHeights());
    terrain.AddComponent<engine::TerrainCollider>().SetTerrainData(data);
    terrain.AddComponent<engine::MeshRenderer>().SetSharedMaterial(GroundMaterial(entry.type));
    if (entry.type == IslandType::ChristmasIsland1) Child(root, "Snow", {0.0f, kTerrainHeight, 0.0f});

    // The beach: the sand band where the land meets the sea, on the island's south side.
    const float shore = width * kInland / 2.0f;
    // For a width of 70 the shore lies 19.25 from the centre, so the 6 wide band is centred at z =
    // -22.25 and its inner edge touches the shore.
    engine::SceneObject& beach = Child(root, "Beach", {0.0f, 0.0f, -shore - kBeachWidth / 2.0f});
    beach.AddComponent<engine::BoxCollider>().SetSize({width / 3.0f, 0.2f, kBeachWidth});

    engine::SceneObject& spawners = Child(root, "Spawners", {0.0f, 0.0f, 0.0f});
    Child(spawners, "KayakSpawner", {0.0f, 0.0f, -width / 2.0f * kKayakRadius});
    float ground = 0.0f;
    engine::Vector3 normal{};
    const float inland = shore * 0.6f;
    // SampleLocal takes terrain coordinates, hence the added half width. The point is at 0.6 of
    // the shore distance on every size, so the hill is about 0.5 + 5.5 * 0.4 = 2.7 above the sea
    // there, and the spawner stands at about 3.7.
    data->SampleLocal(width / 2.0f, width / 2.0f - inland, ground, normal);
    Child(spawners, "PlayerSpawner", {0.0f, kTerrainBase + ground + kPlayerAboveGround, -inland});
    AddIslandChests(root, entry.size);
    AddQuestObjects(root, entry.size);
    // Takes x and z relative to the root and returns a height above the sea. Holding the shared
    // pointer by value keeps the height data alive for as long as a copy of the function exists.
    const GroundHeight groundAt = [data, width](float x, float z) {
        float height = 0.0f;
        engine::Vector3 slope{};
        data->SampleLocal(x + width / 2.0f, z + width / 2.0f, height, slope);
        return kTerrainBase + height;
    };
    AddQuestLetters(root, entry.type, {0.0f, 0.0f, -inland}, groundAt);
    // These calls come after the spawners, chests, quest objects and letters exist, and before
    // AddIslandGenerators, which reads island.playerSpawner to keep the landing place free.
    island.Fill();
    island.FillAllChestIsland();
    // At 0.85 of the shore distance the outermost generator places still stand on the hill, about
    // 1.3 above the sea; for a width of 70 the radius is about 16.4.
    AddIslandGenerators(island, shore * kLandShare, groundAt);
    RecordMaterials(root);
}

TreasureChestContent IslandTreasure() {
    TreasureChestContent content;
    content.tierOneReward = {RandomItemReward(ItemType::Planks, 4, 8), RandomItemReward(ItemType::Rope, 2, 4),
                             RandomItemReward(ItemType::Scrap, 2, 5)};
    content.tierTwoReward = {RandomItemReward(ItemType::CannedFood, 1, 3),
                             RandomItemReward(ItemType::SignalPistolAmmo, 1, 2),
                             RandomItemReward(ItemType::Rags, 3, 6)};
    content.tierThirdReward = {RandomItemReward(ItemType::SignalPistol, 1, 1),
                               RandomItemReward(ItemType::Compas, 1, 1),
                               RandomItemReward(ItemType::MetalSpear, 1, 1)};
    return content;
}

TreasureChestContent ChristmasTreasure() {
    TreasureChestContent content;
    content.tierOneReward = {RandomItemReward(ItemType::CookedPotato, 2, 4),
                             RandomItemReward(ItemType::Rope, 2, 4)};
    content.tierTwoReward = {RandomItemReward(ItemType::CannedFood, 2, 4),
                             RandomItemReward(ItemType::DeerSkin, 1, 3)};
    content.tierThirdReward = {RandomItemReward(ItemType::Compas, 1, 1),
                               RandomItemReward(ItemType::Bow, 1, 1)};
    return content;
}

}  // namespace

std::vector<z_IslandInfo> IslandCatalogue() {
    std::vector<z_IslandInfo> infos;
    for (const CatalogueEntry& entry : kCatalogue)
        infos.push_back(
            z_IslandInfo{z_Id(std::string(engine::EnumName(entry.type))), entry.type, entry.size});
    return infos;
}

std::string IslandTemplateName(IslandType type) {
    // RegisterIslands, SetUpIslandManager and AddIslandAssets all build their strings through this
    // function and IslandAddress, so a change of format here reaches all three at once.
    return "Island_" + engine::EnumName(type);
}

std::string IslandAddress(IslandType type) {
    return "islands/" + engine::EnumName(type);
}

void RegisterIslands(engine::App& app) {
    ContentCatalog& catalog = ContentCatalog::Current();
    for (const CatalogueEntry& entry : kCatalogue) {
        const std::string name = IslandTemplateName(entry.type);
        // The builder holds its own copy of the row, so it does not depend on the loop variable
        // when it runs later.
        app.templates().Register(name, [entry](engine::SceneObject& root) { BuildIsland(root, entry); });
        catalog.Register(IslandAddress(entry.type), std::make_shared<GameTemplate>(name));
    }
    RegisterIslandPlaceTemplates(app);
}

void SetUpIslandManager(IslandManager& islands) {
    islands.islandInfos = IslandCatalogue();
    // Clearing first lets a second call replace the list instead of doubling it; the other fields
    // are plain assignments.
    islands.islands.clear();
    for (const CatalogueEntry& entry : kCatalogue)
        islands.islands.push_back(
            {entry.type, IslandAddress(entry.type), kIslandBundle, IslandTemplateName(entry.type)});
    islands.treasureChestContent = IslandTreasure();
    islands.treasureChestContentChristmas = ChristmasTreasure();
}

void AddIslandAssets(AssetsPreloader& preloader) {
    for (const CatalogueEntry& entry : kCatalogue) {
        DownloableEntity asset;
        asset.assetReference = IslandAddress(entry.type);
        asset.bundleName = kIslandBundle;
        asset.assetName = IslandTemplateName(entry.type);
        // Entries are appended to what the registry already holds, so each call adds the whole
        // catalogue once more. The registry must exist before the call.
        preloader.registry->entities.push_back(asset);
    }
    AddIslandPlaceAssets(preloader);
}

}  // namespace content
