/*
 * Builds the Christmas part of an island: it adds one generator to the island's root object and
 * hands it references to the pickables created here. The objects hang under a "Christmas" child at
 * the given centre, with the houses in a row along x, the tree on the +z side and the keys on the
 * -z side. Pickable and Child create and place the objects; AddChristmasGenerator sets their
 * contents and fills the generator's lists.
 */
#include "content/world/ChristmasIslandContent.hpp"

#include <string>

#include "content/world/RandomRewardContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/items/ChristmasSockPickable.hpp"
#include "game/items/ChristmasTreePickable.hpp"
#include "game/items/IslandResourcePickable.hpp"
#include "game/items/KeyDoorPickable.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/generation/ChristmasGenerator.hpp"

namespace content {
namespace {

using Torvane::ItemType;

constexpr int kHouses = 2;
constexpr int kSocksPerHouse = 4;
constexpr int kTreeResources = 3;
constexpr int kKeys = 3;
constexpr int kGifts = 3;
constexpr int32_t kGiftShellPearls = 25;
// Houses stand at x = 0 and 8. A row of four socks starts at its house and ends at 3 * 1.5 = 4.5,
// plus half a box, 0.3, so it stops short of the next house; more socks or a wider row spacing
// would eat into that gap.
constexpr float kHouseSpacing = 8.0f;
constexpr float kRowSpacing = 1.5f;
constexpr engine::Vector3 kPickableBox{0.6f, 0.6f, 0.6f};

// A pickable of kind T in a row under `parent`, inactive until its generator shows it.
template <class T>
T& Pickable(engine::SceneObject& parent, const std::string& name, int index) {
    engine::SceneObject& object =
        engine::SceneObject::Create(name + "_" + std::to_string(index), &parent.transform());
    // The index sets the place as well as the name, so two pickables under one parent with the
    // same index share a spot even when their names differ.
    object.transform().SetLocalPosition({kRowSpacing * static_cast<float>(index), 0.0f, 0.0f});
    object.AddComponent<engine::BoxCollider>().SetSize(kPickableBox);
    return object.AddComponent<T>();
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                           const engine::Vector3& local) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent.transform());
    object.transform().SetLocalPosition(local);
    return object;
}

}  // namespace

void AddChristmasGenerator(IslandData& island, const engine::Vector3& centre) {
    auto& generator = island.gameObject().AddComponent<Torvane::Island::ChristmasGenerator>();
    engine::SceneObject& root = Child(island.gameObject(), "Christmas", centre);
    for (int house = 0; house < kHouses; ++house) {
        engine::SceneObject& object = Child(root, "ChristmasHouse_" + std::to_string(house),
                                            {kHouseSpacing * static_cast<float>(house), 0.0f, 0.0f});
        Torvane::Island::ChristmasHouseContainer container{engine::Ref<engine::SceneObject>(object), {}};
        for (int sock = 0; sock < kSocksPerHouse; ++sock) {
            auto& pickable = Pickable<ChristmasSockPickable>(object, "Sock", sock);
            pickable.InputItems = {RandomItemReward(ItemType::CookedPotato, 1, 2),
                                   RandomItemReward(ItemType::ChristmasTreeToy, 1, 1)};
            container.christmasSockPickables.emplace_back(pickable);
        }
        // The container is moved only once its socks are in it; a sock added to the local
        // container after this would not reach the generator.
        generator.ChristmasHouseContainers.push_back(std::move(container));
    }
    engine::SceneObject& tree = Child(root, "ChristmasTree", {0.0f, 0.0f, kHouseSpacing});
    for (int index = 0; index < kTreeResources; ++index) {
        auto& resource = Pickable<IslandResourcePickable>(tree, "TreeResource", index);
        resource.resourceItemType = ItemType::ChristmasTree;
        generator.christmasTree.emplace_back(resource);
    }
    for (int index = 0; index < kGifts; ++index) {
        // Gifts share the tree's row with the resources, which take indices 0 to 2. Starting at 3
        // puts the gifts at x = 4.5, 6 and 7.5 and names them Gift_3 to Gift_5.
        auto& gift = Pickable<ChristmasTreePickable>(tree, "Gift", index + kTreeResources);
        gift.gift.spawnedItems = {RandomItemReward(ItemType::CannedFood, 1, 2),
                                  RandomItemReward(ItemType::Rope, 1, 3)};
        gift.gift.countShellPearl = kGiftShellPearls;
        generator.ChristmasTreePickables.emplace_back(gift);
    }
    engine::SceneObject& keys = Child(root, "Keys", {0.0f, 0.0f, -kHouseSpacing});
    for (int index = 0; index < kKeys; ++index) {
        // Key and particle of one index share their x, the particle 1 higher, and both lists grow
        // together, so equal positions in them belong to the same key.
        generator.keysChristmas.emplace_back(Pickable<KeyDoorPickable>(keys, "Key", index));
        generator.keyParticles.emplace_back(Child(keys, "KeyParticle_" + std::to_string(index),
                                                  {kRowSpacing * static_cast<float>(index), 1.0f, 0.0f}));
    }
}

}  // namespace content
