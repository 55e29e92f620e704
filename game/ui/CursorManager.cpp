/*
 * Saves the lock state when the cursor is first freed and puts it back on request.
 */
#include "game/ui/CursorManager.hpp"

#include "engine/input/Input.hpp"

void CursorManager::SetCursorLock(bool value) {
    // Freeing twice keeps the first saved state: locked, free, free, restore ends locked.
    if (!value && !freed_) {
        freed_ = true;
        lockedBeforeFree_ = _cursorLocked;
    }
    Apply(value);
}

void CursorManager::RestoreCursorState() {
    if (!freed_) return;
    freed_ = false;
    Apply(lockedBeforeFree_);
}

void CursorManager::Apply(bool locked) {
    _cursorLocked = locked;
    engine::Input::SetCursorLockState(locked ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
    engine::Input::SetCursorVisible(!locked);
}
