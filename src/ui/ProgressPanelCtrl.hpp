#pragma once
// A progress bar: a filler image, a label and, optionally, a percentage label (the loading screen's
// bar, the resource panels' bars, the countdowns' bars).
//
// The filler shows the progress either as the fill amount of a radially filled image over the full
// circle, or, for any other image, as its width: progress x fillerFullWidth (its height unchanged). The
// percentage label shows the whole-number part of progress x 100 followed by "%". SetText writes the
// panel's own label (through its localization, Utils::ChangeText).

#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

class ProgressPanelCtrl : public engine::Component {
public:
    engine::Ref<engine::UIImage> Filler;
    // The filler's width at progress 1, in its parent's units (the shared bar template's width).
    float fillerFullWidth = 225;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Text> PercentageLabel;

    // Shows `val` clamped to 0..1. Nothing fails: a missing filler or label is skipped.
    virtual void SetProgress(float val);
    // The panel's label; nothing without one.
    void SetText(std::string_view text);
};
