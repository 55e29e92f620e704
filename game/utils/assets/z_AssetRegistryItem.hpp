#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/assets/i_AssetRegistryItem.hpp"

// A component that lists its object template in the asset registry under `key`.
class z_AssetRegistryItem : public engine::Behaviour, public i_AssetRegistryItem {
public:
    std::string GetAssetId() const override { return key; }
    void SetKey(std::string newKey) { key = std::move(newKey); }
    // The editor's reset: the key becomes the object's name.
    void Reset() { key = gameObject().name(); }

private:
    std::string key;
};
