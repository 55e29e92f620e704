#pragma once

class Brush;

namespace content {

// The brush's painting part: its palette (its one `Custom` entry last) and its coloured tip.
void SetUpBrush(Brush& brush);

}  // namespace content
