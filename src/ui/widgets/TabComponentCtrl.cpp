/*
 * Links tab buttons to their contents: a press finds the bar among the button's parents and calls
 * its virtual SelectTab, so a derived bar can extend the selection.
 */
#include "ui/widgets/TabComponentCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/graphics/UIImage.hpp"

void TabItemButtonCtrl::OnClickThis() {
    if (TabComponentCtrl* bar = gameObject().GetComponentInParent<TabComponentCtrl>(true))
        bar->SelectTab(tabIndex);
}

void TabItemButtonCtrl::SetSelected(bool isTrue) {
    isSelected = isTrue;
    if (engine::UIImage* bg = BG.get()) bg->SetColor(isTrue ? selectColor : normalColor);
}

void TabComponentCtrl::Awake() {
    // An empty entry still uses up its index: in {A, empty, C}, C gets 2.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (TabItemButtonCtrl* tab = tabs[i].get()) tab->tabIndex = static_cast<int>(i);
    if (selectedTabIndex >= 0) SelectTab(selectedTabIndex);
}

void TabComponentCtrl::SelectTab(int tabIndex) {
    // Stored before the event, so listeners read the new index.
    selectedTabIndex = tabIndex;
    for (std::size_t i = 0; i < tabContents.size(); ++i)
        if (engine::GameObject* content = tabContents[i].get())
            content->SetActive(static_cast<int>(i) == tabIndex);
    onSelectTab.Invoke();
}
