/*
 * Stores assets by address and hands each one out through a load that finishes on a later frame,
 * although the lookup itself happens when the load is made.
 */
#include "game/core/assets/ContentCatalog.hpp"

#include "engine/core/App.hpp"

namespace {

int32_t CurrentFrame() {
    return engine::App::Current().time().frameCount();
}

}  // namespace

bool CatalogLoad::IsDone() const {
    // A load begun in frame 10 is pending throughout frame 10 and done from frame 11; Release
    // makes it done at once.
    return released_ || CurrentFrame() > startFrame_;
}

std::shared_ptr<engine::Object> CatalogLoad::Result() const {
    return !released_ && IsDone() ? asset_ : nullptr;
}

ContentCatalog& ContentCatalog::Current() {
    return engine::AppStatic<ContentCatalog>::Get();
}

void ContentCatalog::Register(std::string address, std::shared_ptr<engine::Object> asset) {
    assets_[std::move(address)] = std::move(asset);
}

bool ContentCatalog::Has(std::string_view address) const {
    return assets_.find(address) != assets_.end();
}

std::shared_ptr<CatalogLoad> ContentCatalog::LoadAssetAsync(std::string_view address) const {
    const auto found = assets_.find(address);
    return std::make_shared<CatalogLoad>(found == assets_.end() ? nullptr : found->second, CurrentFrame());
}
