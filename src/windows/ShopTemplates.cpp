// The shop's templates: the shop window, the internal purchase window and the shop-set list item with
// its three layouts.

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/GridLayoutGroup.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "windows/ShopWindowCtrl.hpp"
#include "windows/WindowParts.hpp"

namespace {

// Used for both the scrolled list and the shop-set item, so a set fills the list's full width.
constexpr float kListWidth = 1560;
// The same gap separates the parts of an arrangement and the tiles within a part, so a row break
// between two parts looks like one inside a grid.
constexpr float kSpacing = 24;

// The number of offers each part takes, in order, with -1 for all that are left. A layout's index
// in kLayouts is the arrangement number a shop-set record names, so reordering the table would
// change how existing sets look.
struct Layout {
    std::vector<int> distribution;
};
// Layout 0: every offer in one grid; 1: a row of three, then the rest; 2: two, then the rest.
const Layout kLayouts[] = {{{-1}}, {{3, -1}}, {{2, -1}}};

// Builds both shop windows around the same controller; they differ in title, height and the
// isInternalWindow flag.
void BuildWindow(engine::GameObject& root, bool internal) {
    engine::Theme::Init();
    engine::RectTransform::Ensure(root).StretchToParent();
    const engine::Vector2 size = internal ? engine::Vector2{1700, 860} : engine::Vector2{1700, 900};
    engine::WindowFrameParts frame =
        engine::UIBuilders::WindowFrame(root, internal ? "GET MORE" : "SHOP", size);
    engine::GameObject& content = frame.content->gameObject();
    engine::GameObject& view = engine::CreateUIObject("ScrollView", &content);
    engine::RectTransform::Ensure(view).StretchToParent({30, 20}, {30, 20});
    view.AddComponent<engine::UIImage>().SetColor({0, 0, 0, 0.08f});
    // Cuts off the shop sets that reach beyond the view while the list scrolls.
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& listObject = engine::CreateUIObject("DataList", &view);
    engine::RectTransform& listRect = engine::RectTransform::Ensure(listObject);
    // Anchor and pivot sit at the top, so the list grows downwards as sets are added. The height
    // of 100 is only a start value; the size fitter below replaces it with the height of the
    // content.
    listRect.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kListWidth, 100});
    auto& column = listObject.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 30;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.childControlWidth = true;
    column.childControlHeight = true;
    column.childForceExpandWidth = true;
    column.childForceExpandHeight = false;
    column.padding.top = 10;
    column.padding.bottom = 20;
    listObject.AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetContent(&listRect);
    auto& list = listObject.AddComponent<DataListComponentCtrl>();
    engine::GameObject& middle = engine::CreateUIObject("MiddleContainer", &content);
    engine::RectTransform::Ensure(middle).StretchToParent();
    // Starts hidden; ShopWindowCtrl shows it once the list has settled or has been scrolled to a
    // set.
    middle.SetActive(false);

    auto& window = root.AddComponent<ShopWindowCtrl>();
    window.isInternalWindow = internal;
    window.WindowAnimator = frame.animator;
    window.ScrollView = &scroll;
    window.DataList = &list;
    window.MiddleContainer = &middle;
    // Close is virtual, so binding through the base class still runs ShopWindowCtrl::Close with
    // its battle and ads steps. Unlike the back button, this road does not reopen the window the
    // shop came from.
    WindowParts::Bind(frame.closeButton, static_cast<ClosableWindowCtrl&>(window),
                      &ClosableWindowCtrl::Close);
}

}  // namespace

void ShopWindowCtrl::RegisterTemplates() {
    engine::Templates::Register(UIController::ShopWindow,
                                [](engine::GameObject& root) { BuildWindow(root, false); });
    engine::Templates::Register(UIController::InternalPurchaseWindow,
                                [](engine::GameObject& root) { BuildWindow(root, true); });
}

// Builds all layouts into every set item up front; ShopSetItemCtrl::Refresh later fills the one
// its record asks for and hides the others.
void ShopSetItemCtrl::RegisterTemplate() {
    engine::Templates::Register("ShopSetItem", [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kListWidth, 480});
        auto& column = root.AddComponent<engine::VerticalLayoutGroup>();
        column.spacing = 12;
        column.childAlignment = engine::TextAnchor::UpperCenter;
        column.childControlWidth = true;
        column.childControlHeight = true;
        column.childForceExpandWidth = true;
        column.childForceExpandHeight = false;
        auto& set = root.AddComponent<ShopSetItemCtrl>();
        engine::Text& title =
            engine::UIBuilders::Label(root, "TitleText", "", engine::Theme::fontSizes().title, c.text);
        title.SetAlignment(engine::TextAnchor::MiddleLeft);
        title.SetFontStyle(engine::FontStyle::Bold);
        title.raycastTarget = false;
        // The column controls its children's heights, so the title and the loading label state
        // theirs through layout elements.
        title.gameObject().AddComponent<engine::LayoutElement>().preferredHeightValue = 60;
        engine::Text& loading =
            engine::UIBuilders::Label(root, "LoadingLabel", "Loading...", 26, c.textMuted);
        // Visible from the start, until Refresh has found the set's record and hides it.
        loading.gameObject().AddComponent<engine::LayoutElement>().preferredHeightValue = 40;
        set.TitleText = &title;
        set.LoadingLabel = &loading.gameObject();
        int index = 0;
        for (const Layout& layout : kLayouts) {
            engine::GameObject& arrangement =
                engine::CreateUIObject("Arrangement" + std::to_string(index++), &root);
            engine::RectTransform::Ensure(arrangement);
            auto& parts = arrangement.AddComponent<engine::VerticalLayoutGroup>();
            parts.spacing = kSpacing;
            parts.childControlWidth = true;
            parts.childControlHeight = true;
            parts.childForceExpandWidth = true;
            parts.childForceExpandHeight = false;
            auto& ctrl = arrangement.AddComponent<ShopSetArrangementItemCtrl>();
            ctrl.distribution = layout.distribution;
            // One grid for each entry of the distribution: {3, -1} gives Part0 and Part1. SetData
            // pairs ranges and lists by index, so DataLists must keep this order.
            for (std::size_t p = 0; p < layout.distribution.size(); ++p) {
                engine::GameObject& part = engine::CreateUIObject("Part" + std::to_string(p), &arrangement);
                engine::RectTransform::Ensure(part);
                auto& grid = part.AddComponent<engine::GridLayoutGroup>();
                grid.spacing = {kSpacing, kSpacing};
                grid.childAlignment = engine::TextAnchor::UpperCenter;
                // A part takes no height until ShopSetArrangementItemCtrl::SetData has worked out
                // its rows and writes the real value here.
                part.AddComponent<engine::LayoutElement>().preferredHeightValue = 0;
                ctrl.DataLists.emplace_back(&part.AddComponent<DataListComponentCtrl>());
            }
            // Appended in table order, because Refresh uses the record's arrangement number as an
            // index into this vector.
            set.Arrangements.emplace_back(&ctrl);
        }
    });
}
