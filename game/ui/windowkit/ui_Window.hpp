#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"

// Base of the windows that the window manager creates from templates. Each use is a fresh copy of
// a template under the manager's canvas, shown by activating it and destroyed when it closes.
class ui_Window : public engine::Behaviour {
public:
    // Buttons of the layout that close the window.
    std::vector<engine::Ref<engine::ui::Button>> closeButtons;
    // The object template the window's layout is built from; copies are built from it anew.
    std::string templateName;

    virtual void Close();
    void HideAndDestroy();
    // A new copy with this window as its template, shown at once.
    void CreateSameWindowAndShow();

protected:
    // Binds the close buttons to Close; overrides call it first.
    void Awake() override;
};
