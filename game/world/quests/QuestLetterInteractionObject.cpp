/*
 * Runs a quest letter from its random look to the end of its reading. Waking loads the localized
 * text, picks one of two meshes and adds a compass marker. A local player's interaction switches
 * the game to the dialog state and opens the window, whose close callback starts the routine that
 * raises the closing event and returns the game to play. The read flag limits the pickup notice to
 * the first reading.
 */
#include "game/world/quests/QuestLetterInteractionObject.hpp"

#include "engine/core/App.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/world/CompasWorldObject.hpp"
#include "game/world/IslandPickableUIListener.hpp"

namespace {

constexpr int kLetterTypes = 2;

void SetState(Torvane::GameState state) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->ChangeState(state);
}

}  // namespace

void QuestLetterInteractionObject::Awake() {
    InteractionObject::Awake();
    _isReaded = false;
    UpdateText();
    // The callback captures a raw `this`, so the subscription names an owner by which OnDestroy
    // can end it; left in place, it would call into a destroyed letter.
    engine::Localization::Current().languageChanged().Subscribe(
        [this](engine::Localization&) { UpdateText(); }, this);
    // The look need not agree between peers.
    currentLetterType = static_cast<LetterType>(engine::SharedRandom().Range(0, kLetterTypes));
    // Has to follow the draw above, because the mesh is chosen from currentLetterType.
    ShowLook();
    AddCompasTarget();
}

void QuestLetterInteractionObject::OnDestroy() {
    engine::Localization::Current().languageChanged().UnsubscribeOwner(this);
    InteractionObject::OnDestroy();
}

void QuestLetterInteractionObject::UpdateText() {
    fullTextDescription = engine::Localization::Current().GetText(letterLocalizedKey);
}

void QuestLetterInteractionObject::ShowLook() {
    if (!MeshFilter) return;
    MeshFilter->SetSharedMesh(currentLetterType == LetterType::Letter2 ? meshType2 : meshType1);
}

void QuestLetterInteractionObject::Interact(Player& instigator, bool forceAction) {
    // A remote reader opens no window here, but listeners of the closing event are still told.
    if (!instigator.IsLocal()) {
        onCloseLetterEvent.Raise();
        return;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    DeviceUse::MarkActionFrame(instigator);
    DeviceUse::HideButton(instigator);
    SetState(Torvane::GameState::DialogWindow);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->LetterWindow) {
        // The letter may be gone by the time the window closes, so the callback tests this
        // reference before it starts the routine.
        engine::Ref<QuestLetterInteractionObject> self(*this);
        ui->LetterWindow->OpenWindow(fullTextDescription, currentLetterType, false, {}, [self] {
            if (self) self->StartRoutine(self->CloseLetterCor());
        });
    }
    if (!_isReaded) {
        _isReaded = true;
        if (IslandPickableUIListener* listener = IslandPickableUIListener::Instance())
            listener->OnPickup(Torvane::ItemType::Letter, 1);
    }
    RemoveMarkerCompas();
}

engine::Routine QuestLetterInteractionObject::CloseLetterCor() {
    onCloseLetterEvent.Raise();
    co_await engine::WaitForNextFrame();
    SetState(Torvane::GameState::InGame);
}

void QuestLetterInteractionObject::AddCompasTarget() {
    auto* marker = GetComponent<CompasWorldObject>();
    if (!marker) marker = &gameObject().AddComponent<CompasWorldObject>();
    marker->followTransform = engine::Ref<engine::Transform>(transform());
    marker->markerType = CompasMarkerType::Letter;
}

void QuestLetterInteractionObject::RemoveMarkerCompas() {
    if (auto* marker = GetComponent<CompasWorldObject>()) engine::Destroy(*marker);
}
