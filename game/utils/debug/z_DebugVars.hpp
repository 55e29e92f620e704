#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "game/utils/extensions/TextForm.hpp"

// An on-screen panel of named values that any code posts to. Values are listed in the order they
// first appeared, coloured by how recently they appeared or changed; a non-persistent value that
// has not changed for a while is hidden. The panel keeps the text it shows (`label`); it redraws
// in the frame after a post.
class z_DebugVars : public engine::Behaviour {
public:
    struct Variable {
        Variable(std::optional<std::string> value, bool persistant);
        // Stores a different text and stamps the change; an equal text changes nothing.
        void SetValue(std::optional<std::string> newValue);

        float changedTime = 0.0f;
        float createdTime = 0.0f;
        bool persistant = false;
        std::optional<std::string> value;
    };

    // The most recently created panel; may be null.
    static z_DebugVars* Instance();

    // A missing value (an empty reference) is listed without text.
    void Add(std::string_view varName, std::optional<std::string> varValue, bool persistant = false);
    void Add(std::string_view varName, const char* varValue, bool persistant = false) {
        Add(varName, varValue ? std::optional<std::string>(varValue) : std::nullopt, persistant);
    }
    // Three decimals.
    void Add(std::string_view varName, float varValue, bool persistant = false);
    // "(x, y)" and "(x, y, z)" with three decimals each.
    void Add(std::string_view varName, const engine::Vector2& varValue, bool persistant = false);
    void Add(std::string_view varName, const engine::Vector3& varValue, bool persistant = false);
    // Any other value by its text form; an empty reference stays empty.
    template <class T>
    requires(!std::is_convertible_v<const T&, std::optional<std::string>>) void Add(std::string_view varName,
                                                                                    const T& varValue,
                                                                                    bool persistant = false) {
        Add(varName,
            text_form::IsEmptyReference(varValue) ? std::nullopt
                                                  : std::optional<std::string>(text_form::Of(varValue)),
            persistant);
    }

    // The panel's lines as last drawn, with rich-text colour tags.
    const std::string& label() const { return label_; }
    const std::vector<std::pair<std::string, Variable>>& items() const { return items_; }
    bool dirty() const { return dirty_; }

    float changedTimeout = 0.8f;
    std::string colorDefault = "black";
    std::string colorChanged = "blue";
    std::string colorCreated = "green";
    std::string colorNoChanges = "grey";
    float createdTimeout = 2.0f;
    float hideTimeout = 20.0f;
    float noChangesTimeout = 10.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    void Draw();
    const std::string& ColorOf(const Variable& variable, float now) const;

    bool dirty_ = true;
    std::vector<std::pair<std::string, Variable>> items_;
    std::string label_;
};
