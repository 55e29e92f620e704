#pragma once

class BaseUIManager;
namespace engine::ui {
class RectTransform;
}

namespace content {

// The trader's bin window (the sell cells above the inventory's, both made at each opening, the
// sale value, the shell-pearl counter and the sell, drop, destroy and close buttons) and the small
// shell-pearl counter shown during play while anybody is aboard the trader's raft.
void AddTraderWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);

}  // namespace content
