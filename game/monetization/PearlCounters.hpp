#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

// A text showing one currency balance, redrawn on the balance's change event and on demand; kept as
// it is without the currency store.
class CurrencyCounterUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> counterText;

    void UpdateText();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual int32_t Balance() const = 0;
    virtual engine::Event<int32_t>& Changed() const = 0;
};

class PearlCounterUI : public CurrencyCounterUI {
public:
    // Run by a click on the counter when set.
    std::function<void()> clickAction;

    void SetClickAction(std::function<void()> action) { clickAction = std::move(action); }
    void OnClick() {
        if (clickAction) clickAction();
    }

protected:
    int32_t Balance() const override;
    engine::Event<int32_t>& Changed() const override;
};

class ShellPearlCounterUI : public CurrencyCounterUI {
protected:
    int32_t Balance() const override;
    engine::Event<int32_t>& Changed() const override;
};

class PvPDoubloonCounterUI : public CurrencyCounterUI {
protected:
    int32_t Balance() const override;
    engine::Event<int32_t>& Changed() const override;
};
