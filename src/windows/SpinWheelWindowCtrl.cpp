/*
 * Runs a prize wheel: the window charges for a spin, the wheel controller turns and settles, and
 * the landed sector's reward is paid. The prize index is drawn before the wheel moves, and the end
 * angle is computed from it; settling may still move it on by one sector. Control goes from the
 * window's TurnWheel to the controller's Update, SettleWheel and SettleFinal, then back through
 * OnEndTurning to ClaimReward. _isStarted covers the turning and settling the phase after it;
 * together they block a second spin and the closing of the window. Sector labels and payment both
 * rely on the order of the record's rewards.
 */
#include "windows/SpinWheelWindowCtrl.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/SceneController.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/input/Input.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "services/SoundController.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/WindowOptions.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/WindowParts.hpp"

namespace {

bool Development() {
    return Config::env == Data::ENVIRONMENT::DEVELOPMENT;
}

// Sets the rotation about z and zeroes the other two axes; a null object is ignored, so callers
// can pass a handle that has expired.
void Rotate(engine::GameObject* object, float degrees) {
    if (object != nullptr) object->transform().SetEulerAngles({0, 0, degrees});
}

}  // namespace

// ---- The pointer ----

void SpinWheelArrowCtrl::OnTriggerEnter2D(int peg) {
    // Both halves of the earlier swing are stopped first, since two tweens turning the same
    // pointer would fight over its angle.
    engine::Tween::Cancel(_tweenFirst);
    engine::Tween::Cancel(_tweenLast);
    // The same peg twice in a row gives no second click.
    if (peg == _lastCollider) return;
    ++clicks;
    if (SoundController* sound = SoundController::instance.get())
        sound->PlaySoundEffect("spin_tuk", false, 1);
    engine::GameObject* pointer = RectTransform.get();
    const float start = pointer ? pointer->transform().localEulerAngles().z : 0;
    const engine::Ref<engine::GameObject> target(pointer);
    const auto rotate = [target](float value) { Rotate(target.get(), value); };
    const engine::Ref<SpinWheelArrowCtrl> self(this);
    // The time shrinks with the distance left, which keeps the swing speed constant: from 0 to 25
    // degrees takes 0.3 s, from 10 it takes 0.18 s. A start beyond 25 gives 0 instead of a
    // negative time.
    _tweenFirst = engine::Tween::Value(start, 25, std::max(25 - start, 0.0f) * 0.3f / 25, rotate);
    // The return swing starts only when the outward one completes, so pegs arriving quickly keep
    // pushing the pointer out from wherever it is. The handle guards against a pointer destroyed
    // in the meantime.
    _tweenFirst.SetOwner(&gameObject()).SetOnComplete([self, rotate] {
        if (SpinWheelArrowCtrl* arrow = self.get())
            arrow->_tweenLast = engine::Tween::Value(25, 0, 0.15f, rotate).SetOwner(&arrow->gameObject());
    });
    // Remembered only for an accepted peg, as the value the check above compares with.
    _lastCollider = peg;
}

void SpinWheelArrowCtrl::OnDestroy() {
    // Either half of the swing may be running when the pointer goes.
    engine::Tween::Cancel(_tweenFirst);
    engine::Tween::Cancel(_tweenLast);
}

// ---- The wheel ----

engine::AnimationCurve SpinWheelController::DefaultCurve() {
    // Fast at first, slowing to a stop: a steep start and a flat end.
    return engine::AnimationCurve({{0, 0, engine::Keyframe::Auto, 2.6f}, {1, 1, 0, engine::Keyframe::Auto}},
                                  engine::AnimationCurve::Mode::Smooth);
}

void SpinWheelController::SetSpinWheel(Data::SpinWheelIDs id) {
    const Items* items = Items::instance;
    if (const auto record = items ? items->GetSpinWheelItem(static_cast<int>(id)) : nullptr) {
        std::size_t i = 0;
        // Reward i labels sector i, the same position ClaimReward later pays from. Rewards beyond
        // the number of labels are not shown.
        for (const auto& [itemId, count] : record->rewards) {
            if (i >= ResourceItems.size()) break;
            if (ResourceItemCtrl* label = ResourceItems[i].get()) {
                label->gameObject().SetActive(true);
                label->SetData({itemId, count});
            }
            ++i;
        }
        // Sectors without a reward stay unlabelled.
        for (; i < ResourceItems.size(); ++i)
            if (ResourceItemCtrl* label = ResourceItems[i].get()) label->gameObject().SetActive(false);
    }
    if (SpinWheelArrowCtrl* arrow = SpinWheelArrowCollider.get()) arrow->gameObject().SetActive(true);
}

