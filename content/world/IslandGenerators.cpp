/*
 * Fills an island with generators for animals, plants, minerals and trees, and gives each of them
 * its places. AddIslandGenerators makes a single Spread and passes it from helper to helper, so
 * all the places come from one spiral and no two share a point. Spawn places mostly hold template
 * names for the generators to use, while the trees are built directly into the island. The other
 * two entry points register the place templates and list them as downloadable assets under the
 * same names.
 */
#include "content/world/IslandGenerators.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/world/ChristmasIslandContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/core/assets/ContentCatalog.hpp"
#include "game/items/IslandResourcePickable.hpp"
#include "game/items/MineralPickable.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/generation/AnimalGenerator.hpp"
#include "game/world/generation/PlaceGenerators.hpp"
#include "game/world/generation/TreeGenerator.hpp"

namespace content {
namespace {

using IslandType = IslandRouteListData::IslandType;
using Torvane::ItemType;
using Torvane::Island::IslandAnimalSpawner;
using Torvane::Island::IslandResourceItemSpawn;

constexpr const char* kPlaceBundle = "islandplaces";
constexpr const char* kBoarTemplate = "Caban";
constexpr const char* kDeerTemplate = "Deer";
constexpr const char* kChristmasDeerTemplate = "DeerChristmas";
constexpr int32_t kRockMinCount = 1;
constexpr int32_t kRockMaxCount = 3;
// Points of the spiral: more than all the places and trees of an island together.
constexpr int32_t kSpreadPlaces = 140;
// Nothing stands this close to where the players land.
constexpr float kClearing = 4.0f;
// Places must fit the 140 points of the spiral. An ordinary island has ten groups of large + 2
// places and 30 trees, which leaves 140 - 20 - 30 = 90 points for the sum of the large counts and
// the points skipped in the clearing.
constexpr int32_t kExtraPlaces = 2;  // places beyond the Large count of each generator
constexpr int32_t kTrees = 30;
constexpr float kPlaceAboveGround = 2.0f;
constexpr float kAnimalAboveGround = 1.0f;
constexpr float kGoldenAngle = 2.39996323f;
constexpr engine::Vector3 kPlaceBox{0.8f, 0.8f, 0.8f};
constexpr engine::Vector3 kTreeBox{0.8f, 4.0f, 0.8f};

struct PlaceTemplate {
    const char* name;
    ItemType item;
    bool rock;
};

constexpr std::array<PlaceTemplate, 11> kPlaceTemplates{{
    {"IslandPlace/Herbar", ItemType::HerbarFlower, false},
    {"IslandPlace/Poinsettia", ItemType::PoinsettiaFlower, false},
    {"IslandPlace/Strelitzia", ItemType::StrelitziaFlower, false},
    {"IslandPlace/Coconut", ItemType::Coconut_Closed, false},
    {"IslandPlace/Potato", ItemType::RawPotato, false},
    {"IslandPlace/PalmSeeds", ItemType::PalmSeeds, false},
    {"IslandPlace/Coal", ItemType::Coal, true},
    {"IslandPlace/Copper", ItemType::Copper, true},
    {"IslandPlace/Ore", ItemType::Ore, true},
    {"IslandPlace/Stone", ItemType::Stone, true},
    {"IslandPlace/Sulfur", ItemType::Sulfur, true},
}};

void BuildPlaceTemplate(engine::SceneObject& root, const PlaceTemplate& place) {
    // The fields are filled while the root is inactive and it is switched on last, so whatever
    // runs on activation finds the item, counts and flags already set.
    root.SetActive(false);
    root.AddComponent<engine::BoxCollider>().SetSize(kPlaceBox);
    if (place.rock) {
        auto& rock = root.AddComponent<MineralPickable>();
        rock.resourceItemType = place.item;
        // Rocks name a required tool and a count range of 1 to 3; the plant branch leaves the tool
        // at its default.
        rock.playerEquipmentItem = ItemType::Pickaxe;
        rock.minCount = kRockMinCount;
        rock.maxCount = kRockMaxCount;
        rock.initOnCreate = true;
        rock.destroyAfterPickup = true;
    } else {
        auto& plant = root.AddComponent<IslandResourcePickable>();
        plant.resourceItemType = place.item;
        plant.initOnCreate = true;
        plant.destroyAfterPickup = true;
    }
    root.SetActive(true);
}

// Spreads the island's places evenly over the land, the k-th of them on a sunflower spiral, keeping
// clear of the players' landing place.
class Spread {
public:
    Spread(float radius, const GroundHeight& groundAt, const engine::Vector3& clear)
        : radius_(radius), groundAt_(groundAt), clear_(clear) {}

