/*
 * Runs an icon's flight in two stages joined by the target reference. SetData sets the sprite and
 * starts a coroutine that picks the target after a short random wait; until then Update returns at
 * once, and afterwards it moves the icon every frame until it arrives.
 */
#include "windows/CollectItemCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"

std::string CollectItemCtrl::IconName(int id) {
    switch (id) {
        case 106:
            return "booster_production_icon";
        case 107:
            return "booster_shield_icon";
        case 108:
            return "booster_attack_icon";
        case 148:
            return "coin_icon";
        case 155:
            return "xp_icon";
        case 257:
            return "fuel_icon";
        case 272:
            return "cash_icon";
        case 658:
            return "booster_reinforcement_icon";
        case 719:
            return "quest_streak_token_icon";
        default:
            return "";
    }
}

// Without an image or a UIController the sprite is left alone, but the flight starts all the same.
void CollectItemCtrl::SetData(int id) {
    itemId = id;
    if (engine::UIImage* image = Image.get())
        if (UIController* ui = UIController::Current()) image->SetSprite(ui->GetSpriteByName(IconName(id)));
    StartCoroutine(_GoToTarget(), "CollectItemCtrl._GoToTarget");
}

engine::Routine CollectItemCtrl::_GoToTarget() {
    const float r = engine::Random::Range(0.5f, 1.0f);
    // The wait lies between about 0.17 and 0.33 seconds, so icons created almost together do not
    // leave in one block.
    co_await engine::WaitForSeconds(r / 3);
    const WindowController* host = WindowController::instance.get();
    // With no window controller the target stays unset, and Update leaves the icon where it is.
    if (host == nullptr) co_return;
    switch (itemId) {
        case 148:
            target = host->CoinResourcePanel;
            break;
        case 257:
            target = host->FuelResourcePanel;
            break;
        case 272:
            target = host->CashResourcePanel;
            break;
        default:
            target = host->BackButton;
            break;
    }
}

void CollectItemCtrl::Update() {
    const engine::GameObject* goal = target.get();
    if (goal == nullptr) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& own = transform();
    // Read anew each frame, so the icon follows a panel that moves during the flight.
    const engine::Vector3 to = goal->transform().position();
    // MoveTowards does not overshoot, so the arrival test below is met however fast the icon has
    // become. The step uses the speed from before this frame's growth: with frames of 0.1 seconds
    // the first step is 1 unit, the speed rises to 110 and the second step is 11.
    own.SetPosition(engine::Vector3::MoveTowards(own.position(), to, speed * dt));
    speed += kAcceleration * dt;
    if (engine::Vector3::Distance(own.position(), to) < 0.001f) engine::Destroy(&gameObject());
}

void CollectItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72});
        auto& image = root.AddComponent<engine::UIImage>();
        image.SetPreserveAspect(true);
        // Lets taps pass through the icon to whatever lies beneath it, such as the rewards
        // window's skip button.
        image.raycastTarget = false;
        root.AddComponent<CollectItemCtrl>().Image = &image;
    });
}
