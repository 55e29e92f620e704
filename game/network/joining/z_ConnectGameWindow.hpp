#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

// Joining a game by its id: a typed or pasted id, or a pasted invite link, is checked, the lobby
// moves to the id's region and looks for the room there for up to 15 seconds.
class z_ConnectGameWindow : public WindowPopup {
public:
    static constexpr float kSearchStep = 0.5f;
    static constexpr float kSearchSeconds = 15.0f;

    engine::Ref<engine::ui::InputField> idInput;
    engine::Ref<engine::ui::Button> connectButton;
    engine::Ref<engine::ui::Text> statusText;
    engine::Color validColor{0.2f, 0.8f, 0.3f, 1.0f};
    engine::Color notValidColor{0.9f, 0.25f, 0.2f, 1.0f};
    // The parsed id.
    std::string roomName;
    std::string roomRegion;

    void Button_Connect();
    // The clipboard's text into the id field, then checked as an edit.
    void Button_Paste();
    void Button_Close();
    void CancelPressed() { Button_Close(); }
    void OnEditIDEnd(const std::string& text);
    void UpdateStatus();

    // The texts of the window's keys in the current language.
    static std::string GameNotFoundText();
    static std::string GameFoundText();
    static std::string StatusValidText();
    static std::string StatusNotValidText();

protected:
    // Binds the id field, which the layout sets after the window is made.
    void Start() override;
    void OnOpen() override;

private:
    engine::Routine RoomSearchCor(std::string status);
    void SetStatus(const std::string& text, const engine::Color& color);

    engine::RoutineHandle search_;
};
