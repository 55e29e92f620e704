/*
 * Streams three balances of the currency record between peers. The writer sends them in a fixed
 * order, and the reader takes them in that same order, so both halves must change together.
 */
#include "game/monetization/MoneyManagerNetView.hpp"

#include <optional>

#include "engine/core/Log.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/Player.hpp"

const MoneyManagerNetView* MoneyManagerNetView::Of(const Player& player) {
    return player.GetComponentInChildren<MoneyManagerNetView>(true);
}

void MoneyManagerNetView::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting()) {
        MoneyManager* money = MoneyManager::Instance();
        // Without a currency manager the default record is sent, so the reader still gets its
        // three values.
        const BoughtGame empty;
        const BoughtGame& record = money ? money->model() : empty;
        stream.SendNext(record.Money);
        stream.SendNext(record.MoneyTrade);
        stream.SendNext(record.BoughtAdditionalSlots);
        return;
    }
    const std::optional<int32_t> money = stream.ReceiveNext<int32_t>();
    const std::optional<int32_t> moneyTrade = stream.ReceiveNext<int32_t>();
    const std::optional<int32_t> bought = stream.ReceiveNext<int32_t>();
    // Checked before the first store, so a short update leaves the old balances whole.
    if (!money || !moneyTrade || !bought) {
        engine::LogWarning("A money update without its three balances was dropped", this);
        return;
    }
    Money = *money;
    MoneyTrade = *moneyTrade;
    BoughtAdditionalSlots = *bought;
}
