/*
 * Switches an object's image and label between two looks, through component references that Awake
 * looks up once.
 */
#include "ui/widgets/StateChangerCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"

void StateChangerCtrl::Awake() {
    _image = gameObject().GetComponent<engine::UIImage>();
    _text = gameObject().GetComponent<engine::Text>();
}

// Needs Awake to have run: until then both references are empty and the call changes nothing.
void StateChangerCtrl::ChangeState(bool isEnable) {
    if (engine::UIImage* image = _image.get()) {
        if (EnabledSprite && DisabledSprite) image->SetSprite(isEnable ? EnabledSprite : DisabledSprite);
        image->SetColor(isEnable ? EnabledSpriteColor : DisabledSpriteColor);
    }
    if (engine::Text* text = _text.get()) text->SetColor(isEnable ? EnabledTextColor : DisabledTextColor);
}
