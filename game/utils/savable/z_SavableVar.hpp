#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/serial/Record.hpp"
#include "game/utils/files/z_FileSystemType.hpp"
#include "game/utils/savable/i_SavableVar.hpp"
#include "game/utils/savable/z_SavableVarKey.hpp"
#include "game/utils/savable/z_SavableVarManager.hpp"
#include "game/utils/singletons/TypeName.hpp"

// One typed value kept in the savable-variables file of its file-system type under the key
// "<declaring class>.<key>": the declaring source file name without folders and extension for a
// literal key written at the declaration, or the class named by `declaredBy<Class>`. It registers,
// and takes a stored value, on its first read or write; a write notifies only when the value
// changes, and saves nothing by itself.
template <class T>
class z_SavableVar final : public i_SavableVar {
public:
    z_SavableVar(z_FileSystemType fileSystemType, T defaultValue, z_SavableVarSourceKey key)
        : z_SavableVar(fileSystemType, std::move(defaultValue),
                       SerializeKey{SerializeKeyFor(key.file, key.key)}) {}
    template <class Declaring>
    z_SavableVar(z_FileSystemType fileSystemType, T defaultValue, DeclaredBy<Declaring>, std::string_view key)
        : z_SavableVar(fileSystemType, std::move(defaultValue),
                       SerializeKey{type_name::Short<Declaring>() + "." + std::string(key)}) {}
    z_SavableVar(const z_SavableVar&) = delete;
    z_SavableVar& operator=(const z_SavableVar&) = delete;
    // Hands the value back to its file, which keeps writing it.
    ~z_SavableVar() override {
        if (manager_) manager_->Unregister(fileSystemType, *this);
    }

    // The file name of `path` (cut at "/" only) without its extension, a dot, and `key`.
    static std::string SerializeKeyFor(std::string_view path, std::string_view key) {
        std::string_view name = path.substr(path.rfind('/') + 1);
        name = name.substr(0, name.rfind('.'));
        return std::string(name) + "." + std::string(key);
    }

    const T& Value() {
        RegisterOnFirstUse();
        return _value;
    }
    void SetValue(T value) {
        RegisterOnFirstUse();
        if (value == _value) return;
        T previous = std::exchange(_value, std::move(value));
        Notify(previous);
    }
    void Notify(const T& prevValue) {
        onChanged.Raise();
        onChanged1.Raise(_value);
        onChanged2.Raise(prevValue, _value);
    }
    // Writes the file of this variable's type now.
    void Save() {
        if (z_SavableVarManager* manager = z_SavableVarManager::Instance()) manager->Save(fileSystemType);
    }
    bool registered() const { return registered_; }

    const std::string& GetSerializeKey() const override { return key; }
    engine::Json GetValue() const override { return engine::ToJson(_value); }
    void SetLoadedValue(const engine::Json& value) override {
        T loaded{};
        std::string problems;
        if (!engine::DeserializeRecord(engine::WriteJson(value), loaded, &problems))
            throw std::runtime_error("the value " + engine::WriteJson(value) + " is of another type. " +
                                     problems);
        _value = std::move(loaded);
    }
    std::type_index GetVarType() const override { return typeid(T); }

    engine::Event<> onChanged;
    engine::Event<const T&> onChanged1;
    engine::Event<const T&, const T&> onChanged2;

private:
    struct SerializeKey {
        std::string text;
    };
    z_SavableVar(z_FileSystemType fileSystemType, T defaultValue, SerializeKey serializeKey)
        : _value(std::move(defaultValue)),
          key(std::move(serializeKey.text)),
          fileSystemType(fileSystemType) {}

    void RegisterOnFirstUse() {
        if (registered_) return;
        registered_ = true;
        z_SavableVarManager* manager = z_SavableVarManager::Instance();
        if (manager == nullptr) return;
        manager_ = manager;
        manager->Register(fileSystemType, *this);
    }

    T _value;
    std::string key;
    bool registered_ = false;
    z_FileSystemType fileSystemType;
    engine::Ref<z_SavableVarManager> manager_;
};
