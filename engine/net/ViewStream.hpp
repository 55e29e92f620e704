#pragma once

#include <optional>
#include <vector>

#include "engine/net/MessageInfo.hpp"
#include "engine/net/NetValue.hpp"

namespace engine {

// One update of a view's stream: the owner writes tagged values in order, every other peer
// reads the same values in the same order.
class ViewStream {
public:
    static ViewStream ForWriting() { return ViewStream(true, {}); }
    static ViewStream ForReading(ObjectArray values) { return ViewStream(false, std::move(values)); }

    bool isWriting() const { return writing_; }
    bool isReading() const { return !writing_; }

    void SendNext(NetValue value) { values_.push_back(std::move(value)); }
    // The next value, or null past the end.
    NetValue ReceiveNext();
    // The next value as a T; nothing when it is of another type or the stream is read out.
    template <class T>
    std::optional<T> ReceiveNext() {
        if (!NextIs<T>()) return std::nullopt;
        return *values_[next_++].As<T>();
    }
    template <class T>
    bool NextIs() const {
        return next_ < values_.size() && values_[next_].Is<T>();
    }
    const NetValue* PeekNext() const { return next_ < values_.size() ? &values_[next_] : nullptr; }
    size_t Count() const { return values_.size(); }
    const ObjectArray& values() const { return values_; }

private:
    ViewStream(bool writing, ObjectArray values) : writing_(writing), values_(std::move(values)) {}

    bool writing_;
    ObjectArray values_;
    size_t next_ = 0;
};

// A component that streams through its object's network view.
class StreamObserver {
public:
    virtual ~StreamObserver() = default;
    virtual void OnSerializeView(ViewStream& stream, const MessageInfo& info) = 0;
};

}  // namespace engine
