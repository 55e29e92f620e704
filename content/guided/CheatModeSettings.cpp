/*
 * Builds the UI for unlocking god mode and loads the data an access code is checked with. An
 * invisible square in the settings window holds the activator, which gets the god-mode row and
 * switch; the code window hands its entry to Button_Ok through a stored input field.
 * ConfigureCheatCode copies the salt and digest from a JSON file into the cheat object.
 */
#include "content/guided/CheatModeSettings.hpp"

#include <fstream>
#include <sstream>
#include <string>

#include "content/ContentFolder.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/serial/Record.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/settings/SettingsOptionSwitcher.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/guided/z_CheatMode.hpp"

namespace content {
namespace {

constexpr float kActivatorSide = 56.0f;

struct CheatCodeFile {
    std::string salt;
    std::string sha256;
};
DRIFTWOOD_FIELDS(CheatCodeFile, salt, sha256)

}  // namespace

engine::Ref<z_CheatModeActivator> AddCheatModeActivator(SettingsWindow& window,
                                                        engine::SceneObject& godmodeRow,
                                                        engine::Ref<SettingsOptionSwitcher> godmodeSwitch) {
    engine::SceneObject& hidden = engine::ui::CreateUiObject("GodmodeActivator", &engine::ui::RectOf(window));
    engine::ui::RectTransform& rect = engine::ui::RectOf(hidden);
    // Anchors and pivot all sit at the top right, so with a zero offset the square stays flush in
    // that corner at any window size and reaches 56 units left and down.
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta({kActivatorSide, kActivatorSide});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    // Alpha 0 keeps the square unseen while the object still carries a graphic for pointer hits.
    hidden.AddComponent<engine::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    z_CheatModeActivator& activator = hidden.AddComponent<z_CheatModeActivator>();
    activator.godmodeSetting = godmodeRow;
    activator.godmodeSwitch = std::move(godmodeSwitch);
    return engine::Ref<z_CheatModeActivator>(activator);
}

engine::Ref<UnlockGodmodeWindow> AddUnlockGodmodeWindow(engine::ui::RectTransform& canvas) {
    UnlockGodmodeWindow& window = AddWindowObject<UnlockGodmodeWindow>(canvas, "UnlockGodmodeWindow");
    Panel(window, "CheatMode/CodeTitle");
    window.inputText = engine::Ref<engine::ui::InputField>(TextEntry(window, "CodeInput", 0, ""));
    // The click handlers hold this Ref and test it first, so a click after the window is gone does
    // nothing.
    engine::Ref<UnlockGodmodeWindow> ref(window);
    TextButton(window, "OkButton", 1, "Common/Ok", [ref] {
        if (ref) ref->Button_Ok();
    });
    TextButton(window, "CloseButton", 2, "Common/Close", [ref] {
        if (ref) ref->CloseWindow();
    });
    return ref;
}

void ConfigureCheatCode(Torvane::UI::Utils::z_CheatMode& cheats) {
    const std::filesystem::path path =
        ContentFolder(engine::App::Current()) / "data" / "guided" / "cheat-code.json";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    CheatCodeFile code;
    std::string error;
    // A file that didn't open stops the test before parsing, so `error` is then empty and the log
    // shows just the path. Returning here leaves both fields of `cheats` as they were.
    if (!file || !engine::DeserializeRecord(text.str(), code, &error)) {
        engine::LogError("Cheat code: cannot read " + path.string() + " " + error);
        return;
    }
    cheats.codeSalt = code.salt;
    cheats.codeSha256 = code.sha256;
}

}  // namespace content
