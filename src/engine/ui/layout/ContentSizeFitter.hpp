#pragma once
// Sizes its own rectangle to the layout size of its content (a layout group or a label on the same
// object), per axis: Unconstrained leaves the axis alone, MinSize and PreferredSize take that size.
// Typical use: a scroll view's content that grows with its rows.

#include "engine/ui/layout/LayoutController.hpp"

namespace engine {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    bool isSelfController() const override { return true; }
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    std::uint64_t ComputeSignature() const override;

private:
    void Fit(int axis);
};

}  // namespace engine
