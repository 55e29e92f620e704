#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/serial/Record.hpp"

class i_Migratable;

// A record converted to a type it is not.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class z_RecordOf;

// A record whose type is known only at run time: what a migration step reads and makes.
class z_AnyRecord {
public:
    virtual ~z_AnyRecord() = default;
    virtual std::type_index type() const = 0;
    // The record's JSON, members in their declared order.
    virtual engine::Json ToJson() const = 0;
    // Null when the record's type does not take part in migrations.
    virtual i_Migratable* AsMigratable() = 0;
    virtual const i_Migratable* AsMigratable() const = 0;

    // The record as a T; null when it is of another type.
    template <class T>
    const T* As() const {
        const auto* typed = dynamic_cast<const z_RecordOf<T>*>(this);
        return typed ? &typed->value : nullptr;
    }
};

template <class T>
class z_RecordOf final : public z_AnyRecord {
public:
    explicit z_RecordOf(T record = {}) : value(std::move(record)) {}

    std::type_index type() const override { return typeid(T); }
    engine::Json ToJson() const override { return engine::ToJson(value); }
    i_Migratable* AsMigratable() override { return AsMigratableOf(value); }
    const i_Migratable* AsMigratable() const override { return AsMigratableOf(value); }

    T value;

private:
    template <class Value>
    static auto* AsMigratableOf(Value& record) {
        using Result = std::conditional_t<std::is_const_v<Value>, const i_Migratable*, i_Migratable*>;
        if constexpr (std::is_base_of_v<i_Migratable, T>)
            return static_cast<Result>(&record);
        else
            return static_cast<Result>(nullptr);
    }
};
