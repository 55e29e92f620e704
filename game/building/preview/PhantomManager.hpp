#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/RotateBuildingType.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::Building {

class PhantomScript;

struct PhantomParent {
    Enums::BuildItemId parentBuildId = Enums::BuildItemId::None;
    engine::Ref<PhantomScript> phantomScript;
};

// The previews of one type that differ by the piece they are attached to.
struct PhantomTriggerParentData {
    Enums::BuildItemId BuildItemId = Enums::BuildItemId::None;
    engine::Ref<PhantomScript> defaultPhantom;
    std::vector<PhantomParent> PhantomParents;
};

// Owns one preview per building type (below it in the scene), the two preview colours, the fixed
// rotation steps and the rotate rule of every type.
class PhantomManager : public Kestrix::Utils::SimpleSingleton<PhantomManager> {
public:
    static constexpr engine::Vector3 defaultFloorRotation{0.0f, 25.0f, 0.0f};
    static constexpr engine::Vector3 rotate95Angle{0.0f, 90.0f, 0.0f};
    static constexpr engine::Vector3 rotate45Angle{0.0f, 45.0f, 0.0f};
    static constexpr engine::Vector3 rotate180Angle{0.0f, 180.0f, 0.0f};

    engine::Color canBuildColor{0.0f, 1.0f, 0.0f, 0.4f};
    engine::Color cantBuildColor{1.0f, 0.0f, 0.0f, 0.4f};
    std::vector<PhantomTriggerParentData> PhantomParents;
    std::map<Enums::BuildItemId, engine::Ref<PhantomScript>> phantomsCache;

    // The preview of every active preview object below, in hierarchy order, and their rules.
    void BuildCache();
    RotateBuildingType GetRotateBehavior(Enums::BuildItemId type) const;
    PhantomScript* GetPhantom(Enums::BuildItemId type, Enums::BuildItemId parentType) const;
    // The cached preview of the type, none without one.
    PhantomScript* CachedPhantom(Enums::BuildItemId type) const;
    // Authoring check: logs the cached types without a rotate rule.
    void FindNotUsedInRotateBuildingDatas() const;

protected:
    void Initialize() override { BuildCache(); }

private:
    const PhantomTriggerParentData* ParentEntry(Enums::BuildItemId type) const;

    std::map<Enums::BuildItemId, RotateBuildingType> rotateBuildingTypesCache_;
};

}  // namespace Torvane::Building
