#pragma once

#include "engine/core/Component.hpp"
#include "game/pvp/party/PvPPreviewPayload.hpp"

// One party slot's character in the PvP lobby: the look it shows, kept for the profile view to copy.
class PreviewCustomizationPlayer : public engine::Behaviour {
public:
    void Init(const PvPPreview& look) {
        look_ = look;
        shown_ = true;
    }
    void Clear() { shown_ = false; }
    bool IsShown() const { return shown_; }
    const PvPPreview& GetData() const { return look_; }

private:
    PvPPreview look_;
    bool shown_ = false;
};
