#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.hpp"
#include "game/core/GameState.hpp"
#include "game/ui/WindowPopup.hpp"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

// The Christmas route pages due: one free, or (in the several-pages form) all for 10 pearls each.
class ChristmasRouteListWindow : public WindowPopup {
public:
    static constexpr int32_t priceForOneTicket = 10;

    engine::Ref<engine::ui::Text> daysLeftText;
    engine::Ref<engine::SceneObject> buyAllButton;
    engine::Ref<engine::ui::Text> priceForOneText;
    engine::Ref<engine::ui::Text> priceForAllText;
    int32_t priceForAll = 0;
    Torvane::GameState prevGameState = Torvane::GameState::InGame;
    std::function<void()> onCloseWindow;

    void OpenWindowSingleList(std::function<void()> onClose);
    void OpenWindowMultipleList(int32_t count, std::function<void()> onClose);
    // One page free; the other due pages are given up.
    void Button_TakeOne();
    // Every due page for `priceForAll` pearls; without them a toast and the window stays.
    void Button_TakeAll();

protected:
    // The state before the window comes back and the close callback runs once.
    void OnClose() override;

private:
    void Open(std::function<void()> onClose, int32_t price);
};
