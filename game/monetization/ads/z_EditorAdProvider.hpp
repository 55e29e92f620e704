#pragma once

#include "engine/core/Object.hpp"
#include "game/monetization/ads/z_AdMockInEditor.hpp"
#include "game/monetization/ads/z_BaseAdProvider.hpp"

// The local test provider: its ads are the on-screen test ad panels, loaded for every type.
class z_EditorAdProvider : public z_BaseAdProvider {
public:
    bool isAdLoaded = true;
    engine::Ref<z_AdMockInEditor> mockInEditorRewarded;
    engine::Ref<z_AdMockInEditor> mockInEditorInterstitial;

    void Initialize() override { OnInitialized(); }
    bool IsAdLoaded(z_AdType) const override { return isAdLoaded; }
    engine::Task<> ShowAsync(z_AdType type) override;
};

// The provider of platforms without ads: never loaded.
class z_UnsupportedAdProvider : public z_BaseAdProvider {
public:
    void Initialize() override { OnInitialized(); }
    bool IsAdLoaded(z_AdType) const override { return false; }
    engine::Task<> ShowAsync(z_AdType) override { return engine::CompletedTask(); }
};
