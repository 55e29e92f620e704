#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/App.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/serial/Record.hpp"
#include "game/utils/editor/z_PlayModeStateChangeNotifier.hpp"
#include "game/utils/files/z_FileSystemType.hpp"
#include "game/utils/savable/i_SavableVar.hpp"
#include "game/utils/savable/z_SavableVarManager.hpp"

// A data asset holding one value that components share. Each run of the game starts from
// `startValue` at the first read or write while playing; outside play a read gives `startValue`.
// A savable variable keeps its value in the savable-variables file of `fileSystemType`.
template <class T>
class z_BaseVar : public engine::Object, public i_SavableVar {
public:
    T startValue{};
    T runtimeValue{};
    bool initialized = false;
    bool savable = false;
    z_FileSystemType fileSystemType = z_FileSystemType::Device;
    bool saveToDiskAfterEveryChange = false;
    bool savableRegistered = false;
    bool valueWasChanged = false;
    engine::Event<> onChanged;
    engine::Event<const T&> onChanged1;
    engine::Event<const T&, const T&> onChanged2;

    // Being made or loaded is the asset's enabling.
    explicit z_BaseVar(std::string name = {}, T start = T{})
        : engine::Object(std::move(name)), startValue(start) {
        OnEnable();
    }

    void OnEnable() {
        initialized = false;
        z_PlayModeStateChangeNotifier::onExitingEditMode().Subscribe(
            [self = engine::Ref<z_BaseVar>(this)] {
                if (self) self->Reset();
            },
            this);
    }
    void Reset() { initialized = false; }

    const T& Value() {
        if (!IsPlaying()) return startValue;
        BringUpToDate();
        return runtimeValue;
    }
    // A first write always notifies; a later one only when the value changes. A change of a
    // savable variable may ask for the files to be written in the next frame.
    void SetValue(T value) {
        const bool first = !initialized;
        BringUpToDate();
        if (!first && SameValue(runtimeValue, value)) return;
        const bool changes = !SameValue(runtimeValue, value);
        T prev = std::exchange(runtimeValue, std::move(value));
        if (changes) {
            valueWasChanged = true;
            if (savable)
                if (z_SavableVarManager* manager = z_SavableVarManager::Instance())
                    manager->requestSaveInNextUpdate |= saveToDiskAfterEveryChange;
        }
        Notify(prev, runtimeValue);
    }

    // Announces the current value as both previous and new.
    void Notify() {
        const T current = Value();
        Notify(current, current);
    }
    // A failing subscriber stops the later ones and reaches the caller.
    void Notify(const T& prevValue, const T& newValue) {
        if (!onChanged.Empty()) onChanged.Raise();
        if (!onChanged1.Empty()) onChanged1.Raise(newValue);
        if (!onChanged2.Empty()) onChanged2.Raise(prevValue, newValue);
    }

    bool IsDefaultValue() const { return !valueWasChanged; }

    const std::string& GetSerializeKey() const override { return name(); }
    engine::Json GetValue() const override { return engine::ToJson(initialized ? runtimeValue : startValue); }
    void SetLoadedValue(const engine::Json& value) override {
        T loaded{};
        std::string problems;
        if (!engine::DeserializeRecord(engine::WriteJson(value), loaded, &problems))
            throw std::runtime_error("the value " + engine::WriteJson(value) + " is of another type. " +
                                     problems);
        valueWasChanged = true;
        runtimeValue = std::move(loaded);
    }
    std::type_index GetVarType() const override { return typeid(T); }

private:
    static bool IsPlaying() { return engine::App::Current().application().isPlaying; }
    // NaN equals NaN here, so writing it again changes nothing.
    static bool SameValue(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }
    void BringUpToDate() {
        if (!initialized) {
            initialized = true;
            runtimeValue = startValue;
        }
        if (savable && !savableRegistered) {
            savableRegistered = true;
            if (z_SavableVarManager* manager = z_SavableVarManager::Instance())
                manager->Register(fileSystemType, *this);
        }
    }
};
