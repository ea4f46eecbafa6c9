#pragma once
// A player plate of the versus lobby and of the versus result window: the player's picture and name.
// With a player: the name in white, the picture tinted green and one blink ("blinkonce"). Without:
// "Searching." in red over a grey picture while the name's own animator pulses it. As the winner: a blink,
// green, and the winner marks shown; as the loser: grey.
//
// The template "UserComponent" builds one (the size of the lobby's plates).

#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "store/UserData.hpp"

namespace engine {
class Animator;
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class UserComponentCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "UserComponent";

    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::UIImage> ProfilepicComponentImage;
    // May be absent.
    engine::Ref<engine::GameObject> WinnerElements;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Animator> NameTextAnimator;
    std::optional<Data::UserData> _user;

    // Picture grey, winner marks hidden.
    void Awake() override;
    void SetUser(const std::optional<Data::UserData>& user);
    void SetAsWinner(bool isTrue);
    void BlinkOnce();

    static void RegisterTemplate();
};
