#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/trade/TradeMentionData.hpp"
#include "game/ui/trade/TradeFadePanel.hpp"

// The board of what the trader likes and dislikes, shown while a player aims at it. Its rows are
// built once per showing: a changed record appears only after the board has been hidden.
class AdsBoardWindow : public TradeFadePanel<AdsBoardWindow> {
public:
    std::string tradeAdsBoardItemTemplate;  // an object template with a TradeAdsBoardItemUI
    engine::Ref<engine::SceneObject> containerPositive;
    engine::Ref<engine::SceneObject> containerNegative;
    bool onceCreated = false;

    // Asked every frame of aim; without a record the board is empty.
    void Show(const std::optional<TradeMentionData>& record);

protected:
    void OnFadedOut() override;
    void OnHidden() override { onceCreated = false; }

private:
    void CreateRows(const std::optional<TradeMentionData>& record);
};
