#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// What the game calls static or class-wide state, held once per app: one value of each type,
// made on first use and destroyed with the app, newest first.
class AppStatics {
public:
    AppStatics() = default;
    AppStatics(const AppStatics&) = delete;
    AppStatics& operator=(const AppStatics&) = delete;
    ~AppStatics() { Clear(); }

    template <class T>
    T& Get() {
        const std::type_index key(typeid(T));
        if (auto it = index_.find(key); it != index_.end())
            return *static_cast<T*>(values_[it->second]->get());
        auto holder = std::make_unique<Holder<T>>();
        T& value = holder->value;
        index_.emplace(key, values_.size());
        values_.push_back(std::move(holder));
        return value;
    }

    void Clear() {
        while (!values_.empty()) values_.pop_back();
        index_.clear();
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual void* get() = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        T value{};
        void* get() override { return &value; }
    };

    std::unordered_map<std::type_index, size_t> index_;
    std::vector<std::unique_ptr<HolderBase>> values_;
};

// Per-app static state of type T, reached through the current app.
template <class T>
struct AppStatic {
    static T& Get();
};

}  // namespace engine
