#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/ItemsPack.hpp"

class ShopWindow;
class TopSaleView;

// One item pack on the shop's items page: its price, its top-sale mark and its buy button. The
// purchase completes half a second after the click, at the price of the click.
class ItemPackView : public engine::Behaviour {
public:
    static constexpr float PRELOADER_FAKE_DELAY_BUY = 0.5f;

    engine::Ref<::ShopWindow> ShopWindow;
    // The pack shown, one of the currency store's.
    ItemPackType packType = ItemPackType::None;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<TopSaleView> _topSaleView;

    void Button_Buy();
    // A plain pack: paid and given when it all fits, else the not-enough-space toast.
    void TryBuyItemPack(int32_t price);
    // The cell packs while cells are left to buy, every other pack from its level on.
    void UpdateView(int32_t playerLevel);
    int32_t GetPrice() const;
    // Names the object after the pack and writes its price.
    void Rename();

private:
    const ItemsPack* Pack() const;
};
