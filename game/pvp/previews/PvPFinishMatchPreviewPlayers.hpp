#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/customization/CustomizationManager.hpp"

class Player;

// The stage of the moment of glory: a model of each given player on the stand points in order.
class PvPFinishMatchPreviewPlayers : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Content;
    engine::Ref<engine::Transform> CameraContainer;
    engine::Ref<engine::SceneObject> CanvasBG;
    std::vector<SexPlayerData> SexPlayers;
    std::vector<engine::Ref<engine::Transform>> Points;
    std::map<const Player*, std::shared_ptr<engine::Ref<CustomizationPlayer>>> players2preview;

    // Made from the template, placed and turned to look along `lookDirection`; null when the
    // template makes no stage.
    static PvPFinishMatchPreviewPlayers* Create(const std::string& templateName,
                                                const engine::Vector3& position,
                                                const engine::Vector3& lookDirection);
    void Init(std::vector<Player*> players);

private:
    engine::Routine Build(std::vector<engine::Ref<Player>> players);
};
