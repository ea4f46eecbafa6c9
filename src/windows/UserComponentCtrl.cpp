/*
 * Shows one player's plate, which is either taken by a user or still searching for one. SetUser
 * stores the user and switches between the two looks: a steady white nickname with a green
 * picture, or a red fading caption with a grey one. SetAsWinner works on top of that with the
 * picture's colour and the winner marks, and both methods use BlinkOnce to draw attention.
 * RegisterTemplate supplies the plate itself, wiring the child objects and the two animators on
 * which the other methods depend.
 */
#include "windows/UserComponentCtrl.hpp"

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/AnimationClip.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/animation/AnimatorController.hpp"
#include "engine/ui/animation/AnimatorControllers.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "ui/UtilsUi.hpp"
#include "windows/SettingsGroupUi.hpp"

namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// Makes a clip without curves; the caller adds them. Their last key should fall on the given
// length, as 0.4 and 1.2 do below.
std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

// "UserPlate": idle, and "blinkonce", a short pulse of the picture's size.
// "SearchingName": a looping fade of the name, while no player is on the plate.
void RegisterAnimators() {
    // The check keeps a controller that is already registered, so running this again does not
    // replace it.
    if (!engine::AnimatorControllers::Get("UserPlate")) {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "UserPlate";
        auto blink = Clip("BlinkOnce", 0.4f, false);
        // The curve finds its target by the child name "Picture", which must match the object made
        // in RegisterTemplate. The 220 wide picture grows to 246.4 at 0.2 seconds and is back at
        // 220 at 0.4.
        blink->curves.push_back({"Picture", engine::AnimProperty::LocalScaleXY,
                                 engine::AnimationCurve::Points({{0, 1}, {0.2f, 1.12f}, {0.4f, 1}})});
        c->states.push_back({"Idle", nullptr, 1});
        c->states.push_back({"BlinkOnce", blink, 1});
        c->defaultState = "Idle";
        // No transition leads back to Idle. None is needed for the look, because the pulse ends at
        // scale 1, the size it started from.
        c->transitions.push_back({"*", "BlinkOnce", "blinkonce", -1});
        engine::AnimatorControllers::Register("UserPlate", c);
    }
    if (!engine::AnimatorControllers::Get("SearchingName")) {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "SearchingName";
        auto pulse = Clip("Searching", 1.2f, true);
        // The empty path means the animator's own object, here the name label. Alpha starts and
        // ends at 1, so the loop repeats without a jump.
        pulse->curves.push_back({"", engine::AnimProperty::Alpha,
                                 engine::AnimationCurve::Points({{0, 1}, {0.6f, 0.35f}, {1.2f, 1}})});
        c->states.push_back({"Searching", pulse, 1});
        c->defaultState = "Searching";
        engine::AnimatorControllers::Register("SearchingName", c);
    }
}

}  // namespace

void UserComponentCtrl::Awake() {
    if (engine::UIImage* picture = ProfilepicComponentImage.get()) picture->SetColor(kGrey);
    if (engine::GameObject* marks = WinnerElements.get()) marks->SetActive(false);
}

// Keeps its own copy of the user. Each call with a user pulses the picture, even when the same
// user is set again.
void UserComponentCtrl::SetUser(const std::optional<Data::UserData>& user) {
    _user = user;
    engine::Text* name = NameText.get();
    engine::UIImage* picture = ProfilepicComponentImage.get();
    engine::Animator* nameAnimator = NameTextAnimator.get();
    if (user) {
        if (nameAnimator) {
            // The fade is stopped first, since it could otherwise overwrite the alpha set next. It
            // may stop anywhere in its cycle, for instance at 0.35, and the name would stay faint.
            nameAnimator->SetEnabled(false);
            if (name) {
                engine::Color c = name->color();
                c.a = 1;
                name->SetColor(c);
            }
        }
        UtilsUi::ChangeText(name, user->nickname);
        if (name) name->SetColor(kWhite);
        if (picture) picture->SetColor(kGreen);
        BlinkOnce();
    } else {
        if (nameAnimator) nameAnimator->SetEnabled(true);
        UtilsUi::ChangeText(name, "Searching.");
        if (name) name->SetColor(kRed);
        if (picture) picture->SetColor(kGrey);
    }
}

