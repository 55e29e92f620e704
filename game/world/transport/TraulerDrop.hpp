#pragma once

#include "game/world/transport/TransportDropPickable.hpp"

// The trawler's crate: thrown overboard, it floats from its target at once.
class TraulerDrop : public TransportDropPickable {
public:
    engine::Ref<GenItemInfo> traulerDropGenItemInfo;

protected:
    const GenItemInfo* CargoTable() const override { return traulerDropGenItemInfo.get(); }
    void MoveToTarget(const engine::Vector3& targetPos) override;
};
