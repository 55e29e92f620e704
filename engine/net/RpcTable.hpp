#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/net/MessageInfo.hpp"
#include "engine/net/NetValue.hpp"

namespace engine {

// Who may send a remote call.
enum class RpcSender {
    Master,           // the room's master client
    Owner,            // the owner of the view
    ConcernedPlayer,  // the player named by the call's first argument
    AnyMember,        // any member of the room
    // A request judged by the master: on the master from the owner of the view, on any other
    // receiver only from the master.
    OwnerOnMasterElseMaster,
};

// How a received call was handled.
enum class RpcOutcome { NotFound, Called, WrongArguments, NotAllowed };

// Reading one call argument of type T from a received value; types must match exactly.
template <class T, class = void>
struct RpcArgument {
    static std::optional<T> Read(const NetValue& value, const MessageInfo&) {
        if (const T* typed = value.As<T>()) return *typed;
        return std::nullopt;
    }
};
template <>
struct RpcArgument<NetValue> {
    static std::optional<NetValue> Read(const NetValue& value, const MessageInfo&) { return value; }
};
template <class E>
struct RpcArgument<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::optional<E> Read(const NetValue& value, const MessageInfo&) {
        if (const auto* raw = value.As<int32_t>()) return static_cast<E>(*raw);
        return std::nullopt;
    }
};

// The receiver's record of a player named in a message; a player no longer in the room (or a
// message read outside a room) keeps only its actor number.
RoomPlayer ResolveRoomPlayer(PlayerRef player);

// A room player travels as a player reference and is resolved against the receiver's room.
template <>
struct RpcArgument<RoomPlayer> {
    static std::optional<RoomPlayer> Read(const NetValue& value, const MessageInfo&) {
        if (const auto* player = value.As<PlayerRef>()) return ResolveRoomPlayer(*player);
        return std::nullopt;
    }
};
// An optional room player also takes null, for "no player".
template <>
struct RpcArgument<std::optional<RoomPlayer>> {
    static std::optional<std::optional<RoomPlayer>> Read(const NetValue& value, const MessageInfo& info) {
        if (value.IsNull()) return std::optional<RoomPlayer>();
        auto player = RpcArgument<RoomPlayer>::Read(value, info);
        if (!player) return std::nullopt;
        return std::optional<std::optional<RoomPlayer>>(std::in_place, std::move(player));
    }
};

// Converts what a sender passes into the value that travels.
template <class T>
NetValue ToNetValue(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_enum_v<D>)
        return NetValue::FromEnum(value);
    else if constexpr (std::is_same_v<D, RoomPlayer>)
        return PlayerRef{value.actorNumber};
    else if constexpr (std::is_same_v<D, std::optional<RoomPlayer>>)
        return value ? NetValue(PlayerRef{value->actorNumber}) : NetValue();
    else
        return NetValue(std::forward<T>(value));
}

// A component that receives remote calls through its object's network view.
class RpcReceiver;

class RpcTableBase {
public:
    virtual ~RpcTableBase() = default;
    virtual RpcOutcome Invoke(RpcReceiver& target, const std::string& method, const ObjectArray& arguments,
                              const MessageInfo& info, int32_t viewOwner, int32_t masterActor,
                              int32_t localActor) const = 0;
    virtual bool Has(const std::string& method) const = 0;
};

class RpcReceiver {
public:
    virtual ~RpcReceiver() = default;
    // The class's table of remote calls, usually a function-local constant.
    virtual const RpcTableBase& rpcTable() const = 0;
};

// The remote calls of class C: for each, its exact name, who may send it and its handler. The
// handler's parameters declare the argument types; a last `const MessageInfo&` receives the
// message info. The table checks the sender and decodes every argument before the handler runs.
template <class C>
class RpcTable final : public RpcTableBase {
public:
    template <class... Args>
    RpcTable& Add(std::string method, RpcSender sender, void (C::*handler)(Args...)) {
        entries_[std::move(method)] = Entry{sender, MakeCaller(handler)};
        return *this;
    }

