/*
 * Registers a window builder that lays previews out as a grid, one row per unit and one column per
 * animation or look. Each cell is instantiated from the unit's preview template and then narrowed
 * to its column's single animation, which must happen in the same frame, before the preview makes
 * its first pick. From there the previews run by themselves.
 */
#include "ui/UnitPreviewGalleryWindowCtrl.hpp"

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/UnitPreview.hpp"

namespace {

// Rifleman, machine gunner and heavy tank from their pixel sheets; the warlord boss from its armature.
constexpr int kUnits[] = {56, 59, 263, 563};
constexpr float kCell = 170;

// One column of the grid: its heading, the one animation its cells play, and whether they are
// shown grey.
struct Column {
    const char* caption;
    const char* animation;
    bool locked;
};
constexpr Column kColumns[] = {
    {"Idle", "Idle", false}, {"Run", "Run", false}, {"Attack", "Attack", false}, {"Locked", "Idle", true}};

void Build(engine::GameObject& root) {
    engine::Theme::Init();
    const engine::ThemeColors& c = engine::Theme::colors();
    const float small = engine::Theme::fontSizes().small;
    engine::RectTransform::Ensure(root).StretchToParent();
    engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "Unit Previews", {900, 960});
    engine::GameObject& content = frame.content->gameObject();
    auto& window = root.AddComponent<UnitPreviewGalleryWindowCtrl>();
    window.WindowAnimator = frame.animator;
    // The listener holds a reference that it checks on each click, and isClosing keeps a second
    // click from closing the window twice.
    const engine::Ref<UnitPreviewGalleryWindowCtrl> self(&window);
    frame.closeButton->onClick().AddPersistentListener([self] {
        if (UnitPreviewGalleryWindowCtrl* w = self.get(); w && !w->isClosing) w->Close();
    });

    for (std::size_t col = 0; col < std::size(kColumns); ++col) {
        engine::Text& label =
            engine::UIBuilders::Label(content, "Caption", kColumns[col].caption, small, c.textMuted);
        // Columns are 200 units apart, so the third caption starts at x = 440, matching the cells
        // below it.
        label.rectTransform().Set({0, 1}, {0, 1}, {0, 1}, {40 + (kCell + 30) * static_cast<float>(col), -16},
                                  {kCell, 36});
    }
    for (std::size_t row = 0; row < std::size(kUnits); ++row) {
        for (std::size_t col = 0; col < std::size(kColumns); ++col) {
            const engine::Template* preview = UnitPreviewCtrl::TemplateFor(kUnits[row]);
            // Places come from the row and column numbers, so a unit without a preview leaves a
            // gap and moves no other cell.
            if (preview == nullptr) continue;
            engine::GameObject& object = engine::Instantiate(*preview, &content, true);
            // Rows are 184 units apart: the second row starts at y = -240.
            engine::RectTransform::Ensure(object).Set(
                {0, 1}, {0, 1}, {0, 1},
                {40 + (kCell + 30) * static_cast<float>(col), -56 - (kCell + 14) * static_cast<float>(row)},
                {kCell, kCell});
            // Each cell keeps to one animation so the page shows every kind at once.
            if (auto* ctrl = object.GetComponent<UnitPreviewCtrl>())
                ctrl->animations = {kColumns[col].animation};
            if (auto* grey = object.GetComponent<SceneItemPixelUIPrefabCtrl>()) {
                grey->SetGrayscale(kColumns[col].locked);
            } else if (kColumns[col].locked) {
                // An armature preview has no grey look, so its locked cell is removed instead of
                // repeating the idle one.
                engine::Destroy(&object);
            }
        }
    }
}

}  // namespace

void UnitPreviewGalleryWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, Build);
}