void SpinWheelController::TurnWheel() {
    // A request during a spin or its settling is dropped, so the drawn index cannot change under a
    // moving wheel.
    if (_isStarted || settling) return;
    if (SpinWheelArrowCtrl* arrow = SpinWheelArrowCollider.get()) arrow->gameObject().SetActive(true);
    colliderEnabled = true;
    _isStarted = true;
    _startAngle = 0;
    _randomRewardIndex = engine::Random::Range(0, kSectors);
    const int turns = engine::Random::Range(10, 15);
    // A negative angle turns the wheel clockwise, and sector i stands i * 45 degrees
    // counter-clockwise of the pointer, so this brings it to the top. With 10 turns and index 3
    // the end is -(3600 + 135) = -3735.
    _endAngle = static_cast<float>(-(turns * 360 + _randomRewardIndex * 45));
    _currentRotationTime = 0;
    _maxRotationTime = engine::Random::Range(5.0f, 9.0f);
    // Puts the wheel back to 0 from wherever the last spin left it, so each spin is measured from
    // the same position.
    SetAngle(_startAngle);
}

void SpinWheelController::Update() {
    if (!_isStarted) return;
    // A duration of 0 or less counts as finished, which avoids dividing by zero.
    const float t = _maxRotationTime > 0 ? _currentRotationTime / _maxRotationTime : 1;
    // Time is clamped before the curve and the result after it, so an overshooting curve cannot
    // carry the wheel past the end angle.
    const float a = std::clamp(Curve.Evaluate(std::clamp(t, 0.0f, 1.0f)), 0.0f, 1.0f);
    const float value = _startAngle + (_endAngle - _startAngle) * a;
    SetAngle(value);
    // The angles run downwards, hence the <=. Once the curve gives 1, value equals _endAngle
    // exactly because _startAngle is 0.
    if (value <= _endAngle) {
        // _isStarted falls and SettleWheel raises settling within the same call, so no other code
        // finds the wheel idle between the two phases.
        _isStarted = false;
        SettleWheel();
    }
    // Time advances after the angle is set, so the first frame shows the start angle.
    _currentRotationTime += engine::Time::deltaTime();
}

// The pegs sit on the sector borders, half a sector from each sector's middle; each one that reaches
// the pointer while the trigger is on enters it.
void SpinWheelController::SetAngle(float degrees) {
    angle_ = degrees;
    Rotate(Wheel.get(), degrees);
    // Adding half a sector moves the step onto the borders: 0 degrees gives 0, -22.5 gives 1. At
    // -3735 it is floor(3757.5 / 45) = 83, and 83 % 8 = 3, the sector under the pointer.
    const long peg = static_cast<long>(std::floor((-degrees + kSectorAngle / 2) / kSectorAngle));
    if (peg == peg_) return;
    // Kept up to date even with the trigger off, so borders passed while settling are not reported
    // later. A frame that crosses several borders reports just the last one.
    peg_ = peg;
    // The double modulo keeps the peg number in range for positive angles too: 30 degrees gives
    // -1, which becomes 7.
    if (colliderEnabled)
        if (SpinWheelArrowCtrl* arrow = SpinWheelArrowCollider.get())
            arrow->OnTriggerEnter2D(static_cast<int>(((peg % kSectors) + kSectors) % kSectors));
}

void SpinWheelController::SettleWheel() {
    settling = true;
    // The slow movements that follow make no clicks and do not push the pointer.
    colliderEnabled = false;
    const float from = angle_;
    const engine::Ref<SpinWheelController> self(this);
    const auto set = [self](float value) {
        if (SpinWheelController* wheel = self.get()) wheel->SetAngle(value);
    };
    // The wheel creeps 15 degrees past the sector's middle, 7.5 short of the border at 22.5, so it
    // seems undecided. From -3735 it goes to -3750.
    _tweenForward = engine::Tween::Value(from, from - 15, engine::Random::Range(1.0f, 2.0f), set);
    _tweenForward.SetOwner(&gameObject()).SetOnComplete([self] {
        if (SpinWheelController* wheel = self.get()) wheel->SettleFinal();
    });
}

