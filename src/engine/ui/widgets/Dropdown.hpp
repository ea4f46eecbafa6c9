#pragma once
// A drop-down list: shows the chosen option's text (and image) in `captionText` / `captionImage`;
// a click opens the list of options over everything else on the root canvas, below the drop-down
// (above it when there is no room), scrolling when taller than `maxListHeight`. Choosing an option
// sets `value` and closes the list; a press outside the list closes it without a change.
// onValueChanged(value) runs when the value changes (not for SetValueWithoutNotify).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/events/UIEvent.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine {

class Text;
class UIImage;
class FontAsset;
struct Sprite;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    // The look of the opened list.
    struct ListStyle {
        std::shared_ptr<Sprite> listSprite, itemSprite, checkSprite;
        Color listColor{1, 1, 1, 1};
        Color itemColor{1, 1, 1, 0};
        Color itemHighlightColor{0.85f, 0.9f, 1.0f, 1};
        Color textColor{0.1f, 0.1f, 0.1f, 1};
        Color checkColor{0.2f, 0.4f, 0.8f, 1};
        float itemHeight = 56;
        float maxListHeight = 420;
        float fontSize = 26;
        float padding = 6;
        std::shared_ptr<FontAsset> font;
    };

    ListStyle style;

    const std::vector<OptionData>& options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();

    Text* captionText() const;
    void SetCaptionText(Text* t);
    UIImage* captionImage() const;
    void SetCaptionImage(UIImage* img);

    UIEvent<int>& onValueChanged() { return onValueChanged_; }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The opened list's root (null when closed), for tests and styling.
    GameObject* listObject() const { return list_.get(); }

    void OnPointerClick(PointerEventData& e) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int v, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Component> caption_, captionImage_;
    Ref<GameObject> list_, blocker_;
    UIEvent<int> onValueChanged_;
};

}  // namespace engine