    RpcOutcome Invoke(RpcReceiver& target, const std::string& method, const ObjectArray& arguments,
                      const MessageInfo& info, int32_t viewOwner, int32_t masterActor,
                      int32_t localActor) const override {
        const auto it = entries_.find(method);
        if (it == entries_.end()) return RpcOutcome::NotFound;
        const Entry& entry = it->second;
        if (!Allowed(entry.sender, arguments, info.sender.actorNumber, viewOwner, masterActor, localActor))
            return RpcOutcome::NotAllowed;
        C* self = dynamic_cast<C*>(&target);
        if (!self) return RpcOutcome::NotFound;
        return entry.call(*self, arguments, info) ? RpcOutcome::Called : RpcOutcome::WrongArguments;
    }

    bool Has(const std::string& method) const override { return entries_.count(method) > 0; }

private:
    using Caller = std::function<bool(C&, const ObjectArray&, const MessageInfo&)>;
    struct Entry {
        RpcSender sender;
        Caller call;
    };

    static bool Allowed(RpcSender rule, const ObjectArray& arguments, int32_t sender, int32_t viewOwner,
                        int32_t masterActor, int32_t localActor) {
        switch (rule) {
            case RpcSender::Master:
                return sender == masterActor;
            case RpcSender::Owner:
                return sender == viewOwner;
            case RpcSender::ConcernedPlayer: {
                const PlayerRef* concerned = arguments.empty() ? nullptr : arguments.front().As<PlayerRef>();
                return concerned && concerned->actorNumber == sender;
            }
            case RpcSender::AnyMember:
                return sender != 0;
            case RpcSender::OwnerOnMasterElseMaster:
                return localActor == masterActor ? sender == viewOwner : sender == masterActor;
        }
        return false;
    }

    template <class... Args>
    static constexpr bool LastIsInfo() {
        if constexpr (sizeof...(Args) == 0)
            return false;
        else
            return std::is_same_v<
                std::decay_t<std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>>, MessageInfo>;
    }

    template <class... Args>
    static Caller MakeCaller(void (C::*handler)(Args...)) {
        constexpr size_t count = sizeof...(Args);
        if constexpr (LastIsInfo<Args...>()) {
            return [handler](C& self, const ObjectArray& arguments, const MessageInfo& info) {
                return CallWithInfo<Args...>(self, handler, arguments, info,
                                             std::make_index_sequence<count - 1>());
            };
        } else {
            return [handler](C& self, const ObjectArray& arguments, const MessageInfo& info) {
                return CallPlain<Args...>(self, handler, arguments, info, std::make_index_sequence<count>());
            };
        }
    }

    template <class... Args, size_t... I>
    static bool CallPlain(C& self, void (C::*handler)(Args...), const ObjectArray& arguments,
                          const MessageInfo& info, std::index_sequence<I...>) {
        if (arguments.size() != sizeof...(I)) return false;
        [[maybe_unused]] auto decoded =
            std::make_tuple(RpcArgument<std::decay_t<Args>>::Read(arguments[I], info)...);
        if (!(std::get<I>(decoded).has_value() && ...)) return false;
        (self.*handler)(std::move(*std::get<I>(decoded))...);
        return true;
    }

    template <class... Args, size_t... I>
    static bool CallWithInfo(C& self, void (C::*handler)(Args...), const ObjectArray& arguments,
                             const MessageInfo& info, std::index_sequence<I...>) {
        using Params = std::tuple<Args...>;
        if (arguments.size() != sizeof...(I)) return false;
        auto decoded = std::make_tuple(
            RpcArgument<std::decay_t<std::tuple_element_t<I, Params>>>::Read(arguments[I], info)...);
        if (!(std::get<I>(decoded).has_value() && ...)) return false;
        (self.*handler)(std::move(*std::get<I>(decoded))..., info);
        return true;
    }

    std::map<std::string, Entry> entries_;
};

}  // namespace engine
