#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine::ui {

class Text;

// Shows the localized text of a key, with "{N}" replaced by the arguments, in a text: the one set,
// else the one on its object. It refreshes when enabled, when the key or the arguments change and
// whenever the language changes.
class LocalizedText : public Behaviour {
public:
    const std::string& key() const { return key_; }
    void SetKey(std::string key);
    const std::vector<std::string>& arguments() const { return arguments_; }
    void SetArguments(std::vector<std::string> arguments);
    Text* target() const;
    void SetTarget(Text* text);

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string key_;
    std::vector<std::string> arguments_;
    Ref<Text> target_;
};

}  // namespace engine::ui
