#pragma once

class UIColors;

namespace Torvane::UI::Slots {

// The interface colour set of the content ("UIColors"); null when none is registered.
const UIColors* InterfaceColors();

}  // namespace Torvane::UI::Slots
