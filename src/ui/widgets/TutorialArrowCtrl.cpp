/*
 * Keeps an arrow on a target by working out its place anew every frame. SetTarget hides the
 * picture and stores the target; LateUpdate keeps the arrow above its siblings and calls Place.
 * Place carries the target's point from world to screen, shifts it, converts it into the parent's
 * rectangle and only then shows the picture. A new target that cannot be placed yet therefore
 * shows no arrow.
 */
#include "ui/widgets/TutorialArrowCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"

// The shift in world units that stands the arrow off its target: 0 above it, 90 to the left, 180
// below, -90 to the right. The comparison is exact, so 270 or 45 gives no shift.
engine::Vector2 TutorialArrowCtrl::OffsetFor(float angle) {
    if (angle == 0) return {0, 0.5f};
    if (angle == 90) return {-0.5f, 0};
    if (angle == 180) return {0, -0.5f};
    if (angle == -90) return {0.5f, 0};
    return {0, 0};
}

void TutorialArrowCtrl::SetTarget(engine::GameObject* target) {
    // Hidden until Place succeeds, so the arrow is not seen at the former target's position. With
    // a null target it stays hidden.
    if (engine::GameObject* arrow = Arrow.get()) arrow->SetActive(false);
    _target = target;
    gameObject().SetAsLastSibling();
}

// Runs after the frame's Update calls, so the arrow follows movement made in them without lagging
// a frame.
void TutorialArrowCtrl::LateUpdate() {
    if (!_target) return;
    // A window opened after the arrow (the panel it points into, say) must not cover it.
    if (engine::GameObject* parent = gameObject().parent();
        parent && parent->childCount() > 0 && parent->GetChild(parent->childCount() - 1) != &gameObject())
        gameObject().SetAsLastSibling();
    Place();
}

void TutorialArrowCtrl::Place() {
    engine::GameObject* target = _target.get();
    engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
    engine::GameObject* parent = gameObject().parent();
    engine::RectTransform* parentRect = parent ? engine::RectTransform::Of(*parent) : nullptr;
    if (target == nullptr || rect == nullptr || parentRect == nullptr) return;
    // Only the turn about z is set; x and y keep their values.
    rect->SetLocalEulerAngles({rect->localEulerAngles().x, rect->localEulerAngles().y, angle});

    // The target's screen point: through its canvas when it has one, else through the battle camera. An
    // interface element is pointed at in the middle of its rectangle, wherever its pivot lies.
    const engine::Canvas* targetCanvas = target->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* camera = engine::Camera::main();
    engine::Vector3 point = target->transform().position();
    if (const engine::RectTransform* area = engine::RectTransform::Of(*target)) {
        engine::Vector3 corners[4];
        area->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so their mean is the middle of the rectangle.
        point = (corners[0] + corners[2]) * 0.5f;
    }
    engine::Vector2 screen;
    if (targetCanvas != nullptr)
        screen = targetCanvas->WorldToScreenPoint(point);
    else if (camera != nullptr) {
        const engine::Vector3 p = camera->WorldToScreenPoint(point);
        screen = {p.x, p.y};
    } else
        return;
    // An orthographic camera shows twice its orthographicSize in height: 1080 pixels at size 5
    // make 108 pixels per unit, and a shift of 0.5 is 54 pixels. Size 5 also stands in when there
    // is no main camera, which a target on a canvas does not need.
    const float pixelsPerUnit =
        static_cast<float>(engine::Screen::height()) / (2 * (camera ? camera->orthographicSize : 5.0f));
    screen = screen + OffsetFor(angle) * pixelsPerUnit;

    const engine::Canvas* ownCanvas = gameObject().GetComponentInParent<engine::Canvas>(true);
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parentRect, screen, ownCanvas ? ownCanvas->eventCamera() : nullptr, local))
        return;
    // Anchored at the parent's centre, so the local point (from the parent's pivot) is corrected by
    // where that centre lies.
    const engine::Rect area = parentRect->rect();
    // A 1000 x 600 parent with its pivot at the lower left has its centre at (500, 300), so the
    // local point (700, 400) becomes (200, 100). With a centred pivot the correction is zero.
    const engine::Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    // The subtraction below holds only for anchors at the parent's centre.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(local - centre);
    if (engine::GameObject* arrow = Arrow.get()) arrow->SetActive(true);
}

void TutorialArrowCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::Color color{1.0f, 0.78f, 0.15f, 1};
        // The pivot at the middle of the bottom edge makes the arrow turn about its pointing end,
        // so it stays on the same spot at any angle.
        engine::RectTransform::Ensure(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {80, 120});
        // The picture points down from the arrow's origin at its tip.
        engine::GameObject& arrow = engine::CreateUIObject("Arrow", &root);
        engine::RectTransform::Ensure(arrow).StretchToParent();
        engine::GameObject& shaft = engine::CreateUIObject("Shaft", &arrow);
        engine::RectTransform::Ensure(shaft).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 44}, {30, 76});
        auto& shaftImage = shaft.AddComponent<engine::UIImage>();
        shaftImage.SetColor(color);
        shaftImage.raycastTarget = false;
        engine::GameObject& head = engine::CreateUIObject("Head", &arrow);
        engine::RectTransform& headRect = engine::RectTransform::Ensure(head);
        // A square turned by 45 degrees serves as the head. Its half diagonal is about 37 units,
        // so from its centre at 30 it reaches up to about 67 and overlaps the shaft, which starts
        // at 44.
        headRect.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 30}, {52, 52});
        headRect.SetLocalEulerAngles({0, 0, 45});
        auto& headImage = head.AddComponent<engine::UIImage>();
        headImage.SetColor(color);
        headImage.raycastTarget = false;
        auto& ctrl = root.AddComponent<TutorialArrowCtrl>();
        ctrl.Arrow = &arrow;
        // Starts hidden; Place switches it on once there is a position.
        arrow.SetActive(false);
    });
}
