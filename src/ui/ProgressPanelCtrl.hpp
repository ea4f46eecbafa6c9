#pragma once
// A progress bar: a filler image and, optionally, a percentage label (the loading screen's bar).
//
// The filler shows the progress either as the fill amount of a radially filled image over the full
// circle, or, for any other image, as its width: progress x fillerFullWidth (its height unchanged). The
// label shows the whole-number part of progress x 100 followed by "%".

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

class ProgressPanelCtrl : public engine::Component {
public:
    engine::Ref<engine::UIImage> Filler;
    // The filler's width at progress 1, in its parent's units.
    float fillerFullWidth = 0;
    engine::Ref<engine::Text> PercentageLabel;

    // Shows `val` clamped to 0..1. Nothing fails: a missing filler or label is skipped.
    virtual void SetProgress(float val);
};
