/*
 * Fills the trader's board with liked and disliked items and keeps it up while it is asked for.
 * `Show` builds the rows on the first ask of a showing and then just renews the hold;
 * `onceCreated` carries that between frames. Hiding resets the flag through `OnHidden`, so the
 * next ask builds from the record it is given.
 */
#include "game/ui/trade/AdsBoardWindow.hpp"

#include <vector>

#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "game/ui/trade/TradeAdsBoardItemShortUI.hpp"

namespace {

void ClearChildren(engine::SceneObject* container) {
    if (!container) return;
    const std::vector<engine::Transform*> children = container->transform().children();
    for (engine::Transform* child : children) engine::DestroyImmediate(child->gameObject());
}

void AddRows(const std::string& rowTemplate, engine::SceneObject* container,
             const std::vector<Torvane::ItemType>& items, TradeMentionStatus status) {
    if (!container) return;
    for (Torvane::ItemType item : items) {
        engine::SceneObject* object =
            engine::App::Current().templates().Instantiate(rowTemplate, &container->transform());
        auto* row = object ? object->GetComponent<TradeAdsBoardItemShortUI>() : nullptr;
        if (row) row->Init(status, item);
    }
}

}  // namespace

void AdsBoardWindow::Show(const std::optional<TradeMentionData>& record) {
    if (!onceCreated) CreateRows(record);
    ShowPanel();
}

void AdsBoardWindow::CreateRows(const std::optional<TradeMentionData>& record) {
    // Set even when there is no record, so an empty board isn't cleared again on each frame of
    // aim.
    onceCreated = true;
    ClearChildren(containerPositive.get());
    ClearChildren(containerNegative.get());
    if (!record) return;
    AddRows(tradeAdsBoardItemTemplate, containerPositive.get(), record->positiveTradeItems,
            TradeMentionStatus::Positive);
    AddRows(tradeAdsBoardItemTemplate, containerNegative.get(), record->negativeTradeItems,
            TradeMentionStatus::Negative);
}

// The base `Update` calls this when the fade has run out. The flag limits hiding to a board that
// was shown, and `Hide` clears it again by way of `OnHidden`.
void AdsBoardWindow::OnFadedOut() {
    if (onceCreated) Hide();
}
