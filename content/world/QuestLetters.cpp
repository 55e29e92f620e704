/*
 * Lays out the quest letters of an island from a fixed table: the rows that match the island type
 * are placed at offsets from the landing place and set at the height of the ground there. Each
 * letter is a use point with the text key and a flat paper model below it.
 */
#include "content/world/QuestLetters.hpp"

#include <memory>
#include <string>

#include "content/building/DeviceParts.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/BuiltinMeshes.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/world/quests/QuestLetterInteractionObject.hpp"

namespace content {
namespace {

using IslandType = IslandRouteListData::IslandType;

struct LetterPlace {
    IslandType type;
    const char* key;
    float x;  // from the landing place
    float z;
};

// The order of rows of one type gives their numbers: on Island7, BrokenRaft becomes QuestLetter_0
// and Key QuestLetter_1.
constexpr LetterPlace kLetters[] = {
    {IslandType::Island2, "Quest/Island/Letter/Castaway", 1.5f, 1.5f},
    {IslandType::Island4, "Quest/Island/Letter/Fisher", -3.0f, 2.0f},
    {IslandType::Island7, "Quest/Island/Letter/BrokenRaft", 3.0f, 2.0f},
    {IslandType::Island7, "Quest/Island/Letter/Key", -4.0f, 6.0f},
    {IslandType::Island10, "Quest/Island/Letter/Signal", 2.0f, 3.0f},
};

// A sheet of paper lying flat just above the ground.
const engine::Vector3 kSheet{0.35f, 0.02f, 0.45f};
constexpr float kAboveGround = 0.05f;
constexpr engine::Color kPaper{0.93f, 0.87f, 0.72f, 1.0f};

void AddLetter(engine::SceneObject& parent, const LetterPlace& place, int index, const engine::Vector3& at) {
    engine::SceneObject& use = UsePoint(parent, "QuestLetter_" + std::to_string(index), at);
    auto& letter = use.AddComponent<QuestLetterInteractionObject>();
    letter.letterLocalizedKey = place.key;
    // Raised by half the sheet's thickness, 0.01, so that its lower face is level with the use
    // point.
    engine::SceneObject& model = Part(use, "Model", {0.0f, kSheet.y / 2.0f, 0.0f});
    model.transform().SetLocalScale(kSheet);
    letter.MeshFilter = model.AddComponent<engine::MeshFilter>();
    letter.meshType1 = engine::BuiltinMesh(engine::PrimitiveMesh::Box);
    letter.meshType2 = engine::BuiltinMesh(engine::PrimitiveMesh::Cylinder);
    auto material = std::make_shared<engine::Material>("Standard", "Island/Letter");
    material->SetColor(kPaper);
    model.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}

}  // namespace

void AddQuestLetters(engine::SceneObject& root, IslandType type, const engine::Vector3& landing,
                     const GroundHeight& groundAt) {
    engine::SceneObject* letters = nullptr;
    int index = 0;
    for (const LetterPlace& place : kLetters) {
        if (place.type != type) continue;
        // The parent is made on the first match, so an island type without letters gets no empty
        // object.
        if (!letters) letters = &Part(root, "QuestLetters", {});
        const float x = landing.x + place.x;
        const float z = landing.z + place.z;
        // The ground is sampled at the letter's own spot and landing.y is not used: landing at x
        // 10, z 20, the Island2 letter asks for the height at 11.5, 21.5.
        AddLetter(*letters, place, index++, {x, groundAt(x, z) + kAboveGround, z});
    }
}

}  // namespace content
