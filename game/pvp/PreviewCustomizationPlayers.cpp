#include "game/pvp/PreviewCustomizationPlayers.hpp"

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/pvp/PvPGameMode.hpp"

PreviewCustomizationPlayers& PreviewCustomizationPlayers::Create(const std::string& templateName,
                                                                 const engine::Vector3& position,
                                                                 const engine::Vector3& lookDirection) {
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    engine::SceneObject* made = templates.Has(templateName) ? templates.Instantiate(templateName) : nullptr;
    if (!made) made = &engine::SceneObject::Create("PreviewCustomizationPlayers");
    PreviewCustomizationPlayers* preview = made->GetComponent<PreviewCustomizationPlayers>();
    if (!preview) preview = &made->AddComponent<PreviewCustomizationPlayers>();
    made->transform().SetPosition(position);
    if (glm::length(lookDirection) > 0.0f)
        made->transform().SetRotation(engine::LookRotation(glm::normalize(lookDirection)));
    return *preview;
}

void PreviewCustomizationPlayers::OnEnable() {
    PvPGameMode::OnPvPGameModeDisabled().Subscribe([this] { engine::Destroy(gameObject()); }, this);
}

void PreviewCustomizationPlayers::OnDisable() {
    PvPGameMode::OnPvPGameModeDisabled().UnsubscribeOwner(this);
}
