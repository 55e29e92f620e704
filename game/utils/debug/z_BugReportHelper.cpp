/*
 * Links a button click and a key press to opening the report page or the log location. Awake
 * subscribes to the button and Update polls the key; both reach the page through OpenReportPage,
 * so the address check applies to either.
 */
#include "game/utils/debug/z_BugReportHelper.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/http/Url.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "game/utils/extensions/z_Utils.hpp"

void z_BugReportHelper::OpenLogFolder() {
    z_Utils::OpenExplorer(z_Utils::GetLogPath());
}

void z_BugReportHelper::OpenReportPage() {
    std::string error;
    // Checked at every call, so a `url` changed at run time is covered too; the reason for a
    // refusal goes into the warning.
    if (!engine::http::ParseUrl(url, &error)) {
        engine::LogWarning(
            "z_BugReportHelper: the report address is not an http or https address (" + error + ")", this);
        return;
    }
    if (!engine::App::Current().application().OpenURL(url))
        engine::LogWarning("z_BugReportHelper: no browser to open the report page", this);
}

void z_BugReportHelper::Awake() {
    // The button is optional: without one, the key alone opens the page.
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick().Subscribe(
            [self = engine::Ref<z_BugReportHelper>(this)] {
                // The Ref reads as empty once this component is destroyed, so a later click does
                // nothing.
                if (self) self->OpenReportPage();
            },
            this);
}

void z_BugReportHelper::Update() {
    // True only in the frame the key goes down, so holding it opens one page.
    if (!engine::Input::GetKeyDown(keyCode)) return;
    if (engine::Input::GetKey(engine::KeyCode::LeftShift))
        OpenLogFolder();
    else
        OpenReportPage();
}
