/*
 * Keeps a lock's flag and code in step between the members, the lamps and the saved record. A
 * setter changes the member first, then copies it into the record if one is found. Loading runs
 * the other way, from the record to the members and then to the lamps.
 */
#include "game/devices/doors/LockBaseBuilding.hpp"

#include <algorithm>

#include "game/devices/use/DeviceUse.hpp"

namespace Torvane::Building {

void LockBaseBuilding::SetLocked(bool value) {
    _isLocked = value;
    UpdateView();
    if (SBILock* record = OwnRecord()) record->isLocked = value;
}

void LockBaseBuilding::SetCode(std::string value) {
    _code = std::move(value);
    if (SBILock* record = OwnRecord()) record->code = _code;
}

void LockBaseBuilding::UpdateView() {
    DeviceUse::SetShown(_green, !_isLocked);
    DeviceUse::SetShown(_red, _isLocked);
}

void LockBaseBuilding::OnBuildHammer() {
    _isLocked = false;
    _code.clear();
    PoolingPiece::OnBuildHammer();
    UpdateView();
}

void LockBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    if (const auto* own = dynamic_cast<const SBILock*>(&record)) {
        _isLocked = own->isLocked;
        // A record that carries no code loads as an empty string.
        _code = own->code.value_or(std::string());
    }
    UpdateView();
}

void LockBaseBuilding::FillOwnFields(SBILock& record) {
    record.isLocked = false;
    record.code = std::string();
}

SBILock* LockBaseBuilding::OwnRecord() const {
    std::vector<SBILock>* locks = RecordList(false);
    if (!locks) return nullptr;
    const auto own =
        std::find_if(locks->begin(), locks->end(), [this](const SBILock& lock) { return lock.id == id; });
    // The pointer aims into the vector itself, so it must be used before the list changes size.
    return own == locks->end() ? nullptr : &*own;
}

}  // namespace Torvane::Building
