#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace engine {

// What waits to be sent to one peer while its transport holds enough: room-state changes go
// ahead of the rest, and the rest is bounded in bytes.
template <class Packet>
class SendQueue {
public:
    enum class Outcome { Queued, Dropped, Overflowed };

    explicit SendQueue(size_t maxOrdinaryBytes) : maxOrdinaryBytes_(maxOrdinaryBytes) {}

    // An ordinary message past the bound is dropped when it may be lost (unreliable), and
    // overflows the queue otherwise; urgent ones are always queued.
    Outcome Push(Packet packet, size_t bytes, bool reliable, bool urgent) {
        if (urgent) {
            urgent_.push_back(std::move(packet));
            return Outcome::Queued;
        }
        if (ordinaryBytes_ + bytes > maxOrdinaryBytes_)
            return reliable ? Outcome::Overflowed : Outcome::Dropped;
        ordinary_.push_back({std::move(packet), bytes});
        ordinaryBytes_ += bytes;
        return Outcome::Queued;
    }

    // The next packet to send, urgent ones first.
    std::optional<Packet> Pop() {
        if (!urgent_.empty()) {
            Packet packet = std::move(urgent_.front());
            urgent_.pop_front();
            return packet;
        }
        if (ordinary_.empty()) return std::nullopt;
        auto [packet, bytes] = std::move(ordinary_.front());
        ordinary_.pop_front();
        ordinaryBytes_ -= bytes;
        return std::move(packet);
    }

    bool empty() const { return urgent_.empty() && ordinary_.empty(); }
    size_t ordinaryBytes() const { return ordinaryBytes_; }

private:
    size_t maxOrdinaryBytes_;
    std::deque<Packet> urgent_;
    std::deque<std::pair<Packet, size_t>> ordinary_;
    size_t ordinaryBytes_ = 0;
};

}  // namespace engine
