/*
 * Turns a progress value into a filler's fill amount or width and into label texts.
 */
#include "ui/ProgressPanelCtrl.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/widgets/WidgetFormats.hpp"

void ProgressPanelCtrl::SetProgress(float val) {
    val = std::clamp(val, 0.0f, 1.0f);
    engine::UIImage* filler = Filler.get();
    // Both tests are needed: an image filled by another method is sized by its width instead.
    if (filler != nullptr && filler->type() == engine::UIImage::Type::Filled &&
        filler->fillMethod() == engine::UIImage::FillMethod::Radial360) {
        filler->SetFillAmount(val);
        return;
    }
    // Example: 0.4 with a full width of 225 gives a width of 90; 1.2 was clamped to 1 and gives
    // 225.
    if (filler != nullptr)
        filler->rectTransform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                          val * fillerFullWidth);
    if (engine::Text* label = PercentageLabel.get()) UtilsUi::ChangeText(label, WidgetFormats::Percent(val));
}

void ProgressPanelCtrl::SetText(std::string_view text) {
    UtilsUi::ChangeText(Text.get(), text);
}
