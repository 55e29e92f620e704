#pragma once

#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/TestApp.hpp"

namespace settings_test {

// The pieces of the fixture, for the current app.
SettingsGameManager& MakeStore();
LocalizationManager& MakeLanguages();
BaseUIManager& MakeInterface();

// A loaded settings store, English and Brazilian Portuguese, the game manager, and an interface with the
// settings window and its popups as the game lays them out, on a 1600 x 900 display.
class SettingsWindowFixture : public testing_support::AppTest {
protected:
    SettingsWindowFixture();

    z_GameSettingsData& record() { return store_.model(); }
    SettingsWindow& window() { return *ui_.SettingsWindow; }
    // Opens the window in the settings state, as the pause window does.
    void Open();
    Torvane::GameState state() const { return game_.gameState(); }
    // Counts the raises of an event until the fixture ends.
    template <class... Args>
    int& Count(engine::Event<Args...>& event) {
        int& count = counts_[countsUsed_++];
        event.Subscribe([&count](Args...) { ++count; }, this);
        return count;
    }

    SettingsGameManager& store_;
    LocalizationManager& languages_;
    Torvane::GameManager& game_;
    BaseUIManager& ui_;

private:
    int counts_[8] = {};
    int countsUsed_ = 0;
};

}  // namespace settings_test
