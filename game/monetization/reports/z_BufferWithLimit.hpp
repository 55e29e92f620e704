#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A ring of `limit` slots (at least one): adding to a full ring overwrites the oldest item.
template <class T>
class z_BufferWithLimit {
public:
    explicit z_BufferWithLimit(int32_t limit) : limit(std::max(limit, 1)) { Clear(); }

    void Add(T item) {
        arr[static_cast<size_t>(nextIndex)] = std::move(item);
        if (++nextIndex == limit) {
            nextIndex = 0;
            isFull = true;
        }
    }

    int32_t Count() const { return isFull ? limit : nextIndex; }

    // The items, oldest first.
    std::vector<T> ToArray() const {
        std::vector<T> items;
        items.reserve(static_cast<size_t>(Count()));
        const int32_t start = isFull ? nextIndex : 0;
        for (int32_t i = 0; i < Count(); ++i) items.push_back(arr[static_cast<size_t>((start + i) % limit)]);
        return items;
    }

    void Clear() {
        arr.assign(static_cast<size_t>(limit), T{});
        nextIndex = 0;
        isFull = false;
    }

    std::vector<T> arr;
    int32_t limit;
    int32_t nextIndex = 0;
    bool isFull = false;
};