void UserComponentCtrl::SetAsWinner(bool isTrue) {
    engine::UIImage* picture = ProfilepicComponentImage.get();
    if (isTrue) {
        BlinkOnce();
        // This is the same green that SetUser gives a present player, so the marks are what tells
        // the winner apart.
        if (picture) picture->SetColor(kGreen);
        if (engine::GameObject* marks = WinnerElements.get()) marks->SetActive(true);
    } else if (picture) {
        picture->SetColor(kGrey);
    }
}

void UserComponentCtrl::BlinkOnce() {
    // The trigger must be spelled as in the "UserPlate" transition. A plate without an animator
    // skips the pulse.
    if (engine::Animator* animator = Animator.get()) animator->SetTrigger("blinkonce");
}

void UserComponentCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        using UI = SettingsGroupUi;
        engine::Theme::Init();
        // The controllers are registered before the SetController calls below refer to them by
        // name.
        RegisterAnimators();
        const engine::ThemeColors& c = engine::Theme::colors();
        UI::Place(root, {0.5f, 0.5f}, {0, 0}, {420, 420});
        auto& back = root.AddComponent<engine::UIImage>();
        back.SetSprite(engine::Theme::panelSprite());
        back.SetType(engine::UIImage::Type::Sliced);
        back.SetColor({0.16f, 0.19f, 0.24f, 1});

        engine::GameObject& pictureObject = engine::CreateUIObject("Picture", &root);
        UI::Place(pictureObject, {0.5f, 1}, {0, -150}, {220, 220});
        auto& picture = pictureObject.AddComponent<engine::UIImage>();
        picture.SetSprite(engine::Theme::circleSprite());
        picture.raycastTarget = false;
        // A head and shoulders over the disc, in the panel's colour.
        engine::GameObject& head = engine::CreateUIObject("Head", &pictureObject);
        UI::Place(head, {0.5f, 0.5f}, {0, 30}, {80, 80});
        auto& headImage = head.AddComponent<engine::UIImage>();
        headImage.SetSprite(engine::Theme::circleSprite());
        // The panel's colour at 0.85 alpha lets a little of the disc's grey or green show through.
        // As children of the picture, head and shoulders also grow with its pulse.
        headImage.SetColor({0.16f, 0.19f, 0.24f, 0.85f});
        headImage.raycastTarget = false;
        engine::GameObject& body = engine::CreateUIObject("Shoulders", &pictureObject);
        // Measured from the disc's centre, the shoulders reach from -90 to -20 and the head from
        // -10 to 70, leaving a gap of 10 as the neck.
        UI::Place(body, {0.5f, 0.5f}, {0, -55}, {150, 70});
        auto& bodyImage = body.AddComponent<engine::UIImage>();
        bodyImage.SetSprite(engine::Theme::buttonSprite());
        bodyImage.SetType(engine::UIImage::Type::Sliced);
        bodyImage.SetColor({0.16f, 0.19f, 0.24f, 0.85f});
        bodyImage.raycastTarget = false;

        engine::Text& name =
            UI::Label(root, "NameText", "Searching.", {0.5f, 0}, {0, 90}, {400, 64},
                      engine::Theme::fontSizes().title, kRed, engine::TextAnchor::MiddleCenter, true);
        // This animator sits on the label itself, as its controller's empty path requires. It is
        // left enabled, so a new plate fades its name until SetUser brings a user.
        auto& nameAnimator = name.gameObject().AddComponent<engine::Animator>();
        nameAnimator.SetController("SearchingName");

        engine::GameObject& winner = engine::CreateUIObject("WinnerElements", &root);
        UI::Place(winner, {0.5f, 1}, {0, 10}, {260, 64});
        auto& ribbon = winner.AddComponent<engine::UIImage>();
        ribbon.SetSprite(engine::Theme::buttonSprite());
        ribbon.SetType(engine::UIImage::Type::Sliced);
        ribbon.SetColor({0.95f, 0.75f, 0.2f, 1});
        UI::Label(winner, "Text", "WINNER", {0.5f, 0.5f}, {0, 0}, {260, 64}, engine::Theme::fontSizes().body,
                  c.text, engine::TextAnchor::MiddleCenter, true);

        // The pulse's animator goes on the root, because "Picture" is looked up below the object
        // that carries it.
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController("UserPlate");
        auto& plate = root.AddComponent<UserComponentCtrl>();
        plate.NameText = &name;
        plate.ProfilepicComponentImage = &picture;
        plate.WinnerElements = &winner;
        plate.Animator = &animator;
        plate.NameTextAnimator = &nameAnimator;
        // As the plate starts when it is made active.
        picture.SetColor(kGrey);
        winner.SetActive(false);
    });
}
