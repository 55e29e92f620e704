/*
 * Builds the surroundings that animal tests share, for an offline peer as well as for both peers
 * of a room. AddAnimalWorld must run on a peer before MakeAnimal, because it registers the
 * land-animal templates that MakeAnimal instantiates by name.
 */
#include "tests/game/world/AnimalWorldTest.hpp"

#include "content/items/ItemContent.hpp"
#include "content/utils/UtilsContent.hpp"
#include "content/world/LandAnimals.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/items/DatabaseItem.hpp"

namespace animal_test {

void AddAnimalWorld(shark_test::SharkPeer& peer) {
    engine::App& app = peer.app();
    // An item database left on the peer is destroyed at once, so that the one instantiated below
    // takes its place.
    if (auto* items = Torvane::Database::DatabaseItem::Instance())
        engine::DestroyImmediate(items->gameObject());
    content::RegisterItems(app);
    app.templates().Instantiate(content::kDatabaseItemTemplate);
    content::RegisterUtils(app);
    content::RegisterLandAnimals(app);
    app.templates().Instantiate(content::kLayerManagerTemplate);
    engine::SceneObject& floor = engine::SceneObject::Create("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at -0.5 + 0.5 = 0.
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});
}

AICharacter& MakeAnimal(shark_test::SharkPeer& peer, const std::string& templateName,
                        const engine::Vector3& position) {
    engine::App& app = peer.app();
    // In a room the animal is made through the room service so that the other peer receives a
    // copy; offline the template is used directly.
    engine::SceneObject* made =
        engine::RoomService::Get().InRoom()
            ? engine::RoomService::Get().Instantiate(templateName, position, engine::kIdentityRotation, 0, {})
            : app.templates().Instantiate(templateName, position, engine::kIdentityRotation);
    AICharacter* animal = made ? made->GetComponent<AICharacter>() : nullptr;
    EXPECT_NE(animal, nullptr) << templateName << " made no animal";
    return *animal;
}

AnimalWorldTest::AnimalWorldTest() {
    AddAnimalWorld(*world_);
}

void AnimalWorldTest::Step(int frames) {
    engine::App& app = world_->app();
    for (int frame = 0; frame < frames; ++frame) app.Step();
}

}  // namespace animal_test
