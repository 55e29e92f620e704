#pragma once

namespace engine {

// A component of an object made over the network that starts each of the object's lives here:
// called on every such component of the object and its children, fresh copies and reused ones
// alike, once the views carry their ids and instantiation data and the object is active.
class NetInstantiateListener {
public:
    virtual void OnNetInstantiate() = 0;

protected:
    ~NetInstantiateListener() = default;
};

}  // namespace engine
