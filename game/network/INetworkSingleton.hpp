#pragma once

// An object of which a room keeps one: when a fresh copy is spawned, it removes the others of its
// class and becomes the instance.
class INetworkSingleton {
public:
    virtual ~INetworkSingleton() = default;
    virtual void DestroyOtherObjects() = 0;
};
