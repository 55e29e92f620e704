#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"

// One asynchronous load of a catalog asset. It completes in the frame after it began; an address the
// catalog lacks completes without a result.
class CatalogLoad {
public:
    CatalogLoad(std::shared_ptr<engine::Object> asset, int32_t startFrame)
        : asset_(std::move(asset)), startFrame_(startFrame) {}

    bool IsValid() const { return !released_; }
    bool IsDone() const;
    float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
    // The asset once done; none before, after Release, or for an unknown address.
    std::shared_ptr<engine::Object> Result() const;
    void Release() { released_ = true; }

private:
    std::shared_ptr<engine::Object> asset_;
    int32_t startFrame_ = 0;
    bool released_ = false;
};

// The app's downloadable content catalog: assets by catalog address. Content registers them.
class ContentCatalog {
public:
    static ContentCatalog& Current();

    void Register(std::string address, std::shared_ptr<engine::Object> asset);
    bool Has(std::string_view address) const;
    std::shared_ptr<CatalogLoad> LoadAssetAsync(std::string_view address) const;

private:
    std::map<std::string, std::shared_ptr<engine::Object>, std::less<>> assets_;
};
