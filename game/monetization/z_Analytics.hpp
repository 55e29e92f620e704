#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Enum.hpp"

#define UI_ACTIONS(X) \
    X(Open, 0)        \
    X(Close, 1)       \
    X(Click, 2)
DRIFTWOOD_ENUM(UiAction, int32_t, UI_ACTIONS)
#undef UI_ACTIONS

// The analytics service as the interface reports to it; it records nothing.
class z_Analytics {
public:
    static void ReportUIEvent(std::string_view /*windowName*/, UiAction /*action*/) {}
    static void ReportUIEvent(std::string_view /*windowName*/, std::string_view /*elementName*/,
                              UiAction /*action*/) {}
};
