/*
 * Lists the local inventory's route pages as rows and starts the trip to the chosen one. Each
 * opening rebuilds the rows, and a routine highlights the first of them a frame later. Two kinds
 * of selection stay apart: `selectedSlot` is the row highlighted by index, while
 * `currentRouteList` is set when a row reports a choice through its callback. Travel needs the
 * second; the highlight alone is not enough.
 */
#include "game/ui/windows/RouteChoiceWindow.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/input/InputPlayer.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/building/pieces/FlagPieces.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/nav/ScrollHelpers.hpp"
#include "game/world/IslandManager.hpp"

namespace {

constexpr int kTravelAction = 35;
constexpr int kCloseAction = 36;
constexpr int kNextRowAction = 39;
constexpr int kPreviousRowAction = 40;

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
}

}  // namespace

RouteChoiceWindow* RouteChoiceWindow::Of(BaseUIManager* ui) {
    return ui ? dynamic_cast<RouteChoiceWindow*>(ui->RouteListWindow.get()) : nullptr;
}

void RouteChoiceWindow::SetSelectedKayak(Torvane::Building::KayakBaseBuilding& kayak) {
    selectedKayak = kayak;
}

void RouteChoiceWindow::OnOpen() {
    WindowPopup::OnOpen();
    BuildList();
    StartRoutine(HighlightFirstRow());
}

void RouteChoiceWindow::BuildList() {
    // The old rows, a chosen one among them, go; nothing is chosen until a new row is.
    for (const engine::Ref<RouteListInfoUI>& row : listRoutes)
        if (row) engine::Destroy(row->gameObject());
    listRoutes.clear();
    currentRouteList.Reset();
    // This comes before the early return, so a missing player or inventory also leaves the button
    // disabled. `OnSelectRoute` enables it again.
    if (travelButton) travelButton->SetInteractable(false);
    Player* player = Player::Instance();
    if (!listContainer || !player || !player->Inventory) return;
    player->Inventory->ForEachRouteListDo([this](int32_t, const IslandRouteListData& route) {
        engine::SceneObject* object =
            engine::App::Current().templates().Instantiate(routeListTemplate, &listContainer->transform());
        RouteListInfoUI* row = object ? object->GetComponent<RouteListInfoUI>() : nullptr;
        // The return leaves only the lambda: this route gets no row, and the remaining ones are
        // still tried.
        if (!row) {
            engine::LogError("The route-list row template " + routeListTemplate + " holds no row");
            return;
        }
        row->Init(route, ToggleGroup.get(), [this](RouteListInfoUI& chosen) { OnSelectRoute(chosen); });
        listRoutes.emplace_back(*row);
        // The scroll helper is added by code, so each new row has to be given its scroll area and
        // its own rectangle here.
        auto& centring = object->AddComponent<Torvane::UI::Windows::Selection::CenteredScroll>();
        centring.SetContent(_scrollRect.get());
        centring.SetRect(object->GetComponent<engine::ui::RectTransform>());
    });
}

engine::Routine RouteChoiceWindow::HighlightFirstRow() {
    co_await engine::WaitForNextFrame();
    // An inventory without route pages leaves the list empty, and then nothing is highlighted or
    // focused.
    if (!listRoutes.empty()) ClickSlotAction(0);
}

void RouteChoiceWindow::OnSelectRoute(RouteListInfoUI& row) {
    currentRouteList = row;
    if (travelButton) travelButton->SetInteractable(true);
}

void RouteChoiceWindow::ClickSlotAction(int32_t index) {
    selectedSlot = index;
    for (size_t i = 0; i < listRoutes.size(); ++i) {
        RouteListInfoUI* row = listRoutes[i].get();
        if (!row) continue;
        const bool highlighted = static_cast<int32_t>(i) == index;
        // This changes the look only. The row's toggle is not set here, so a highlighted row is
        // not yet a chosen one.
        row->UpdateViewAnim(highlighted);
        if (!highlighted) continue;
        if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
            events->SetSelectedGameObject(&row->gameObject());
    }
}

void RouteChoiceWindow::Update() {
    if (!CanControlGamepad()) return;
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!input || !input->IsGamepadInput() || !input->Player()) return;
    engine::InputPlayer& player = *input->Player();
    const auto last = static_cast<int32_t>(listRoutes.size()) - 1;
    // Both moves stop at the ends: with 3 rows `last` is 2, so slot 2 stays 2. An empty list makes
    // `last` -1, which the outer `max` turns into 0.
    if (player.GetButtonDown(kNextRowAction)) ClickSlotAction(std::max(0, std::min(selectedSlot + 1, last)));
    if (player.GetButtonDown(kPreviousRowAction)) ClickSlotAction(std::max(selectedSlot - 1, 0));
    if (player.GetButtonDown(kCloseAction)) Button_Close();
    // The action bypasses `travelButton` and its disabled state, so the choice is checked here.
    if (player.GetButtonDown(kTravelAction) && currentRouteList) Button_Travel();
}

void RouteChoiceWindow::Button_Travel() {
    PlayClick();
    IslandManager* islands = IslandManager::Instance();
    if (!currentRouteList || !islands) return;
    // The id -1 is passed when no kayak is set.
    const int32_t kayakId = selectedKayak ? selectedKayak->id : -1;
    islands->TryTravelIsland(currentRouteList->data, true, kayakId);
}

void RouteChoiceWindow::Button_Close() {
    PlayClick();
    CloseWindow();
    if (Torvane::GameManager* game = Torvane::GameManager::Instance())
        game->ChangeState(Torvane::GameState::InGame);
}
