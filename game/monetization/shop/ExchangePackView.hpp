#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/PearlPacks.hpp"

class ShopWindow;
class TopSaleView;

// One exchange of pearls for shell pearls on the shop's exchange page; the bought shell pearls
// fly to the counter.
class ExchangePackView : public engine::Behaviour {
public:
    engine::Ref<::ShopWindow> ShopWindow;
    ShellPearlsPackShopType pack = ShellPearlsPackShopType::None;
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::SceneObject> bonus;
    engine::Ref<engine::ui::Text> bonusText;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::RectTransform> sourceFly;
    engine::Ref<engine::ui::Text> targetFly;
    engine::Ref<TopSaleView> _topSaleView;

    void Button_Buy();
    void UpdateView();

    struct Flight {
        int32_t icons = 0;
        int32_t step = 0;
    };
    // How many icons fly for the pack type and what each adds.
    static Flight FlightOf(ShellPearlsPackShopType type, int32_t amount);

private:
    std::string stringBuilder_;
};
