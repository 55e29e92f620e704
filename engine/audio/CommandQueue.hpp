#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <span>

namespace engine {

// A fixed ring between one writing thread and one reading thread, without locks or allocation.
template <class T, size_t Capacity>
class CommandQueue {
public:
    // Queues all of them, or none when there is not room for all.
    bool PushAll(std::span<const T> items) {
        const size_t tail = tail_.load(std::memory_order_relaxed);
        const size_t head = head_.load(std::memory_order_acquire);
        if (Capacity - (tail - head) < items.size()) return false;
        for (size_t i = 0; i < items.size(); ++i) ring_[(tail + i) % Capacity] = items[i];
        tail_.store(tail + items.size(), std::memory_order_release);
        return true;
    }

    std::optional<T> Pop() {
        const size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return std::nullopt;
        T item = ring_[head % Capacity];
        head_.store(head + 1, std::memory_order_release);
        return item;
    }

private:
    std::array<T, Capacity> ring_{};
    std::atomic<size_t> head_{0};
    std::atomic<size_t> tail_{0};
};

}  // namespace engine
