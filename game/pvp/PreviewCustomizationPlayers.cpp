/*
 * Stages a row of player models and flies a camera past them. ShowPlayers picks and orders the
 * players and starts PlayersSequence, which builds the models one after another, hangs each under
 * a stand point and notes its owner in `roomPlayers` under the same slot number. CameraFlight
 * starts once the models are placed and reads those slots to learn where to stop and whose
 * nameplate to show. The object destroys itself when the game mode is disabled.
 */
#include "game/pvp/PreviewCustomizationPlayers.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/previews/StageModels.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace {

const engine::RoomPlayer* OwnerOf(const Player& player) {
    const auto* view = player.GetComponent<engine::NetworkView>();
    return view ? view->owner() : nullptr;
}

WindowPopup* NameplateWindow() {
    BaseUIManager* ui = BaseUIManager::Instance();
    return ui ? ui->PvPPreviewCustomizationPlayersNameplate.get() : nullptr;
}

}  // namespace

// A template that already carries the component keeps its authored fields; one without it gets a
// default component.
PreviewCustomizationPlayers& PreviewCustomizationPlayers::Create(const std::string& templateName,
                                                                 const engine::Vector3& position,
                                                                 const engine::Vector3& lookDirection) {
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    engine::SceneObject* made = templates.Has(templateName) ? templates.Instantiate(templateName) : nullptr;
    if (!made) made = &engine::SceneObject::Create("PreviewCustomizationPlayers");
    PreviewCustomizationPlayers* preview = made->GetComponent<PreviewCustomizationPlayers>();
    if (!preview) preview = &made->AddComponent<PreviewCustomizationPlayers>();
    made->transform().SetPosition(position);
    // A zero vector has no direction and normalizing it would give NaN, so the object then keeps
    // the rotation it has.
    if (glm::length(lookDirection) > 0.0f)
        made->transform().SetRotation(engine::LookRotation(glm::normalize(lookDirection)));
    return *preview;
}

void PreviewCustomizationPlayers::OnEnable() {
    // Passing `this` as the owner gives OnDisable the key to unsubscribe by; the lambda captures
    // `this` and must not stay subscribed longer.
    PvPGameMode::OnPvPGameModeDisabled().Subscribe([this] { engine::Destroy(gameObject()); }, this);
}

void PreviewCustomizationPlayers::OnDisable() {
    PvPGameMode::OnPvPGameModeDisabled().UnsubscribeOwner(this);
}

void PreviewCustomizationPlayers::ShowPlayers(std::vector<Player*> players) {
    std::vector<engine::Ref<Player>> networked;
    // The sort below reads the owner's actor number, so a player without an owner is dropped here.
    // Refs replace the raw pointers because the sequence spans many frames, in which a player can
    // go away.
    for (Player* player : players)
        if (player && OwnerOf(*player)) networked.emplace_back(*player);
    std::stable_sort(networked.begin(), networked.end(), [](const auto& a, const auto& b) {
        return OwnerOf(*a)->actorNumber < OwnerOf(*b)->actorNumber;
    });
    StartRoutine(PlayersSequence(std::move(networked)));
}

engine::Routine PreviewCustomizationPlayers::PlayersSequence(std::vector<engine::Ref<Player>> players) {
    if (WindowPopup* window = NameplateWindow()) window->OpenWindow();
    const PvPGameMode* match = PvPGameMode::Instance();
    const bool teamMode = match && IsTeamMode(match->PvPMode);
    stage_plan::StandSlots slots;
    for (const engine::Ref<Player>& player : players) {
        if (!player || Points.empty()) continue;
        const engine::RoomPlayer owner = *OwnerOf(*player);
        // The map and the build share this holder, entered before the build is awaited. If it is
        // still empty afterwards, the player gets no place in the row.
        const auto made = std::make_shared<engine::Ref<CustomizationPlayer>>();
        players2preview[player.get()] = made;
        co_await StartRoutine(
            stage_models::BuildModel(player, SexPlayers, engine::Ref<engine::Transform>(transform()), made));
        const bool onTeam1 = match && match->GetTeamId(owner) == 1;
        const std::optional<size_t> slot = slots.Next(teamMode, onTeam1, Points.size());
        if (!*made || !slot || !Points[*slot]) continue;
        engine::Transform& model = (*made)->transform();
        model.SetParent(Points[*slot].get());
        model.SetLocalPosition(engine::Vector3(0.0f));
        model.SetLocalRotation(engine::kIdentityRotation);
        // The slot number ties the stand point to the camera point of the same index, so the
        // flight finds the right nameplate.
        roomPlayers[*slot] = owner;
    }
    co_await StartRoutine(CameraFlight());
    if (WindowPopup* window = NameplateWindow()) window->CloseWindow();
    // Set last, so ShownEveryPlayer turns true only after the flight has ended and the window was
    // closed.
    shown_ = true;
}

