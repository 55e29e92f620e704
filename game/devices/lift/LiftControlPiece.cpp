/*
 * Binds a button or display piece to a lift, by distance when its record is filled and by saved id
 * after a load. Load only stores the id and leaves the binding to a routine that waits for the end
 * of the frame. While enabled, the piece also reacts to the shared Build and Remove events, and
 * subclasses add their own response through OnLiftsChanged and OnBound.
 */
#include "game/devices/lift/LiftControlPiece.hpp"

#include "engine/core/Transform.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace Torvane::Building {

template <Enums::BuildItemId T, class Record, auto List>
void LiftControlPiece<T, Record, List>::FindNearestLift() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    liftControl = save ? save->GetNearestBaseLift(this->transform().position()) : nullptr;
    idLift = liftControl ? liftControl->id : -1;
}

template <Enums::BuildItemId T, class Record, auto List>
void LiftControlPiece<T, Record, List>::FillOwnFields(Record& record) {
    // The search comes first because it sets idLift, which the next line saves.
    FindNearestLift();
    record.liftIdControl = idLift;
}

template <Enums::BuildItemId T, class Record, auto List>
void LiftControlPiece<T, Record, List>::Load(const SavingBuildableItem& record) {
    PoolingPiece<T, Record, List>::Load(record);
    const auto* own = dynamic_cast<const Record*>(&record);
    idLift = own ? own->liftIdControl : -1;
    // The piece may still hold a lift from earlier use, so the reference stays empty until the
    // routine binds it.
    liftControl = nullptr;
    this->StartRoutine(BindAfterLoad());
}

template <Enums::BuildItemId T, class Record, auto List>
engine::Routine LiftControlPiece<T, Record, List>::BindAfterLoad() {
    // The lifts of the same load are built by the end of the frame.
    co_await engine::WaitForEndOfFrame();
    const SaveLoadManager* save = SaveLoadManager::Instance();
    liftControl = save ? save->GetLiftById(idLift) : nullptr;
    // The search also replaces idLift, so the id of a lift that is gone does not linger; with no
    // lift at all it becomes -1.
    if (!liftControl) FindNearestLift();
    OnBound();
}

template <Enums::BuildItemId T, class Record, auto List>
void LiftControlPiece<T, Record, List>::OnEnable() {
    PoolingPiece<T, Record, List>::OnEnable();
    // OnLiftsChanged is virtual, so the call reaches a subclass's override, such as the display's
    // redraw.
    LiftBaseBuilding::Build().Subscribe(this, &LiftControlPiece::OnLiftsChanged);
    LiftBaseBuilding::Remove().Subscribe(this, &LiftControlPiece::OnLiftsChanged);
}

template <Enums::BuildItemId T, class Record, auto List>
void LiftControlPiece<T, Record, List>::OnDisable() {
    LiftBaseBuilding::Build().Unsubscribe(this, &LiftControlPiece::OnLiftsChanged);
    LiftBaseBuilding::Remove().Unsubscribe(this, &LiftControlPiece::OnLiftsChanged);
    PoolingPiece<T, Record, List>::OnDisable();
}

// The template bodies are in this source file, so another kind of control piece needs its own
// instantiation here and a matching extern declaration in the header.
template class LiftControlPiece<Enums::BuildItemId::LiftButton, SBILiftButton, &SavingDataLists::liftButtons>;
template class LiftControlPiece<Enums::BuildItemId::LiftDisplay, SBILiftDisplay,
                                &SavingDataLists::liftDisplays>;

}  // namespace Torvane::Building
