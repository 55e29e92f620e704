#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine {

// One member of a record and the JSON name it is saved under.
template <typename Record, typename Member>
struct RecordField {
    std::string_view name;
    Member Record::*member;
};

// Spelled out for compilers without deduction for aggregates (the clang of the clang tools).
template <typename Record, typename Member>
RecordField(std::string_view, Member Record::*) -> RecordField<Record, Member>;

// A record is a struct with a `DriftwoodFields(const T*)` function, found by argument-dependent lookup,
// that returns a std::tuple of RecordField in saved order. DRIFTWOOD_FIELDS writes it for the usual
// case of JSON names equal to the member names; write it by hand when a name differs:
//   constexpr auto DriftwoodFields(const Door*) { return std::tuple{RecordField{"open", &Door::isOpen}}; }
// DRIFTWOOD_FIELDS returns a generic lambda that makes the tuple instead, so the tuple type is only
// built where FieldsOf is used: a header of many records then costs every unit that includes it
// little.
template <typename T>
concept JsonRecord = requires(const T* record) {
    DriftwoodFields(record);
};

template <JsonRecord T>
constexpr auto FieldsOf() {
    const auto fields = DriftwoodFields(static_cast<const T*>(nullptr));
    if constexpr (requires { std::tuple_size<std::remove_cvref_t<decltype(fields)>>::value; }) {
        return fields;
    } else {
        return fields([](auto... field) { return std::tuple{field...}; });
    }
}

}  // namespace engine

// Declares the saved members of Type, in order, each under its own name. Use it at namespace scope
// in Type's namespace, after the struct:  DRIFTWOOD_FIELDS(PlayerSave, name, health, inventory)
#define DRIFTWOOD_FIELDS(Type, ...)                                                     \
    [[maybe_unused]] constexpr auto DriftwoodFields(const Type*) {                      \
        return [](auto make) { return make(DRIFTWOOD_FIELD_LIST(Type, __VA_ARGS__)); }; \
    }

// Repeated rescans let the field list recurse, up to 256 members.
#define DRIFTWOOD_FIELD_LIST(Type, ...) __VA_OPT__(DRIFTWOOD_RESCAN(DRIFTWOOD_FIELD_STEP(Type, __VA_ARGS__)))
#define DRIFTWOOD_FIELD_STEP(Type, field, ...) \
    ::engine::RecordField{                     \
        #field, &Type::field} __VA_OPT__(, DRIFTWOOD_FIELD_AGAIN DRIFTWOOD_PARENS(Type, __VA_ARGS__))
#define DRIFTWOOD_FIELD_AGAIN() DRIFTWOOD_FIELD_STEP
#define DRIFTWOOD_PARENS ()
#define DRIFTWOOD_RESCAN(...) \
    DRIFTWOOD_RESCAN4(DRIFTWOOD_RESCAN4(DRIFTWOOD_RESCAN4(DRIFTWOOD_RESCAN4(__VA_ARGS__))))
#define DRIFTWOOD_RESCAN4(...) \
    DRIFTWOOD_RESCAN3(DRIFTWOOD_RESCAN3(DRIFTWOOD_RESCAN3(DRIFTWOOD_RESCAN3(__VA_ARGS__))))
#define DRIFTWOOD_RESCAN3(...) \
    DRIFTWOOD_RESCAN2(DRIFTWOOD_RESCAN2(DRIFTWOOD_RESCAN2(DRIFTWOOD_RESCAN2(__VA_ARGS__))))
#define DRIFTWOOD_RESCAN2(...) \
    DRIFTWOOD_RESCAN1(DRIFTWOOD_RESCAN1(DRIFTWOOD_RESCAN1(DRIFTWOOD_RESCAN1(__VA_ARGS__))))
#define DRIFTWOOD_RESCAN1(...) __VA_ARGS__
