#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"

// The streamed copy of another player's money; the stream itself comes with monetization.
class MoneyManagerNetView : public engine::Behaviour {
public:
    int32_t BoughtAdditionalSlots = 0;
};
