#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

// Offers pearls for the doubloons an item lacks, one pearl a doubloon; a done exchange runs the
// caller's action.
class PvPDoubloonNotEnoughPopup : public WindowPopup {
public:
    static constexpr int32_t ExchangePearlPvpDoublones = 1;

    engine::Ref<engine::ui::Text> NeedDoubloonsText;
    engine::Ref<engine::ui::Text> NeedDoubloonsButtonText;

    void Init(int32_t needPvPDoubloons, std::function<void()> inOnBoughtSucceed);
    // Too few pearls: nothing changes and the shop opens on its pearls page.
    void Button_Accept();

    int32_t needPearl() const { return needPearl_; }

private:
    int32_t needPearl_ = 0;
    std::function<void()> onBoughtSucceed_;
};