void SpinWheelController::SettleFinal() {
    // Decides whether the wheel rolls over the border into the next sector or falls back into the
    // drawn one.
    const bool onward = engine::Random::Range(0, 2) == 1;
    const engine::Ref<SpinWheelController> self(this);
    const auto set = [self](float value) {
        if (SpinWheelController* wheel = self.get()) wheel->SetAngle(value);
    };
    // The index must follow the movement, or the prize paid would differ from the sector shown.
    // The modulo takes sector 7 on to 0.
    if (onward) _randomRewardIndex = (_randomRewardIndex + 1) % kSectors;
    const float from = angle_;
    // Both ways end on a sector's middle. From -3750, going on by 30 gives -3780, the middle of
    // sector 4 after index 3; falling back by 15 gives -3735, sector 3 again.
    _tweenFinal = engine::Tween::Value(from, onward ? from - 30 : from + 15, onward ? 1.0f : 0.5f, set);
    _tweenFinal.SetOwner(&gameObject()).SetOnComplete([self] {
        SpinWheelController* wheel = self.get();
        if (wheel == nullptr) return;
        // Cleared before the window is told, so that the wheel already counts as idle when the
        // reward is handled.
        wheel->settling = false;
        engine::Debug::Log("Spin wheel landed on " + std::to_string(wheel->_randomRewardIndex));
        // This finds the window only because RegisterTemplate puts controller and window on the
        // same object.
        if (auto* window = wheel->gameObject().GetComponent<SpinWheelWindowCtrl>())
            window->OnEndTurning(wheel->_randomRewardIndex);
    });
}

void SpinWheelController::OnDestroy() {
    // Stopping the tweens also drops their completion steps, so a destroyed wheel reports no
    // result.
    engine::Tween::Cancel(_tweenForward);
    engine::Tween::Cancel(_tweenFinal);
}

// ---- The window ----

void SpinWheelWindowCtrl::OnEnable() {
    ClosableWindowCtrl::OnEnable();
    // The handler is bound on the first enabling only; binding it again on a later one could make
    // a single tap charge twice.
    if (!firstEnable_) return;
    firstEnable_ = false;
    if (engine::Button* button = SpinButton.get())
        WindowParts::Bind(button, *this, &SpinWheelWindowCtrl::OnClickSpinButton);
}

void SpinWheelWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    const auto options = std::dynamic_pointer_cast<SpinWheelWindowOptions>(record);
    // Null options, or options of another type, open the lucky wheel.
    _spinWheelId = options ? options->spinWheelId : Data::SpinWheelIDs::LUCKY_SPIN;
    const bool lucky = _spinWheelId == Data::SpinWheelIDs::LUCKY_SPIN;
    if (SpinWheelController* wheel = SpinWheelController_.get()) wheel->SetSpinWheel(_spinWheelId);
    // The face is replaced only when BGs holds at least two sprites; otherwise it keeps the one it
    // was built with.
    if (engine::UIImage* face = WheelImage.get(); face && BGs.size() > 1 && lucky)
        face->SetSprite(BGs.front());
    UtilsUi::ChangeText(TitleText.get(), lucky ? "Lucky Spin" : "Golden Spin");
    WindowParts::SetShown(GoldenSpinButton, lucky);
    // The two buttons are switched only when all three exist; InAppButton is tested but not
    // changed.
    if (TicketsButton && RewardAdButton && InAppButton) {
        WindowParts::SetShown(TicketsButton, lucky);
        WindowParts::SetShown(RewardAdButton, lucky);
    }
}

void SpinWheelWindowCtrl::OnClickSpinButton() {
    SceneController* scene = SceneController::Current();
    const Items* items = Items::instance;
    if (scene == nullptr || items == nullptr) return;
    // The cost is taken first, and the wheel turns only if UseCost reports success.
    if (scene->UseCost(148, items->spinWheelCost, "main_menu")) TurnWheel();
}

void SpinWheelWindowCtrl::TurnWheel() {
    // Checked up front because the button is used directly at the end.
    if (!SpinButton) return;
    if (SpinWheelController* wheel = SpinWheelController_.get()) wheel->TurnWheel();
    UtilsUi::ChangeText(SpinButtonText.get(), "Spinning");
    WindowParts::SetShown(CloseButton, false);
    // The controller's own guard would refuse a second spin, but only after OnClickSpinButton had
    // called UseCost, so the button stays disabled until OnEndTurning.
    SpinButton->SetInteractable(false);
}

void SpinWheelWindowCtrl::OnClickLuckySpinButton() {
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowSpinWheelWindow(Data::SpinWheelIDs::LUCKY_SPIN);
}

void SpinWheelWindowCtrl::OnClickInAppButton() {
    TurnWheel();
}