    engine::Vector3 Next(float aboveGround) {
        for (;;) {
            const float k = static_cast<float>(index_++);
            // The square root gives every point an equal share of the area, so places do not crowd
            // at the centre. With a radius of 16.4, k = 0 lies about 1 from the centre and k = 139
            // almost at the rim. From k = 140 on, r passes the radius and nothing here stops it.
            const float r = radius_ * std::sqrt((k + 0.5f) / static_cast<float>(kSpreadPlaces));
            const float x = r * std::cos(k * kGoldenAngle);
            const float z = r * std::sin(k * kGoldenAngle);
            // Only the distance on the ground counts, not the height. A skipped point is used up
            // all the same: on a Small island about 140 * 16 / 268, or eight points, fall inside
            // the clearing.
            if (std::hypot(x - clear_.x, z - clear_.z) < kClearing) continue;
            return {x, groundAt_(x, z) + aboveGround, z};
        }
    }

private:
    float radius_;
    // Held by reference, so the function passed in must outlive the Spread; in AddIslandGenerators
    // it belongs to the caller.
    const GroundHeight& groundAt_;
    engine::Vector3 clear_;
    int32_t index_ = 0;
};

engine::SceneObject& Group(engine::SceneObject& root, const std::string& parent, const std::string& name) {
    // An existing holder is reused: "Spawners" already stands on the island from BuildIsland,
    // while "Places" is created by the first group that asks for it and shared by the later ones.
    engine::Transform* holder = root.transform().Find(parent);
    engine::SceneObject& parentObject =
        holder ? holder->gameObject() : engine::SceneObject::Create(parent, &root.transform());
    return engine::SceneObject::Create(name, &parentObject.transform());
}

template <class Generator>
Generator& AddAnimals(IslandData& island, const char* name, const char* animal, Spread& spread) {
    auto& generator = island.gameObject().AddComponent<Generator>();
    generator._assetReference = animal;
    engine::SceneObject& group = Group(island.gameObject(), "Spawners", name);
    // The number of places follows the Large count on every island size, so a smaller island gets
    // the same number, packed closer. A large count of 5 would give 7 places, numbered 0 to 6.
    for (int32_t index = 0; index < Generator::kCounts.large + kExtraPlaces; ++index) {
        engine::SceneObject& place =
            engine::SceneObject::Create(std::string(name) + "_" + std::to_string(index), &group.transform());
        place.transform().SetLocalPosition(spread.Next(kAnimalAboveGround));
        generator.animalSpawners.emplace_back(place.AddComponent<IslandAnimalSpawner>());
    }
    return generator;
}

std::vector<engine::Ref<IslandResourceItemSpawn>> MakePlaces(IslandData& island, const char* name,
                                                             int32_t count,
                                                             const std::vector<std::string>& templates,
                                                             Spread& spread) {
    engine::SceneObject& group = Group(island.gameObject(), "Places", name);
    std::vector<engine::Ref<IslandResourceItemSpawn>> places;
    for (int32_t index = 0; index < count; ++index) {
        engine::SceneObject& object =
            engine::SceneObject::Create(std::string(name) + "_" + std::to_string(index), &group.transform());
        object.transform().SetLocalPosition(spread.Next(kPlaceAboveGround));
        auto& place = object.AddComponent<IslandResourceItemSpawn>();
        // Each place gets the whole list, so the places of ResourceGenerator carry three templates
        // each and those of the mineral generators one.
        place._assetReferences = templates;
        places.emplace_back(place);
    }
    return places;
}

template <class Generator>
void AddFlowers(IslandData& island, const char* name, const char* plant, Spread& spread) {
    auto& generator = island.gameObject().AddComponent<Generator>();
    // Flower generators keep their places in flowerSpawners and the ones in AddPlaces in spawners,
    // which is why there are two templates around the same MakePlaces.
    generator.flowerSpawners =
        MakePlaces(island, name, Generator::kCounts.large + kExtraPlaces, {plant}, spread);
}

template <class Generator>
void AddPlaces(IslandData& island, const char* name, const std::vector<std::string>& templates,
               Spread& spread) {
    auto& generator = island.gameObject().AddComponent<Generator>();
    generator.spawners = MakePlaces(island, name, Generator::kCounts.large + kExtraPlaces, templates, spread);
}

void AddTrees(IslandData& island, Spread& spread) {
    auto& generator = island.gameObject().AddComponent<Torvane::Island::TreeGenerator>();
    engine::SceneObject& group = engine::SceneObject::Create("Trees", &island.transform());
    for (int32_t index = 0; index < kTrees; ++index) {
        engine::SceneObject& tree =
            engine::SceneObject::Create("Tree_" + std::to_string(index), &group.transform());
        // No height is added, so a tree's origin is on the ground, while animals start 1 and the
        // other places 2 above it.
        tree.transform().SetLocalPosition(spread.Next(0.0f));
        tree.AddComponent<engine::BoxCollider>().SetSize(kTreeBox);
        auto& pickable = tree.AddComponent<IslandResourcePickable>();
        // A tree is an ordinary resource pickable that yields planks and asks for an axe. Its
        // flags stay at their defaults, unlike in the place templates, which set initOnCreate and
        // destroyAfterPickup.
        pickable.resourceItemType = ItemType::Planks;
        pickable.playerEquipmentItem = ItemType::Axe;
        generator.trees.emplace_back(pickable);
    }
}

}  // namespace

void RegisterIslandPlaceTemplates(engine::App& app) {
    ContentCatalog& catalog = ContentCatalog::Current();
    for (const PlaceTemplate& place : kPlaceTemplates) {
        // One string serves as template name, catalog address and, in AddIslandPlaceAssets, asset
        // name. The generators below spell the same strings out again, so a renamed row must be
        // changed there too.
        app.templates().Register(place.name,
                                 [place](engine::SceneObject& root) { BuildPlaceTemplate(root, place); });
        catalog.Register(place.name, std::make_shared<GameTemplate>(place.name));
    }
}

void AddIslandPlaceAssets(AssetsPreloader& preloader) {
    for (const PlaceTemplate& place : kPlaceTemplates) {
        DownloableEntity asset;
        asset.assetReference = place.name;
        asset.bundleName = kPlaceBundle;
        asset.assetName = place.name;
        preloader.registry->entities.push_back(asset);
    }
}

void AddIslandGenerators(IslandData& island, float landRadius, const GroundHeight& groundAt) {
    using namespace Torvane::Island;
    using namespace Torvane::Island::Minerals;
    const bool christmas = island.islandType == IslandType::ChristmasIsland1;
    // The clearing lies around the player spawner, or around the island's centre when there is
    // none.
    const engine::Vector3 landing =
        island.playerSpawner ? island.playerSpawner->localPosition() : engine::Vector3{0.0f};
    // The spiral runs outwards, so the order of the calls below decides who stands where: animals
    // take the points nearest the centre and trees the outer ones. Adding, removing or resizing a
    // group moves everything placed after it.
    Spread spread(landRadius, groundAt, landing);
    AddAnimals<CabanGenerator>(island, "CabanGenerator", kBoarTemplate, spread);
    AddAnimals<DeerGenerator>(island, "DeerGenerator", christmas ? kChristmasDeerTemplate : kDeerTemplate,
                              spread);
    // The Christmas island has one flower group instead of two, and its deer generator uses
    // another template; the resources, minerals and trees are the same for all islands.
    if (christmas) {
        AddFlowers<PoinsettiaGenerator>(island, "PoinsettiaGenerator", "IslandPlace/Poinsettia", spread);
    } else {
        AddFlowers<HerbarGenerator>(island, "HerbarGenerator", "IslandPlace/Herbar", spread);
        AddFlowers<StrelitziaGenerator>(island, "StrelitziaGenerator", "IslandPlace/Strelitzia", spread);
    }
    AddPlaces<ResourceGenerator>(island, "ResourceGenerator",
                                 {"IslandPlace/Coconut", "IslandPlace/Potato", "IslandPlace/PalmSeeds"},
                                 spread);
    // Generator and item names differ in places: CoilGenerator spawns the coal template and
    // IronGenerator the ore one.
    AddPlaces<CoilGenerator>(island, "CoilGenerator", {"IslandPlace/Coal"}, spread);
    AddPlaces<CopperGenerator>(island, "CopperGenerator", {"IslandPlace/Copper"}, spread);
    AddPlaces<IronGenerator>(island, "IronGenerator", {"IslandPlace/Ore"}, spread);
    AddPlaces<StoneGenerator>(island, "StoneGenerator", {"IslandPlace/Stone"}, spread);
    AddPlaces<SulfurGenerator>(island, "SulfurGenerator", {"IslandPlace/Sulfur"}, spread);
    AddTrees(island, spread);
    // Called once all the generators above are on the island, so that they can be found; one added
    // after this line would be left out.
    island.FillGenerators();
    // The Christmas generator runs on its own after the others, so it stays out of the list.
    if (christmas) AddChristmasGenerator(island, spread.Next(0.0f));
}

}  // namespace content
