/*
 * Creates a simple world scene: a camera, a sun, a sea plane and floor boxes, along with the
 * global render settings for ambient light and fog. AddWorldView is the entry and creates new
 * scene objects at each call, so it belongs once in a scene. The sea lies at height 0 and the raft
 * is centred on the origin, and the camera's place and aim are chosen around that point.
 */
#include "content/scenes/WorldView.hpp"

#include <memory>

#include "content/world/SceneComponents.hpp"

#include "engine/camera/CameraBrain.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/BuiltinMeshes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"

namespace content {
namespace {

using engine::Color;
using engine::Vector3;

// Seen from above, the raft's centre lies about 27 degrees off the z axis from here (4 across, 8
// ahead) and the aim about 47 degrees (8.5 across, 8 ahead), so the raft stands some 20 degrees
// beside the middle of the view.
constexpr Vector3 kCameraPosition{4.0f, 3.0f, -8.0f};
// The camera looks past the raft's left, so the raft shows beside the menu in the middle.
constexpr Vector3 kCameraAim{-4.5f, 0.3f, 0.0f};
// Sizes the sea plane and also sets the camera's far plane, so a change here affects both.
constexpr float kSeaSize = 2000.0f;
constexpr int kSeaCells = 4;  // flat and lit alike all over: more cells only add tiny far triangles
constexpr float kFloorSide = 2.0f;
constexpr float kFloorThickness = 0.25f;
constexpr float kFloorGap = 0.06f;
// The starting raft: two by two floor pieces, their centres in floor units from the raft's centre.
constexpr float kFloorCells[][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};

constexpr Color kSkyColor{0.55f, 0.74f, 0.92f, 1.0f};
constexpr Color kHorizonColor{0.78f, 0.86f, 0.92f, 1.0f};
constexpr Color kSeaColor{0.06f, 0.33f, 0.52f, 1.0f};
constexpr Color kWoodColor{0.62f, 0.45f, 0.27f, 1.0f};

void AddCamera() {
    engine::SceneObject& object = engine::SceneObject::Create("MainCamera");
    object.SetTag(engine::kMainCameraTag);
    object.transform().SetPosition(kCameraPosition);
    object.transform().LookAt(kCameraAim);
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    object.AddComponent<engine::CameraBrain>();
    camera.SetClearFlags(engine::CameraClearFlags::Skybox);
    camera.SetFarClipPlane(kSeaSize);
    AddMainCameraComponents(camera);
}

void AddSunAndAir() {
    engine::SceneObject& object = engine::SceneObject::Create("Sun");
    object.transform().SetRotation(engine::Euler(50.0f, -30.0f, 0.0f));
    engine::Light& sun = object.AddComponent<engine::Light>();
    sun.SetType(engine::LightType::Directional);
    sun.SetColor({1.0f, 0.96f, 0.88f, 1.0f});

    engine::RenderSettings& settings = engine::RenderSettings::current();
    settings.sun = engine::Ref<engine::Light>(sun);
    settings.ambientMode = engine::AmbientMode::Trilight;
    settings.ambientSkyColor = kSkyColor;
    settings.ambientEquatorColor = kHorizonColor;
    // Light from below takes the sea's colour, as if the water threw it back.
    settings.ambientGroundColor = kSeaColor;
    settings.ambientIntensity = 0.6f;
    settings.fog = true;
    settings.fogMode = engine::FogMode::Linear;
    // The fog shares its colour with the ambient horizon. Being linear, it starts at 40 units, is
    // half thick at 320 and complete at 600, well before the far plane at 2000.
    settings.fogColor = kHorizonColor;
    settings.fogStartDistance = 40.0f;
    settings.fogEndDistance = 600.0f;
}

// Takes the mesh and material by value and moves them on, so a caller can hand over fresh ones, as
// for the sea, or keep sharing its own, as for the floor.
void AddShape(const char* name, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> material, const Vector3& position, const Vector3& scale) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}

std::shared_ptr<engine::Material> Plain(const char* name, const Color& color) {
    auto material = std::make_shared<engine::Material>("Standard", name);
    material->SetColor(color);
    return material;
}

}  // namespace

void AddWorldView() {
    AddCamera();
    AddSunAndAir();
    AddShape("Sea", engine::MakeWaterPlaneMesh(kSeaSize, kSeaCells), Plain("Sea", kSeaColor), Vector3(0.0f),
             Vector3(1.0f));
    // One material and one mesh serve all the floor pieces, so a change to this material shows on
    // each of them.
    const std::shared_ptr<engine::Material> wood = Plain("Wood", kWoodColor);
    const std::shared_ptr<engine::Mesh> box = engine::BuiltinMesh(engine::PrimitiveMesh::Box);
    // A cell value of 0.5 puts a centre at 0.5 * 2 = 1. Each box is 2 - 0.06 = 1.94 wide, which
    // leaves a seam of 0.06 between neighbours. Raising the centre by half the thickness rests the
    // underside on the sea at 0, with the top at 0.25.
    for (const auto& cell : kFloorCells)
        AddShape("FloorView", box, wood, {cell[0] * kFloorSide, kFloorThickness * 0.5f, cell[1] * kFloorSide},
                 {kFloorSide - kFloorGap, kFloorThickness, kFloorSide - kFloorGap});
}

}  // namespace content