void SpinWheelWindowCtrl::OnEndTurning(int rewardIndex) {
    if (engine::Button* button = SpinButton.get()) button->SetInteractable(true);
    UtilsUi::ChangeText(SpinButtonText.get(), "Spin");
    // The reward is claimed before the close button returns, so the player cannot leave through it
    // with the prize still pending.
    ClaimReward(rewardIndex);
    WindowParts::SetShown(CloseButton, true);
}

void SpinWheelWindowCtrl::ClaimReward(int rewardIndex) {
    const Items* items = Items::instance;
    // Looks up the record by the same _spinWheelId that labelled the sectors, so index and label
    // belong together.
    const auto record = items ? items->GetSpinWheelItem(static_cast<int>(_spinWheelId)) : nullptr;
    SceneController* scene = SceneController::Current();
    if (!record || scene == nullptr) return;
    const auto& entries = record->rewards.Entries();
    // The wheel can have more sectors than the record has rewards; an index beyond them pays
    // nothing.
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(entries.size())) return;
    Data::IntMap prize;
    prize.Add(entries[static_cast<std::size_t>(rewardIndex)].first,
              entries[static_cast<std::size_t>(rewardIndex)].second);
    // The prize has to be among the earned rewards before the next call processes them.
    scene->AddToEarnedRewards(prize);
    scene->CheckAndUpdateEarnedRewards(true);
}

void SpinWheelWindowCtrl::Update() {
    // These keys turn the wheel without UseCost, which is why they work in the development
    // environment only.
    if (!Development() || isClosing) return;
    if (engine::Input::GetKeyDown(engine::Key::T) || engine::Input::GetKeyDown(engine::Key::Space)) {
        const SpinWheelController* wheel = SpinWheelController_.get();
        // Tests the wheel first, because the window's TurnWheel changes the button and its text
        // even when the controller ignores the request.
        if (wheel == nullptr || (!wheel->_isStarted && !wheel->settling)) TurnWheel();
    }
}

void SpinWheelWindowCtrl::Close() {
    // A paid spin always pays out: the window stays until the wheel has settled.
    if (const SpinWheelController* wheel = SpinWheelController_.get();
        wheel && (wheel->_isStarted || wheel->settling))
        return;
    ClosableWindowCtrl::Close();
}

void SpinWheelWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::SpinWheelWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "", {1100, 960});
        engine::GameObject& content = frame.content->gameObject();
        UIController* ui = UIController::Current();
        // Without a UI controller the icons simply get no sprite.
        const auto sprite = [ui](const char* name) { return ui ? ui->GetSpriteByName(name) : nullptr; };

        // The wheel: a disc of eight coloured sectors with a label each, turning about its centre.
        engine::GameObject& wheelObject = engine::CreateUIObject("Wheel", &content);
        engine::RectTransform& wheelRect = engine::RectTransform::Ensure(wheelObject);
        // The pivot at the centre makes the disc, with the sectors and pegs inside it, turn in
        // place.
        wheelRect.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -380}, {620, 620});
        auto& face = wheelObject.AddComponent<engine::UIImage>();
        face.SetSprite(engine::Theme::circleSprite());
        face.SetColor({0.95f, 0.85f, 0.55f, 1});
        face.raycastTarget = false;
        const engine::Color sectorColors[2] = {{0.80f, 0.25f, 0.22f, 1}, {0.22f, 0.45f, 0.75f, 1}};
        std::vector<engine::Ref<ResourceItemCtrl>> labels;
        for (int i = 0; i < SpinWheelController::kSectors; ++i) {
            // Starts at 90 degrees, the top where the pointer is, and goes counter-clockwise:
            // sector 2 is at 180 degrees, that is (-205, 0).
            const float radians = (90 + i * SpinWheelController::kSectorAngle) * 3.14159265f / 180;
            // Sector i lies i sectors counter-clockwise of the pointer when the wheel stands at 0.
            engine::GameObject& sector = engine::CreateUIObject("Sector" + std::to_string(i), &wheelObject);
            engine::RectTransform& sectorRect = engine::RectTransform::Ensure(sector);
            sectorRect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                           {205 * std::cos(radians), 205 * std::sin(radians)}, {190, 190});
            // Each sector is tilted by its own angle so that its label stands upright under the
            // pointer: sector 2 is tilted by 90, and a wheel turned by -90 cancels it.
            sectorRect.SetLocalEulerAngles({0, 0, i * SpinWheelController::kSectorAngle});
            auto& plate = sector.AddComponent<engine::UIImage>();
            plate.SetSprite(engine::Theme::circleSprite());
            plate.SetColor(sectorColors[i % 2]);
            plate.raycastTarget = false;
            if (engine::GameObject* label = engine::Instantiate(ResourceItemCtrl::kTemplate, &sector)) {
                engine::RectTransform::Ensure(*label).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                          {130, 130});
                // Labels are added in sector order, which SetSpinWheel relies on when it matches
                // them to rewards.
                labels.emplace_back(label->GetComponent<ResourceItemCtrl>());
            }
            // The peg on the border after this sector.
            const float pegRadians = radians + SpinWheelController::kSectorAngle / 2 * 3.14159265f / 180;
            engine::GameObject& peg = engine::CreateUIObject("Peg" + std::to_string(i), &wheelObject);
            engine::RectTransform::Ensure(peg).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                   {292 * std::cos(pegRadians), 292 * std::sin(pegRadians)},
                                                   {22, 22});
            auto& pegImage = peg.AddComponent<engine::UIImage>();
            pegImage.SetSprite(engine::Theme::circleSprite());
            pegImage.SetColor({1, 1, 1, 1});
            pegImage.raycastTarget = false;
        }
        // The hub belongs to the content, not the wheel, so it stays still; it repeats the wheel's
        // centre of (0, -380) and must move with it.
        engine::GameObject& hub = engine::CreateUIObject("Hub", &content);
        engine::RectTransform::Ensure(hub).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -380}, {90, 90});
        auto& hubImage = hub.AddComponent<engine::UIImage>();
        hubImage.SetSprite(engine::Theme::circleSprite());
        hubImage.SetColor({0.25f, 0.22f, 0.2f, 1});
        hubImage.raycastTarget = false;

        // The pointer above the wheel, pivoting at its top.
        engine::GameObject& pointer = engine::CreateUIObject("SpinWheelArrow", &content);
        engine::RectTransform& pointerRect = engine::RectTransform::Ensure(pointer);
        // The top is at -40 and the tip at -130, while the wheel's upper edge is at -380 + 310 =
        // -70, so the pointer reaches 60 into the disc, across the ring of pegs.
        pointerRect.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {44, 90});
        auto& pointerImage = pointer.AddComponent<engine::UIImage>();
        pointerImage.SetColor({0.15f, 0.15f, 0.18f, 1});
        pointerImage.raycastTarget = false;
        auto& arrow = pointer.AddComponent<SpinWheelArrowCtrl>();
        arrow.RectTransform = &pointer;

        engine::ButtonParts spin = WindowParts::BottomButton(content, "SpinButton", "Spin", {0, 60},
                                                             {320, 96}, engine::ButtonStyle::Success);
        // The price of a spin beside the button.
        engine::GameObject& price = engine::CreateUIObject("SpinCost", &content);
        engine::RectTransform::Ensure(price).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {290, 60}, {200, 70});
        auto& coin = engine::CreateUIObject("CoinIcon", &price).AddComponent<engine::UIImage>();
        coin.rectTransform().Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {60, 60});
        coin.SetSprite(sprite("coin_icon"));
        coin.SetPreserveAspect(true);
        coin.raycastTarget = false;
        const Items* items = Items::instance;
        // The price is read when the window is built, from the same spinWheelCost that the spin
        // charges; without item data it shows 0.
        engine::Text& cost = engine::UIBuilders::Label(
            price, "CostText", std::to_string(items ? items->spinWheelCost : 0), sizes.body, c.text);
        cost.rectTransform().Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {70, 0}, {130, 60});
        cost.SetAlignment(engine::TextAnchor::MiddleLeft);
        cost.SetFontStyle(engine::FontStyle::Bold);

        auto& wheel = root.AddComponent<SpinWheelController>();
        wheel.Wheel = &wheelObject;
        wheel.Curve = SpinWheelController::DefaultCurve();
        wheel.ResourceItems = labels;
        wheel.SpinWheelArrowCollider = &arrow;
        auto& window = root.AddComponent<SpinWheelWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.WheelImage = &face;
        window.TitleText = frame.title;
        window.SpinWheelController_ = &wheel;
        window.SpinButton = spin.button;
        window.SpinButtonText = spin.label;
        // The whole button object is kept, since TurnWheel hides it and OnEndTurning shows it
        // again.
        window.CloseButton = &frame.closeButton->gameObject();
        // Close is virtual, so binding it through the base class still runs the override that
        // refuses while the wheel moves.
        WindowParts::Bind(frame.closeButton, static_cast<ClosableWindowCtrl&>(window),
                          &ClosableWindowCtrl::Close);
    });
}
