#pragma once

namespace engine {

// A component of an object made over the network that hears each of the object's lives start and
// end, on the object and its children, fresh copies and reused ones alike. The start comes once
// the views carry their ids and instantiation data and the object is active; the end once the
// object is deactivated, before the pool takes it back.
class NetInstantiateListener {
public:
    virtual void OnNetInstantiate() {}
    virtual void OnNetDestroy() {}

protected:
    ~NetInstantiateListener() = default;
};

}  // namespace engine
