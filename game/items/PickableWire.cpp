/*
 * Converts cell records to parallel arrays for the network and back. Max stacks are not sent;
 * ToRecords looks them up again by item id, with 1 when there is no database.
 */
#include "game/items/PickableWire.hpp"

#include "game/items/DatabaseItem.hpp"
#include "game/items/SlotModel.hpp"

using Torvane::UI::Slots::SlotModel;
using Torvane::UI::Slots::SlotModel_t;

namespace {

int32_t MaxStackOf(int32_t itemId) {
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    return database ? database->GetMaxStack(itemId) : 1;
}

}  // namespace

PickableWire PickableWire::FromRecords(const std::vector<SlotModel_t>& records) {
    PickableWire wire;
    for (const SlotModel_t& record : records) {
        wire.ids.push_back(static_cast<int16_t>(record.propID));
        wire.conditions.push_back(static_cast<uint8_t>(record.propCond));
        wire.quantities.push_back(static_cast<uint8_t>(record.quantity));
        // A missing text is sent as "" and comes back as an empty text, no longer as a missing
        // one.
        wire.data.push_back(record.data.value_or(std::string()));
    }
    return wire;
}

PickableWire PickableWire::FromModel(const SlotModel& model) {
    return FromRecords(model.GetSlotModels());
}

std::vector<SlotModel_t> PickableWire::ToRecords() const {
    std::vector<SlotModel_t> records;
    // The loop runs over ids and indexes the other arrays unchecked, so test IsEven before calling
    // this on received data.
    for (size_t i = 0; i < ids.size(); ++i)
        records.push_back(SlotModel_t{ids[i], conditions[i], MaxStackOf(ids[i]), quantities[i], data[i]});
    return records;
}

void PickableWire::ApplyTo(SlotModel& model) const {
    model.Init(ToRecords());
}
