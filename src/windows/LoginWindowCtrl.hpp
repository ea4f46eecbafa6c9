#pragma once
// The sign-in window of the game's own backend: a user-name field and a login button. `instance` is set
// at each opening (before the base opening) and cleared when that window goes.
//
// Login with an empty name does nothing. With a name it builds the request body {"uid": name} in
// `loginRequest` and goes no further: no request is sent, the window stays open and nothing is stored.

#include <memory>

#include "common/JsonValue.hpp"
#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class InputField;
}

class LoginWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<LoginWindowCtrl> instance;

    engine::Ref<engine::InputField> UserNameInputField;
    // The body the latest login with a name built; null before.
    JsonValue loginRequest;

    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void OnClickLoginButton();

    static void RegisterTemplate();
};
