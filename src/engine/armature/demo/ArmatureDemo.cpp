/*
 * Builds a fixed scene from a camera, a ground strip and two separately built armatures. Each
 * armature is configured only if its own build succeeded.
 */
#include "engine/armature/demo/ArmatureDemo.hpp"

#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureFactory.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/QuadRenderer.hpp"

namespace engine {

void BuildArmatureDemo() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 0.4f, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 0.6f;
    camera.backgroundColor = Color::FromRGBA8(200, 220, 235);

    GameObject& ground = GameObject::Create("Ground");
    auto& strip = ground.AddComponent<QuadRenderer>();
    // The rectangle spans y from -0.3 to 0, so its top edge lies at the height where both
    // armatures are placed.
    strip.SetRect(Rect(-2, -0.3f, 4, 0.3f));
    strip.SetColor(Color::FromRGBA8(90, 140, 70));
    // Sorts the strip below the default order, to keep it behind the figures.
    strip.sortingOrder = -1;

    if (Armature* idle = ArmatureFactory::Build("sample")) {
        idle->gameObject().SetName("IdleArmature");
        idle->transform().SetPosition({-0.45f, 0, 0});
        idle->Play("idle", true);
    }
    if (Armature* attack = ArmatureFactory::Build("sample")) {
        attack->gameObject().SetName("AttackArmature");
        attack->transform().SetPosition({0.45f, 0, 0});
        attack->SetFlipX(true);
        attack->Play("attack", true);
    }
}

}  // namespace engine
