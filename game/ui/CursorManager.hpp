#pragma once

#include "game/utils/singletons/SimpleSingleton.hpp"

// Locks and hides, or frees and shows, the mouse cursor.
class CursorManager : public Kestrix::Utils::SimpleSingleton<CursorManager> {
public:
    void SetCursorLock(bool value);
    bool IsCursorLock() const { return _cursorLocked; }
    // Whether a window freed the cursor and has not restored it yet.
    bool IsCursorFreed() const { return freed_; }
    // Back to the state from before the cursor was last freed.
    void RestoreCursorState();

private:
    void Apply(bool locked);

    bool _cursorLocked = true;
    bool lockedBeforeFree_ = false;
    bool freed_ = false;
};
