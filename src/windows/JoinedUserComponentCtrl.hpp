#pragma once
// A name plate of the battle overlay in a versus battle: a player's name and, where the plate has one, a
// "READY" mark (hidden whenever the name is set).
//
// The template "JoinedUserComponent" builds one.

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class JoinedUserComponentCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "JoinedUserComponent";

    engine::Ref<engine::Text> NameText;
    // May be absent.
    engine::Ref<engine::GameObject> ReadyLabel;

    void SetName(std::string_view name);
    void SetReady(bool isReady);

    // A plate named `name` under `parent`, its centre at `position` from the parent's centre.
    static JoinedUserComponentCtrl& Build(engine::GameObject& parent, const std::string& name,
                                          engine::Vector2 position);
    static void RegisterTemplate();
};
