#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Routine.hpp"

// How a class publishes the operations a state machine binds by name. A class declares
//   static const FsmMethods<Self>& FsmActions();
// listing its operations in declaration order, each with its access and markers; a derived class
// lists its own and then Inherit()s its base's table. The machine finds operations only there.

enum class FsmAccess { Public, Protected, Private };

// The markers an action operation can carry.
struct FsmActionMarkers {
    // ExecuteEverySeconds: run at most once per this many seconds.
    std::optional<float> executeEverySeconds;
    // DoNotWaitOnEnterFinished: run while the state's enter routine still runs.
    bool doNotWaitOnEnterFinished = false;

    static FsmActionMarkers ExecuteEverySeconds(float delay) { return {delay, false}; }
    static FsmActionMarkers DoNotWaitOnEnterFinished() { return {std::nullopt, true}; }
};

// One operation bound to its target: a plain action or a routine maker.
struct FsmBoundMethod {
    std::string name;
    std::function<void()> action;
    std::function<engine::Routine()> coroutine;
    FsmActionMarkers markers;
};

template <class Owner>
class FsmMethods {
public:
    using Plain = void (Owner::*)();
    using Coroutine = engine::Routine (Owner::*)();

    FsmMethods& Add(std::string name, Plain method, FsmAccess access = FsmAccess::Private,
                    FsmActionMarkers markers = {}) {
        entries_.push_back(Entry{std::move(name), access, markers, [method](Owner& target) {
                                     FsmBoundMethod bound;
                                     bound.action = [&target, method] { (target.*method)(); };
                                     return bound;
                                 }});
        return *this;
    }
    FsmMethods& Add(std::string name, Coroutine method, FsmAccess access = FsmAccess::Private,
                    FsmActionMarkers markers = {}) {
        entries_.push_back(Entry{std::move(name), access, markers, [method](Owner& target) {
                                     FsmBoundMethod bound;
                                     bound.coroutine = [&target, method] { return (target.*method)(); };
                                     return bound;
                                 }});
        return *this;
    }

    // The base's operations after this class's own: the public and protected ones whose name this
    // class does not declare itself (a base's private operations are not found).
    template <class Base>
    FsmMethods& Inherit(const FsmMethods<Base>& base) {
        static_assert(std::is_base_of_v<Base, Owner>);
        for (const auto& entry : base.entries_) {
            if (entry.access == FsmAccess::Private || Declares(entry.name)) continue;
            entries_.push_back(Entry{entry.name, entry.access, entry.markers,
                                     [bind = entry.bind](Owner& target) { return bind(target); }});
        }
        return *this;
    }

    // Every listed operation bound to `target`, in table order.
    std::vector<FsmBoundMethod> Bind(Owner& target) const {
        std::vector<FsmBoundMethod> bound;
        for (const auto& entry : entries_) {
            FsmBoundMethod method = entry.bind(target);
            method.name = entry.name;
            method.markers = entry.markers;
            bound.push_back(std::move(method));
        }
        return bound;
    }

private:
    template <class>
    friend class FsmMethods;

    struct Entry {
        std::string name;
        FsmAccess access;
        FsmActionMarkers markers;
        std::function<FsmBoundMethod(Owner&)> bind;
    };

    bool Declares(const std::string& name) const {
        for (const auto& entry : entries_)
            if (entry.name == name) return true;
        return false;
    }

    std::vector<Entry> entries_;
};

// The bound operations of a target whose class publishes a table; none otherwise.
template <class Target>
std::vector<FsmBoundMethod> BindFsmMethods(Target& target) {
    if constexpr (requires { Target::FsmActions(); })
        return Target::FsmActions().Bind(target);
    else
        return {};
}
