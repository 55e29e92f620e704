#pragma once

#include "engine/core/Component.hpp"

// Returns its object to the asset pools `delay` seconds after it was enabled, or at once when it
// is disabled earlier.
class z_ReturnMeToAssetRegistryPool : public engine::Behaviour {
public:
    float delay = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReturnToPool();

    bool returning_ = false;
};
