#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// The code lock hung on a chest or a door: a locked flag and a code, a red lamp while locked and a
// green one while open. Every change is written into the lock's record as well.
class LockBaseBuilding : public PoolingPiece<Enums::BuildItemId::Lock, SBILock, &SavingDataLists::locks> {
public:
    engine::Ref<engine::SceneObject> _green;
    engine::Ref<engine::SceneObject> _red;

    bool IsLocked() const { return _isLocked; }
    const std::string& GetCode() const { return _code; }
    void SetLocked(bool value);
    void SetCode(std::string value);
    // The green lamp exactly while open, the red one exactly while locked.
    void UpdateView();

    // A new lock is open and has no code.
    void OnBuildHammer() override;
    void Load(const SavingBuildableItem& record) override;

protected:
    void FillOwnFields(SBILock& record) override;

private:
    // The first record of the world's locks with the lock's id, none when absent.
    SBILock* OwnRecord() const;

    bool _isLocked = false;
    std::string _code;
};

}  // namespace Torvane::Building
