#pragma once

class BaseUIManager;
namespace engine::ui {
class RectTransform;
}

namespace content {

// The Christmas event's start gift, tree info and route-page windows.
void AddChristmasWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);

}  // namespace content
