#pragma once
// The prize wheel (template "SpinWheelWindow"): eight sectors, each showing and paying one reward of
// the wheel's record (configuration group "SPIN_WHEELS"). A spin costs Items::spinWheelCost coins; the
// wheel turns 10 to 14 whole turns plus the drawn sector on an ease-out curve for 5 to 9 seconds, then
// settles 15 degrees on and, with even odds, either comes back to the drawn sector or moves on to the
// next one (7 wraps to 0). The landed sector's reward goes through the collect-rewards window.
//
// SpinWheelController turns the wheel; the pegs between the sectors are found from the wheel's angle
// and each peg that reaches the pointer flicks it (SpinWheelArrowCtrl) with a click, while the pointer's
// trigger is on (from the start of a spin until its settle begins).
//
// In development builds T and Space start a free spin through the window (so its buttons follow);
// release builds have no free spin.

#include <memory>
#include <vector>

#include "common/DataTypes.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Tween.hpp"
#include "engine/ui/animation/AnimationClip.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class UIImage;
struct Sprite;
}  // namespace engine
class ResourceItemCtrl;
class SpinWheelWindowCtrl;

// The pointer: a peg entering its trigger cancels its running flick, and a peg other than the last one
// clicks and flicks it to 25 degrees and back.
class SpinWheelArrowCtrl : public engine::Component {
public:
    // The pointer's object (it turns about its pivot).
    engine::Ref<engine::GameObject> RectTransform;
    engine::TweenHandle _tweenFirst;
    engine::TweenHandle _tweenLast;
    // The last peg that touched the pointer; -1 for none.
    int _lastCollider = -1;
    // Clicks played (for the sound's log and the tests).
    int clicks = 0;

    void OnTriggerEnter2D(int peg);
    void OnDestroy() override;
};

class SpinWheelController : public engine::Component {
public:
    static constexpr int kSectors = 8;
    static constexpr float kSectorAngle = 45;

    // The turning wheel's object.
    engine::Ref<engine::GameObject> Wheel;
    // Spin progress over normalised time, rising from 0 to 1.
    engine::AnimationCurve Curve;
    std::vector<engine::Ref<ResourceItemCtrl>> ResourceItems;
    // The pointer's trigger: `SpinWheelArrowCollider` with its enabled flag.
    engine::Ref<SpinWheelArrowCtrl> SpinWheelArrowCollider;
    bool colliderEnabled = false;

    bool _isStarted = false;
    float _startAngle = 0;
    float _endAngle = 0;
    int _randomRewardIndex = 0;
    float _currentRotationTime = 0;
    float _maxRotationTime = 0;
    engine::TweenHandle _tweenForward;
    engine::TweenHandle _tweenFinal;
    // Whether a settle is running (between the end of the turn and OnEndTurning).
    bool settling = false;

    // Labels the sectors from the record (when it exists) and switches the pointer's object on.
    void SetSpinWheel(Data::SpinWheelIDs id);
    // Ignored while a spin runs.
    void TurnWheel();
    void Update() override;
    void OnDestroy() override;

    // The wheel's angle (unwrapped, degrees).
    float angle() const { return angle_; }
    // The ease-out the template gives the wheel.
    static engine::AnimationCurve DefaultCurve();

private:
    void SetAngle(float degrees);
    void SettleWheel();
    void SettleFinal();
    float angle_ = 0;
    long peg_ = 0;
};

class SpinWheelWindowCtrl : public ClosableWindowCtrl {
public:
    std::vector<std::shared_ptr<engine::Sprite>> BGs;
    engine::Ref<engine::UIImage> WheelImage;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::GameObject> GoldenSpinButton, LuckySpinButton, RewardAdButton, InAppButton,
        TicketsButton, CloseButton;
    engine::Ref<SpinWheelController> SpinWheelController_;
    engine::Ref<engine::Button> SpinButton;
    engine::Ref<engine::Text> SpinButtonText;
    Data::SpinWheelIDs _spinWheelId = Data::SpinWheelIDs::LUCKY_SPIN;

    void OnEnable() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    // The spin button: pays the spin, then turns the wheel; a shortfall shows the cost's message.
    void OnClickSpinButton();
    void TurnWheel();
    void OnClickLuckySpinButton();
    // A spin without a cost (the in-app button, which the template leaves out).
    void OnClickInAppButton();
    void OnEndTurning(int rewardIndex);
    void ClaimReward(int rewardIndex);
    // The development keys (T, Space).
    void Update() override;
    // Not while the wheel turns.
    void Close() override;

    static void RegisterTemplate();

private:
    bool firstEnable_ = true;
};
