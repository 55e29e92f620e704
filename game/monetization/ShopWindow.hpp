#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

#define SHOP_PAGES(X)          \
    X(None, 0)                 \
    X(Perls, 1)                \
    X(Items, 2)                \
    X(ActiveOfferTemporary, 3) \
    X(ExchangePearls, 4)
DRIFTWOOD_ENUM(ShopPage, int32_t, SHOP_PAGES)
#undef SHOP_PAGES

// The shop window, opened on one of its pages; closing it returns to play.
class ShopWindow : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {
public:
    using WindowPopup::OpenWindow;
    void OpenWindow(ShopPage page) {
        this->page = page;
        WindowPopup::OpenWindow();
    }

    ShopPage page = ShopPage::None;
};
