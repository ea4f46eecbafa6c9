#pragma once
// The other-games window (template "OtherGamesWindow", back and home buttons and the three resource
// panels; a new window on every opening, UIController::ShowOtherGamesWindow(id)): one
// OtherGamesWindowItemCtrl, made from `OtherGamesWindowItem` under `MiddleContainer`, for the other-game
// record of the options' id.

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
}
struct OtherGamesWindowOptions;

class OtherGamesWindowCtrl : public ClosableWindowCtrl {
public:
    // The template name of the item.
    std::string OtherGamesWindowItem;
    engine::Ref<engine::GameObject> MiddleContainer;

    // The base, then the item made and filled with the options' id.
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;

    static void RegisterTemplate();

private:
    void _SetOptions(const std::shared_ptr<OtherGamesWindowOptions>& options);
};
