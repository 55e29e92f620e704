#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprite.hpp"
#include "game/devices/AquariumFish.hpp"

// Tuning values, colours, icons and the zip-line material shared by several game features; a new
// instance carries the built-in defaults.
class GameplayConst : public engine::Object {
public:
    static constexpr int32_t SECONDS_FOR_NEW_ITEMS = 604800;

    GameplayConst() : engine::Object("GameplayConst") {}

    // The PvP currency's icon, or the one of every other currency.
    std::shared_ptr<engine::Sprite> GetSpriteCurrency(bool isPvpCurrency) const {
        return isPvpCurrency ? currencyPvp : currencyMobile;
    }

    engine::Color wetGroundColor;
    engine::Color dryGroundColor;
    float wetTimerTotal = 355.0f;
    std::vector<Torvane::Building::AquariumFish> aquariumFishes;
    float fireplaceTimeForFood = 90.0f;
    engine::Color torchFiredColor;
    engine::Color torchNormalColor;
    engine::Color torchFatColor;
    std::shared_ptr<engine::Sprite> currencyPvp;
    std::shared_ptr<engine::Sprite> currencyMobile;
    std::shared_ptr<engine::Sprite> currencyPC;
    engine::Color skinViewNewColor;
    engine::Color skinViewSaleColor;
    engine::Color skinViewNormalColor;
    float longPressDelay = 0.5f;
    float longPressDuration = 1.0f;
    std::shared_ptr<engine::Material> zipLinesRopeMaterial;
    float zipLineSpeed = 10.0f;
    float zipArrivalThreshold = 0.4f;
    float zipOffsetConnectCamera = 2.0f;
    engine::Vector3 playerPositionFPS{-0.014f, -1.048f, -0.481f};
    engine::Vector3 playerPositionTPS{0.02f, -1.13f, -0.204f};
};
