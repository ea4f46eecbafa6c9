/*
 * Builds a simple framed window for window names that have no template, and can tell such a
 * template from a real one. RegisterStandIns goes through the UIController's list and registers a
 * StandInBuilder for each free name; when a template is used, the builder calls Build. IsStandIn
 * then recognises the template by the type of its builder.
 */
#include "ui/PlaceholderWindowCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/UIController.hpp"

std::string PlaceholderWindowCtrl::MessageFor(const std::string& heading) {
    return heading + " is not available yet.";
}

void PlaceholderWindowCtrl::Build(engine::GameObject& root, const std::string& windowName,
                                  const std::string& heading) {
    // Comes first because the colours and font sizes below are read from the theme.
    engine::Theme::Init();
    const engine::ThemeColors& c = engine::Theme::colors();
    engine::RectTransform::Ensure(root).StretchToParent();

    engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, heading, {1000, 560});
    engine::Text& text = engine::UIBuilders::Label(
        frame.content->gameObject(), "Message", MessageFor(heading), engine::Theme::fontSizes().body, c.text);
    text.rectTransform().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-40, 120});
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Text& name = engine::UIBuilders::Label(frame.content->gameObject(), "WindowName", windowName,
                                                   engine::Theme::fontSizes().small, c.textMuted);
    // The message above starts 40 below the top and is 120 high, so this line starts at 160.
    name.rectTransform().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -160}, {-40, 48});
    name.SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::ButtonParts ok = engine::UIBuilders::MakeButton(frame.content->gameObject(), "OK", {280, 96});
    ok.root->SetName("OkButton");
    engine::RectTransform::Ensure(*ok.root).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {280, 96});

    auto& window = root.AddComponent<PlaceholderWindowCtrl>();
    window.windowName = windowName;
    window.heading = heading;
    window.HeadingText = frame.title;
    window.MessageText = &text;
    window.WindowAnimator = frame.animator;
    // Both buttons share one closure. It holds a Ref and checks it, and the isClosing test keeps a
    // second tap from calling Close again.
    const engine::Ref<PlaceholderWindowCtrl> self(&window);
    const auto close = [self] {
        if (PlaceholderWindowCtrl* w = self.get(); w && !w->isClosing) w->Close();
    };
    ok.button->onClick().AddPersistentListener(close);
    frame.closeButton->onClick().AddPersistentListener(close);
}

namespace {

// The builder of a stand-in, a type of its own so that IsStandIn can tell it from a real window's.
struct StandInBuilder {
    // Held by value, because the builder is used long after the registering loop has ended.
    std::string name;
    std::string heading;
    void operator()(engine::GameObject& root) const { PlaceholderWindowCtrl::Build(root, name, heading); }
};

}  // namespace

void PlaceholderWindowCtrl::RegisterStandIns() {
    for (const UIController::WindowTemplate& window : UIController::WindowTemplates()) {
        // Names already taken are skipped, so real windows registered earlier are kept and a
        // repeated call adds nothing.
        if (engine::Templates::Has(window.name)) continue;
        engine::Templates::Register(window.name, StandInBuilder{window.name, window.heading});
    }
}

bool PlaceholderWindowCtrl::IsStandIn(std::string_view templateName) {
    const engine::Template* made = engine::Templates::Get(templateName);
    // target() gives null unless the function holds exactly a StandInBuilder, so wrapping the
    // builder in a lambda would make this answer false.
    return made != nullptr && made->build.target<StandInBuilder>() != nullptr;
}
