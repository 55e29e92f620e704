/*
 * Keeps subscriptions in a vector that is not modified once published: a change builds a new one
 * and swaps the shared pointer, while Raise walks the one it started with. Handlers can therefore
 * subscribe, unsubscribe or clear during a raise without disturbing the loop. A handler removed in
 * mid-raise is still called if its turn has not come.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Multicast event. A raise calls the handlers subscribed when it began, in subscription order;
// handlers added during a raise wait for the next one. Exceptions from handlers propagate.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Bytes that identify a member function, so Unsubscribe(owner, method) finds its subscription.
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    // `owner` groups subscriptions for UnsubscribeOwner.
    Id Subscribe(Handler handler, const void* owner = nullptr, Key key = {}) {
        auto next = std::make_shared<Slots>(*slots_);
        // Ids start at 1 and Clear does not reset them, so an old id cannot match a later
        // subscription.
        const Id id = ++lastId_;
        // Shared so that copies of the list use one handler object, and state inside it carries
        // over.
        next->push_back(Slot{id, owner, key, std::make_shared<Handler>(std::move(handler))});
        slots_ = std::move(next);
        return id;
    }

    template <class T>
    Id Subscribe(T* owner, void (T::*method)(Args...)) {
        // Captures the bare pointer: the owner must unsubscribe before it dies.
        return Subscribe([owner, method](Args... args) { (owner->*method)(args...); }, owner,
                         MethodKey(method));
    }

    bool Unsubscribe(Id id) {
        return RemoveLast([id](const Slot& s) { return s.id == id; });
    }

    template <class T>
    bool Unsubscribe(T* owner, void (T::*method)(Args...)) {
        const Key key = MethodKey(method);
        return RemoveLast([owner, key](const Slot& s) { return s.owner == owner && s.key == key; });
    }

    // Passing null removes every subscription made without an owner.
    void UnsubscribeOwner(const void* owner) {
        auto next = std::make_shared<Slots>();
        for (const Slot& s : *slots_)
            if (s.owner != owner) next->push_back(s);
        slots_ = std::move(next);
    }

    void Clear() { slots_ = std::make_shared<Slots>(); }
    bool Empty() const { return slots_->empty(); }
    size_t Count() const { return slots_->size(); }

    void Raise(Args... args) const {
        // Also keeps the handlers alive, so one that unsubscribes itself is not destroyed while it
        // runs.
        const std::shared_ptr<const Slots> snapshot = slots_;
        for (const Slot& s : *snapshot) (*s.handler)(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Slot {
        Id id;
        const void* owner;
        Key key;
        std::shared_ptr<Handler> handler;
    };
    using Slots = std::vector<Slot>;

    template <class T>
    static Key MethodKey(void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Key), "member function pointer too large for a key");
        // Zeroed first, so a pointer shorter than the key leaves equal trailing bytes and keys can
        // be compared whole.
        Key key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    // Searches from the end: if one method was subscribed as ids 4 and 7, the first Unsubscribe
    // drops 7 and 4 keeps its place. No match leaves the list untouched and answers false.
    template <class Pred>
    bool RemoveLast(Pred pred) {
        for (size_t i = slots_->size(); i-- > 0;) {
            if (pred((*slots_)[i])) {
                auto next = std::make_shared<Slots>(*slots_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                slots_ = std::move(next);
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<const Slots> slots_ = std::make_shared<Slots>();
    Id lastId_ = 0;
};

}  // namespace engine
