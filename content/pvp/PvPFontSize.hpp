#pragma once

namespace content {

// The size of the PvP windows' text.
inline constexpr int kPvPFontSize = 22;

}  // namespace content
