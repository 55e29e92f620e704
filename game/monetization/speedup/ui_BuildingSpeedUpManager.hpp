#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/monetization/speedup/ui_SpeedUpBuilding.hpp"
#include "game/monetization/speedup/z_BaseBuildingSpeedUp.hpp"

// Makes a badge for every busy device the local player comes near and removes it when the player
// walks away, goes to an island or leaves play. Off unless the remote "featureBuildingSpeedUp".
class ui_BuildingSpeedUpManager : public engine::Behaviour {
public:
    static constexpr const char* kFeatureVariable = "featureBuildingSpeedUp";

    std::string badgeTemplate;
    engine::Ref<engine::Transform> uiRoot;
    float distanceToFadeIn = 3.0f;
    float distanceToFadeOut = 4.0f;
    float delayBetweenUpdates = 0.2f;
    std::set<const z_BaseBuildingSpeedUp*> visibleBuildings;
    std::vector<engine::Ref<ui_SpeedUpBuilding>> uiItems;

    void FadeInBuildings();
    void FadeOutBuildings();
    void CreateBuildingUi(z_BaseBuildingSpeedUp& building);

protected:
    void Start() override;
    void Update() override;

private:
    float fadeInWait_ = 0.0f;
    float fadeOutWait_ = 0.0f;
};
