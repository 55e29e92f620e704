#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/input/KeyCode.hpp"

// Opens the problem-report page from its object's button or a key; with the left Shift key held
// the key shows the app's log file in the system file browser instead. Only http and https
// addresses are opened.
class z_BugReportHelper : public engine::Behaviour {
public:
    void OpenLogFolder();
    void OpenReportPage();

    std::string url;
    engine::KeyCode keyCode = engine::KeyCode::None;

protected:
    void Awake() override;
    void Update() override;
};
