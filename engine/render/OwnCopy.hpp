#pragma once

#include <memory>

namespace engine {

// The holder's own copy of a shared asset: made from `shared` on first call, named "<name> (Instance)",
// and put in place of the shared one, so later calls return it until someone assigns another asset.
// Empty when there is no shared asset.
template <class Asset>
std::shared_ptr<Asset> OwnCopy(std::shared_ptr<Asset>& shared, std::shared_ptr<Asset>& copy) {
    if (!shared) return nullptr;
    if (shared != copy) {
        copy = std::make_shared<Asset>(*shared);
        copy->SetName(shared->name() + " (Instance)");
        shared = copy;
    }
    return copy;
}

}  // namespace engine
