#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

// Gives the female first-person hands the skin material of a chosen skin colour.
class HandsChangeSkinColorFemale : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> femaleHands;
    std::vector<std::shared_ptr<engine::Material>> skinMaterials;

    // Every material's index is accepted, the last one's too; others are ignored.
    void OnChangeSkinColorCallback(int index) const;
};

// Which first-person hand objects a top shows.
struct TopsHandsRelation {
    engine::Ref<engine::SceneObject> topObject;
    std::vector<engine::Ref<engine::SceneObject>> handsObjectActive;
};

class HandsChangeTopSkin : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> allHandsModel;
    std::vector<TopsHandsRelation> TopsHandsRelations;

    // Shows the hand objects of the top at that index; hides nothing.
    void OnChangeTopSkin(int index) const;
};
