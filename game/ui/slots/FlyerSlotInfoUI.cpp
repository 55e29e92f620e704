/*
 * Fills a flyer's panel from its data text. UpdateView empties both containers, reads the text
 * into a TradeMentionData and makes one row for each wanted and each refused item.
 */
#include "game/ui/slots/FlyerSlotInfoUI.hpp"

#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/serial/Record.hpp"
#include "game/trade/TradeMentionData.hpp"
#include "game/ui/trade/TradeAdsBoardItemShortUI.hpp"

namespace Torvane::UI::Slots {

namespace {

void Clear(engine::SceneObject* container) {
    if (!container) return;
    // The children are copied to a local list first, since destroying one at once changes the
    // parent's own children during the walk.
    const std::vector<engine::Transform*> children = container->transform().children();
    for (engine::Transform* child : children) engine::DestroyImmediate(child->gameObject());
}

void AddRows(engine::SceneObject* container, const std::string& rowTemplate,
             const std::vector<ItemType>& items, TradeMentionStatus status) {
    if (!container) return;
    for (const ItemType item : items) {
        engine::SceneObject* row =
            engine::App::Current().templates().Instantiate(rowTemplate, &container->transform());
        auto* view = row ? row->GetComponent<TradeAdsBoardItemShortUI>() : nullptr;
        if (!view) {
            engine::LogError("The template '" + rowTemplate + "' makes no TradeAdsBoardItemShortUI");
            // The remaining items would use the same template and fail alike, so one error ends
            // the list.
            return;
        }
        view->Init(status, item);
    }
}

}  // namespace

void FlyerSlotInfoUI::UpdateView(const std::string& data) {
    // Clearing comes before reading, so a text that fails to read cannot leave the previous
    // flyer's rows on show.
    Clear(positiveContainer.get());
    Clear(negativeContainer.get());
    TradeMentionData mention;
    std::string error;
    if (!engine::DeserializeRecord(data, mention, &error)) {
        engine::LogWarning("A flyer with unreadable data: " + error, this);
        return;
    }
    AddRows(positiveContainer.get(), rowTemplate, mention.positiveTradeItems, TradeMentionStatus::Positive);
    AddRows(negativeContainer.get(), rowTemplate, mention.negativeTradeItems, TradeMentionStatus::Negative);
}

}  // namespace Torvane::UI::Slots
