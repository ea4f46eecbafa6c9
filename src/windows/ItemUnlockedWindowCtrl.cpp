/*
 * Shows a notice about an unlocked item and holds the battle still until the player dismisses it.
 * SetOptions fills the texts and pictures and then pauses the scene; Close undoes the pause, tells
 * the listeners and hands over to the base class. Both buttons lead to the same Close, so the
 * pause ends whichever one is tapped.
 */
#include "windows/ItemUnlockedWindowCtrl.hpp"

#include "battle/SceneController.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<ItemUnlockedWindowCtrl> ItemUnlockedWindowCtrl::instance;

void ItemUnlockedWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void ItemUnlockedWindowCtrl::OnDestroy() {
    // Each opening makes a new window, so an older one may be destroyed after its successor has
    // registered; the comparison keeps the successor's reference.
    if (instance.get() == this) instance.reset();
}

void ItemUnlockedWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    _SetOptions(std::dynamic_pointer_cast<ItemUnlockedWindowOptions>(record));
}

void ItemUnlockedWindowCtrl::_SetOptions(const std::shared_ptr<ItemUnlockedWindowOptions>& record) {
    _options = record;
    // Options of another type arrive here as null after the cast. The window then keeps its blank
    // texts and does not pause the battle.
    if (!record) return;
    UtilsUi::ChangeText(Title.get(), record->title);
    UtilsUi::ChangeText(Description.get(), record->description);
    UtilsUi::ChangeText(NameText.get(), record->name);
    UIController* ui = UIController::Current();
    // Both images take the same sprite; only size and tint, set in the template, tell them apart.
    // Without a UIController they are left as they were.
    for (const engine::Ref<engine::UIImage>& image : {Thumb, ThumbYellow})
        if (engine::UIImage* i = image.get(); i && ui) i->SetSprite(ui->GetSpriteByName(record->thumb));
    if (SceneController* scene = SceneController::Current()) scene->Pause(true);
}

void ItemUnlockedWindowCtrl::Close() {
    // Keeps a second tap during closing from resuming the battle and raising OnClose again.
    if (isClosing) return;
    if (SceneController* scene = SceneController::Current()) scene->Pause(false);
    // The resume has already run, so a listener that pauses the battle again is not undone by the
    // line above.
    if (OnClose.HasListeners()) OnClose.Invoke();
    ClosableWindowCtrl::Close();
}

void ItemUnlockedWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::ItemUnlockedWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        // The frame title is empty because _SetOptions writes it for each item.
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "", {1000, 700});
        engine::GameObject& content = frame.content->gameObject();

        // The picture twice: a warm glow behind it and the picture itself.
        const auto picture = [&](const char* name, float size, engine::Color tint) -> engine::UIImage& {
            engine::GameObject& object = engine::CreateUIObject(name, &content);
            engine::RectTransform::Ensure(object).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -130},
                                                      {size, size});
            auto& image = object.AddComponent<engine::UIImage>();
            image.SetPreserveAspect(true);
            image.SetColor(tint);
            // Pictures are decoration and should not catch taps.
            image.raycastTarget = false;
            return image;
        };
        // Created first so that it is drawn behind the picture. At 240 against 200 units with the
        // same centre, it shows a rim of up to 20 units on each side.
        engine::UIImage& yellow = picture("ThumbYellow", 240, {1, 0.85f, 0.2f, 0.45f});
        engine::UIImage& thumb = picture("Thumb", 200, {1, 1, 1, 1});
        engine::Text& name =
            WindowParts::BandLabel(content, "NameText", "", sizes.title, c.text, 250, 64, true);
        engine::Text& description =
            WindowParts::BandLabel(content, "Description", "", sizes.body, c.textMuted, 320, 100);
        engine::ButtonParts ok = WindowParts::BottomButton(content, "OkButton", "OK", {0, 56}, {280, 96});

        auto& window = root.AddComponent<ItemUnlockedWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.Title = frame.title;
        window.Description = &description;
        window.NameText = &name;
        window.Thumb = &thumb;
        window.ThumbYellow = &yellow;
        // Close is virtual, so this pointer reaches the override that resumes the battle, not just
        // the base version.
        WindowParts::Bind(ok.button, window, &ItemUnlockedWindowCtrl::Close);
        WindowParts::Bind(frame.closeButton, window, &ItemUnlockedWindowCtrl::Close);
    });
}
