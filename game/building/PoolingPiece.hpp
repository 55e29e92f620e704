#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/pieces/PieceParts.hpp"
#include "game/saveload/RestorePiece.hpp"
#include "game/saveload/SavingData.hpp"

namespace Torvane::Building {

// The piece pattern of a building type T whose records of class Record live in the world
// document's list List: the type set by Fill, a record appended when built, the record dropped
// when removed, and the piece restored from its record.
template <Enums::BuildItemId T, class Record, auto List>
class PoolingPiece : public BasePoolingBuilding {
public:
    using RecordType = Record;
    static constexpr Enums::BuildItemId kBuildItemId = T;

    PoolingPiece() { buildItemId = T; }

    void Fill() override {
        BasePoolingBuilding::Fill();
        buildItemId = T;
    }

    void OnBuildHammer() override {
        BasePoolingBuilding::OnBuildHammer();
        if (std::vector<Record>* list = RecordList(true)) list->push_back(MakeRecord());
        PieceParts::FitModelToYaw(*this);
        PieceParts::CloseDoorLeaves(*this);
    }

    void Load(const SavingBuildableItem& record) override {
        BasePoolingBuilding::Load(record);
        PieceParts::FitModelToYaw(*this);
        PieceParts::CloseDoorLeaves(*this);
    }

    void OnStartMove() override { PieceParts::EndClimbing(*this); }

    void OnRemove() override {
        if (!_useCustomSavingData) {
            if (std::vector<Record>* list = RecordList(false)) {
                auto own = std::find_if(list->begin(), list->end(),
                                        [this](const Record& record) { return record.id == id; });
                if (own != list->end()) list->erase(own);
            }
            OnRecordRemoved();
        }
        PieceParts::CloseDoorLeaves(*this);
        PieceParts::EndClimbing(*this);
        BasePoolingBuilding::OnRemove();
    }

    // The record's side of a rebuild, the steps every record restores its piece with.
    static void OnBuildOnLoad(Record& record, engine::SceneObject& object) { RestorePiece(record, object); }

    // The list of T in the current world document; made when asked and still null.
    static std::vector<Record>* RecordList(bool make) {
        SavingData* world = WorldDocument();
        if (!world) return nullptr;
        auto& member = world->*List;
        if constexpr (requires { member.emplace(); }) {
            if (!member && make) member.emplace();
        }
        return SavingData::ListOf(member);
    }

protected:
    // A fresh record of this piece at its local pose.
    Record MakeRecord() {
        Record record;
        record.id = id;
        record.baseBuilding = this;
        record.pid = ParentPieceId();
        record.Transform = &gameObject();
        record.position = Vector3Record::From(transform().localPosition());
        record.rotation = Vector3Record::From(transform().localEulerAngles());
        if constexpr (requires { record.isFromLog; }) record.isFromLog = record.GetBuildItemId() != T;
        FillOwnFields(record);
        return record;
    }
    // A type with fields of its own writes them into its new record.
    virtual void FillOwnFields(Record& /*record*/) {}
    // A removal deleted (or found no) record of the piece in the current world document.
    virtual void OnRecordRemoved() {}

private:
    int32_t ParentPieceId() const {
        const engine::Transform* parent = transform().parent();
        if (!parent) return -1;
        const auto* piece = parent->gameObject().GetComponent<BasePoolingBuilding>();
        return piece ? piece->id : -1;
    }
};

}  // namespace Torvane::Building
