#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"

class TextInputWindow;

// The shown body's name: its label, renaming in the text-input window with a random-name button there,
// and a random name at once.
class PlayerNameChangeUI : public engine::Behaviour {
public:
    static constexpr int kMaxNameLength = 32;

    engine::Ref<TextInputWindow> PlayerRenameWindow;
    engine::Ref<engine::ui::Text> currentPlayerNameView;
    engine::Ref<engine::ui::Selectable> defaultSelectable;
    engine::Ref<engine::ui::Button> _generateButtonNameRenameForm;

    void Init(const std::string& text);
    void Button_OpenChangeWindow();
    void Button_GenerateName();
    void Rename(const std::string& text);
    void CancelRename();
    // The label shows it as plain text; the current model takes it, cut to 32 characters, unless empty.
    void SetNewName(const std::string& text);

    // A random name for the current model's body; empty without a model.
    static std::string RandomName();
    // The text cut to at most `count` characters (code points of UTF-8).
    static std::string FirstCharacters(const std::string& text, size_t count);
};
