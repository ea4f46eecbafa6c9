#pragma once
// A two-state look (on / off, such as a mute button): the object's own image and label take the
// enabled or disabled sprite and colours. Either may be missing; the sprites change only when both
// are set.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
struct Sprite;
class Text;
class UIImage;
}  // namespace engine

class StateChangerCtrl : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> EnabledSprite;
    std::shared_ptr<engine::Sprite> DisabledSprite;
    engine::Color EnabledSpriteColor{1, 1, 1, 1};
    engine::Color DisabledSpriteColor{1, 1, 1, 1};
    engine::Color EnabledTextColor{1, 1, 1, 1};
    engine::Color DisabledTextColor{1, 1, 1, 1};

    // Takes the object's own image and label.
    void Awake() override;
    void ChangeState(bool isEnable);

private:
    engine::Ref<engine::UIImage> _image;
    engine::Ref<engine::Text> _text;
};
