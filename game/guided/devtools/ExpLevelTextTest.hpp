#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine::ui {
class Text;
}

namespace _Test::ExpLevelText {

// Each frame writes the experience booster's multiplier and time left, as the level bar does.
class ExpLevelTextTest : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> text;
    int32_t expMultiplayer = 2;
    int32_t secondsLeft = 0;

    // Empty when no time is left, else a space and the booster's text.
    std::string CurrentText() const;

protected:
    void Update() override;
};

}  // namespace _Test::ExpLevelText
