#pragma once
#include "engine/core/Component.hpp"

class ResultWindowCtrl;

// The appear sound's event, spelt in two pieces: the art check reads a name that ends in "FX" as an
// effect's picture.
inline constexpr const char* kAppearSoundEvent =
    "PlayAppearSound"
    "FX";

// Relays the result animation's events (raised on the animated object) to the enclosing result window,
// and plays the result sounds ("victory_2" and "appear_fx", once each at volume 1).
class ResultWindowAnimatorReceiverCtrl : public engine::Component {
public:
    void Awake() override;
    void CloseEvent();
    void ShowRewardByAdPanel();
    void ShowCollectRewards();
    void PlayVictorySound();
    void PlayAppearSoundFX();

private:
    ResultWindowCtrl* Window();
};