// Looks up only what isn't held yet. Without a window both refs stay empty and the flight runs
// without nameplates.
void PreviewCustomizationPlayers::FindNameplate() {
    WindowPopup* window = NameplateWindow();
    if (!window) return;
    if (!nameplate_)
        if (auto* plate = window->GetComponentInChildren<PvPPlayerNameplate>(true))
            nameplate_ = engine::Ref<PvPPlayerNameplate>(*plate);
    if (!nameplateGroup_)
        if (auto* group = window->GetComponentInChildren<engine::ui::CanvasGroup>(true))
            nameplateGroup_ = engine::Ref<engine::ui::CanvasGroup>(*group);
}

engine::Routine PreviewCustomizationPlayers::CameraFlight() {
    FindNameplate();
    if (CameraContainer) CameraContainer->gameObject().SetActive(true);
    co_await engine::WaitForSeconds(1.0f);
    std::array<bool, stage_plan::kSlots> occupied{};
    // Occupancy is read before the flight, because each leg empties its entry in `roomPlayers`.
    for (size_t i = 0; i < stage_plan::kSlots; ++i) occupied[i] = roomPlayers[i].has_value();
    const size_t stops = stage_plan::FlightStops(occupied, CamPoints.size());
    // The floor keeps a zero or negative speed from looping forever and from dividing by zero in
    // the fade time; a leg then takes at most about 100 seconds.
    const float speed = std::max(CameraMoveSpeed, 0.01f);
    engine::Quaternion cameraFrom = engine::Euler(0.0f, CameraFlyingAngle, 0.0f);
    for (size_t i = 0; i < stops && CameraContainer; ++i) {
        const std::optional<engine::RoomPlayer> player = std::exchange(roomPlayers[i], std::nullopt);
        const engine::Vector3 startPosition = CameraContainer->position();
        const float startYaw = CameraContainer->eulerAngles().y;
        const engine::Vector3 targetPosition = CamPoints[i] ? CamPoints[i]->position() : startPosition;
        // The yaw is blended as a plain number, and a plain blend from 350 to 10 degrees would
        // sweep back through 340.
        const float targetYaw =
            stage_plan::ShorterYaw(startYaw, CamPoints[i] ? CamPoints[i]->eulerAngles().y : startYaw);
        // The swing alternates: with an angle of 10, the first leg turns the camera from 10 to -10
        // degrees and the second from -10 to 10.
        const engine::Quaternion cameraTo =
            engine::Euler(0.0f, i % 2 == 1 ? CameraFlyingAngle : -CameraFlyingAngle, 0.0f);
        float t = 0.0f;
        float r = 0.0f;
        bool nameplateDue = true;
        while (t <= 1.0f && CameraContainer) {
            const float step = engine::App::Current().time().deltaTime() * speed;
            t += step;
            // The swing runs at double pace over the second half of a leg, so it ends with the
            // move. The first leg starts it at once and is done by the middle.
            if (t > 0.5f || i == 0) r += step * 2.0f;
            const float at = std::clamp(t, 0.0f, 1.0f);
            CameraContainer->SetPositionAndRotation(
                startPosition + (targetPosition - startPosition) * at,
                engine::Euler(0.0f, startYaw + (targetYaw - startYaw) * at, 0.0f));
            if (Camera)
                Camera->SetLocalRotation(engine::Slerp(cameraFrom, cameraTo, std::clamp(r, 0.0f, 1.0f)));
            if (t > NamePlateShowTimeOffset && nameplateDue && nameplate_ && nameplateGroup_ && player) {
                nameplateDue = false;
                nameplate_->Init(player->userId);
                nameplatesShown.push_back(player->userId);
                // Fading in and out takes one leg's time in total. At speed 1 and an offset of
                // 0.5, it starts half a second into a leg and ends half a second into the next, as
                // the next nameplate falls due.
                StartRoutine(FadeNameplate(0.5f / speed));
            }
            co_await engine::WaitForNextFrame();
        }
        cameraFrom = cameraTo;
    }
    co_await engine::WaitForSeconds(1.0f);
    if (CameraContainer) CameraContainer->gameObject().SetActive(false);
}

engine::Routine PreviewCustomizationPlayers::FadeNameplate(float seconds) {
    for (const float to : {1.0f, 0.0f}) {
        // The first pass goes from 0 to 1, the second from 1 to 0. Time is added before the alpha
        // is set, so the last step of a pass lands on its end value.
        const float from = 1.0f - to;
        for (float time = 0.0f; time < seconds && nameplateGroup_;) {
            time += engine::App::Current().time().deltaTime();
            nameplateGroup_->SetAlpha(from + (to - from) * std::min(time / seconds, 1.0f));
            co_await engine::WaitForNextFrame();
        }
    }
}
