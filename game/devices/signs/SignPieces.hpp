#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/WorldText.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// A piece that shows a caption players write on it; its record keeps the caption. Captions are
// plain text: no markup is read.
template <Enums::BuildItemId T, class Record, auto List, int Limit>
class SignPiece : public PoolingPiece<T, Record, List> {
public:
    static constexpr int kCaptionLimit = Limit;

    engine::Ref<engine::WorldText> caption;

    std::string CurrentCaption() const { return caption ? caption->text() : std::string(); }
    void SetCurrentCaption(const std::string& text) {
        if (caption) caption->SetText(text);
    }

    // Every record of the kind takes its piece's caption.
    static void RefreshRecords() {
        if (std::vector<Record>* records = PoolingPiece<T, Record, List>::RecordList(false))
            for (Record& record : *records) record.UpdateSavingData();
    }

    void Load(const SavingBuildableItem& record) override {
        PoolingPiece<T, Record, List>::Load(record);
        if (const auto* own = dynamic_cast<const Record*>(&record))
            SetCurrentCaption(own->caption.value_or(""));
    }
    void OnRemove() override {
        SetCurrentCaption("");
        PoolingPiece<T, Record, List>::OnRemove();
    }
    void WriteSavingData(SavingBuildableItem& record) const override {
        if (auto* own = dynamic_cast<Record*>(&record)) own->caption = CurrentCaption();
    }

protected:
    void FillOwnFields(Record& record) override { record.caption = std::string(); }
};

// The notice board: captions of up to 32 characters.
class CallboardBaseBuilding
    : public SignPiece<Enums::BuildItemId::Callboard, SBICallboard, &SavingDataLists::callboards, 32> {};

// The direction sign: captions of up to 10 characters.
class PointerBaseBuilding
    : public SignPiece<Enums::BuildItemId::Pointer, SBIPointer, &SavingDataLists::pointers, 10> {};

}  // namespace Torvane::Building
