#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class SkinItemUI;

// Shows one customization cell as item 0, whose clicks do nothing.
class TestPlatform : public engine::Behaviour {
public:
    engine::Ref<SkinItemUI> skinItem;

protected:
    void Awake() override;
};
