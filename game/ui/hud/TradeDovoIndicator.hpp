#pragma once

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/hud/BaseIndicatorUI.hpp"

namespace Torvane::UI {

// The HUD's edge indicator of the trader's raft, with the countdown until it arrives.
class TradeDovoIndicator : public BaseIndicatorUI {
public:
    static constexpr const char* Step2 = "Step2";

    engine::Ref<engine::ui::Text> timerText;

    // The whole seconds left as "mm:ss".
    void UpdateTime(float secondTimer);
    void StartStep2();
    void SetVisibleTimer(bool visible);
};

}  // namespace Torvane::UI
