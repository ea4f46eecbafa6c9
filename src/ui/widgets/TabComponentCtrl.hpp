#pragma once
// A tab bar: tab buttons and one content object per tab, the content of the selected tab alone shown.
//
// When created, each button takes its place in `tabs` as its tabIndex; then, when selectedTabIndex is
// not negative, that tab is selected (a negative value selects none). SelectTab shows the content at
// the index, hides every other and raises onSelectTab. A tab button's press selects its tab on the
// tab bar above it.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

class TabItemButtonCtrl : public engine::Component {
public:
    engine::Ref<engine::UIImage> BG;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color selectColor{1, 1, 1, 1};
    int tabIndex = 0;
    bool isSelected = false;

    void OnClickThis();
    // Marks the tab and tints BG with selectColor or normalColor.
    void SetSelected(bool isTrue);
};

class TabComponentCtrl : public engine::Component {
public:
    std::vector<engine::Ref<TabItemButtonCtrl>> tabs;
    std::vector<engine::Ref<engine::GameObject>> tabContents;
    int selectedTabIndex = 0;
    engine::Event<> onSelectTab;

    void Awake() override;
    virtual void SelectTab(int tabIndex);
};
