#pragma once

#include <utility>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/ui/windowkit/ui_Window.hpp"

// A window that is shown and awaited for a value. Its controls call SetResult; Close gives the
// default value. Only the pending wait hides and destroys the window.
template <class T>
class ui_WindowWithResult : public ui_Window {
public:
    bool hasResult = false;
    T result{};

    // Clears any earlier result, shows the window, checks once a frame in the update phase until a
    // result is set, destroys the window and completes with the result. A window destroyed by
    // someone else meanwhile completes the wait with the default value.
    engine::Task<T> ShowAndWaitResult() {
        hasResult = false;
        result = T{};
        gameObject().SetActive(true);
        const engine::Ref<ui_WindowWithResult> self(*this);
        engine::Wait answered = engine::WaitUntil([self] { return !self || self->hasResult; });
        co_await answered;
        if (!self) co_return T{};
        T value = std::move(self->result);
        self->HideAndDestroy();
        co_return value;
    }

    void SetResult(T value) {
        result = std::move(value);
        hasResult = true;
    }

    void Close() override {
        result = T{};
        hasResult = true;
    }
};
