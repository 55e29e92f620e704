#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/serial/Record.hpp"
#include "game/utils/singletons/TypeName.hpp"

// The record types that the file manager's files may name, per base type: the allow-list that a
// "$type" member is checked against. Filled per app by explicit registration.
template <class Base>
class z_FileRecordTypes {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<engine::Json(const Base&)> write;
        std::function<std::shared_ptr<Base>(const engine::Json&, engine::JsonProblems&)> read;
    };

    // Registers Derived (a record type deriving from Base, or Base itself) under `name`.
    template <class Derived>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Base, Derived>);
        std::vector<Entry>& entries = Entries();
        std::erase_if(entries, [&](const Entry& e) { return e.name == name || e.type == typeid(Derived); });
        entries.push_back(
            Entry{std::move(name), typeid(Derived),
                  [](const Base& value) { return engine::ToJson(static_cast<const Derived&>(value)); },
                  [](const engine::Json& json, engine::JsonProblems& problems) -> std::shared_ptr<Base> {
                      return std::make_shared<Derived>(engine::FromJson<Derived>(json, &problems));
                  }});
    }
    static const Entry* FindByName(std::string_view name) {
        return Find([&](const Entry& e) { return e.name == name; });
    }
    static const Entry* FindByType(std::type_index type) {
        return Find([&](const Entry& e) { return e.type == type; });
    }

private:
    static std::vector<Entry>& Entries() { return engine::AppStatic<std::vector<Entry>>::Get(); }
    template <class Match>
    static const Entry* Find(Match match) {
        const std::vector<Entry>& entries = Entries();
        const auto found = std::ranges::find_if(entries, match);
        return found == entries.end() ? nullptr : &*found;
    }
};

// A record member that may hold an object of a class derived from Base. An object of another class
// than Base is written with its registered name in a leading "$type" member; reading accepts only
// names registered for Base and refuses any other.
template <class Base>
struct z_PolymorphicRecord {
    std::shared_ptr<Base> value;
};

inline constexpr std::string_view kRecordTypeMember = "$type";

template <class Base>
engine::Json DriftwoodToJson(const z_PolymorphicRecord<Base>& record) {
    if (!record.value) return nullptr;
    const std::type_index type = typeid(*record.value);
    if (type == typeid(Base)) return engine::ToJson(*record.value);
    const auto* entry = z_FileRecordTypes<Base>::FindByType(type);
    if (entry == nullptr)
        throw std::invalid_argument("The record type " + type_name::Demangle(type.name()) +
                                    " is not registered for writing");
    engine::Json object = engine::Json::object();
    object[std::string(kRecordTypeMember)] = entry->name;
    engine::Json members = entry->write(*record.value);
    for (auto& [key, member] : members.items()) object[key] = std::move(member);
    return object;
}

template <class Base>
bool DriftwoodReadJson(const engine::Json& json, z_PolymorphicRecord<Base>& out,
                       engine::JsonProblems& problems) {
    if (json.is_null()) {
        out.value.reset();
        return true;
    }
    if (!json.is_object()) {
        problems.push_back("expected an object, found " + std::string(json.type_name()));
        return false;
    }
    const auto tag = json.find(kRecordTypeMember);
    if (tag == json.end()) {
        out.value = std::make_shared<Base>(engine::FromJson<Base>(json, &problems));
        return true;
    }
    const auto* entry =
        tag->is_string() ? z_FileRecordTypes<Base>::FindByName(tag->get<std::string>()) : nullptr;
    if (entry == nullptr) {
        problems.push_back("refused the unknown record type " + tag->dump());
        return false;
    }
    out.value = entry->read(json, problems);
    return true;
}
