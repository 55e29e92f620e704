#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

// The current watch-ads offer's banner: its picture, colour and progress, or the wait for the
// next ad.
class WatchAdsOfferBanner : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Text> labelCounter;

protected:
    void OnEnable() override;
    void Update() override;
};
