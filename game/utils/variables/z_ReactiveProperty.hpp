#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Event.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/utils/extensions/TextForm.hpp"

// An observable value: the first assignment always notifies, later ones only when the value
// changes. Only the value is saved, so the first assignment after a load notifies again.
template <class T>
class z_ReactiveProperty {
public:
    z_ReactiveProperty() = default;
    explicit z_ReactiveProperty(T initValue) : _value(std::move(initValue)) {}
    virtual ~z_ReactiveProperty() = default;
    // Copies and assignments carry the value alone, as a restore does: the target keeps its own
    // subscribers and waits for a first assignment again.
    z_ReactiveProperty(const z_ReactiveProperty& other) : _value(other._value) {}
    z_ReactiveProperty& operator=(const z_ReactiveProperty& other) {
        _value = other._value;
        initialized_ = false;
        return *this;
    }

    virtual const T& Value() const { return _value; }
    // Callbacks run inside the assignment and see the new value stored; a callback that throws
    // stops the notification and reaches the assigning code.
    virtual void SetValue(T value) {
        if (initialized_ && value == _value) return;
        _value = std::move(value);
        initialized_ = true;
        Notify();
    }

    // Called with the new value; subscribing does not call it.
    engine::Event<const T&>& onChanged1() { return onChanged1_; }

    virtual std::string ToString() const { return text_form::Of(_value); }
    // False only for a reference that refers to nothing.
    bool HasValue() const { return !text_form::IsEmptyReference(_value); }

protected:
    void Notify() {
        if (onChanged1_.Empty()) return;
        const T current = _value;  // one value for the whole list, even if a callback assigns
        onChanged1_.Raise(current);
    }

    T _value{};

private:
    friend constexpr auto DriftwoodFields(const z_ReactiveProperty*) {
        return std::tuple{engine::RecordField{"_value", &z_ReactiveProperty::_value}};
    }

    bool initialized_ = false;
    engine::Event<const T&> onChanged1_;
};
