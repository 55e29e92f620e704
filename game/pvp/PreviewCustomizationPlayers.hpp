#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"

// The line-up of every player shown before a match starts. The players' models come with the
// finish sequence; until then the line-up has shown everyone at once.
class PreviewCustomizationPlayers : public engine::Behaviour {
public:
    // Made from the template when the app has it, else on a new object; placed and turned to look
    // along `lookDirection`.
    static PreviewCustomizationPlayers& Create(const std::string& templateName,
                                               const engine::Vector3& position,
                                               const engine::Vector3& lookDirection);
    bool ShownEveryPlayer() const { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
