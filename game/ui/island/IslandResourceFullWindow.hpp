#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/island/IslandResourceCollectedUI.hpp"

namespace engine {
class Transform;
}
namespace engine::ui {
class ScrollRect;
class Slider;
}  // namespace engine::ui

// The island's full journal: a row for every item and the progress bar.
class IslandResourceFullWindow : public WindowPopup {
public:
    static constexpr int32_t kScrollAction = 33;
    static constexpr int32_t kCloseAction = 36;
    static constexpr float kScrollDeadZone = 0.1f;

    engine::Ref<engine::Transform> _container;
    std::string _islandResourceCollectedUITemplate;
    engine::Ref<engine::ui::Slider> _progressSlider;
    std::vector<engine::Ref<IslandResourceCollectedUI>> _views;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Vector2 _speedScroll{0.0f, 10000.0f};

    void Init(const Torvane::Island::CollectableItems& items);
    void UpdateView();
    void SetProgress(float progress);
    // Closes the journal and goes back to play.
    void Button_Close();

protected:
    void Update() override;
};
