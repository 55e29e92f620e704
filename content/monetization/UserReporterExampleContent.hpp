#pragma once

#include "engine/ui/RectTransform.hpp"

namespace content {

// The sample report form beside the bug-report window, hidden: a text field and its send button.
void AddUserReporterExample(engine::ui::RectTransform& canvas);

}  // namespace content
