#pragma once

#include "engine/ui/LayoutElement.hpp"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to the minimum or preferred size its layout elements report (a text's,
// a layout group's), per axis, at every layout rebuild.
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode);

    void SetLayout(Axis axis) override;
    bool controlsSelf() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
