#pragma once

#include <string>

// Something the asset registry lists: by default under its type name alone (no asset id).
class i_AssetRegistryItem {
public:
    virtual ~i_AssetRegistryItem() = default;
    virtual std::string GetAssetId() const { return {}; }
};
