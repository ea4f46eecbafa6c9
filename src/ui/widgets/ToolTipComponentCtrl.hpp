#pragma once
// Speech-bubble widgets: the one-time tooltip on a menu button (ToolTipComponentCtrl) and the popup
// bubble with a title and a list (PopupComponentCtrl, shown and hidden by UIController::ShowPopup /
// HidePopup). Both point from their anchor in one of four directions: the bubble's box takes that
// direction's sprite and its pivot sits on the side it points from (LEFT (1, 0.5), RIGHT (0, 0.5),
// TOP (0.5, 0), BOTTOM (0.5, 1)), and the bubble is centred on its anchor.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Timer.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
struct Sprite;
class Text;
class UIImage;
}  // namespace engine
class DataListComponentCtrl;
struct DataListComponentOptions;

enum class BubbleDirection { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };

// The four box sprites of a bubble, by direction.
struct BubbleSprites {
    std::shared_ptr<engine::Sprite> boxBubbleLeft;
    std::shared_ptr<engine::Sprite> boxBubbleRight;
    std::shared_ptr<engine::Sprite> boxBubbleTop;
    std::shared_ptr<engine::Sprite> boxBubbleBottom;

    // The box sprite and the pivot of the bubble's rectangle for `direction`; anchored at (0, 0).
    void Apply(engine::UIImage* box, UIBehaviour& bubble, BubbleDirection direction) const;
    static engine::Vector2 PivotOf(BubbleDirection direction);
};

class ToolTipComponentCtrl : public UIBehaviour, public BubbleSprites {
public:
    using Direction = BubbleDirection;
    static constexpr const char* kTemplate = "ToolTipComponent";
    // The text appears this many seconds of game time after SetData.
    static constexpr float kTextDelay = 0.05f;

    engine::Ref<engine::UIImage> BoxImage;
    engine::Ref<engine::Text> Text;

    using UIBehaviour::SetData;
    // The box and pivot for the direction at once; the message (each "^" a line break) kTextDelay
    // seconds later.
    void SetData(std::string_view message, Direction direction);

    static void RegisterTemplate();

private:
    engine::TimerHandle textTimer_;
};

struct PopupComponentOptions : UIBehaviourOptions {
    std::string title;
    engine::Vector3 position{};
    BubbleDirection direction = BubbleDirection::TOP;
    std::shared_ptr<DataListComponentOptions> listOptions;
};

class PopupComponentCtrl : public UIBehaviour, public BubbleSprites {
public:
    using Direction = BubbleDirection;
    static constexpr const char* kTemplate = "PopupComponent";

    engine::Ref<engine::UIImage> BoxImage;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<DataListComponentCtrl> DataList;

    // The latest bubble filled.
    static inline engine::Ref<PopupComponentCtrl> instance;

    // Becomes `instance`; the title (hidden when empty), the box and pivot for the direction, the
    // list, and the world position. Nothing for a record of another type.
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;

    static void RegisterTemplate();
};
