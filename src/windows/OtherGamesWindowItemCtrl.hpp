#pragma once
// The entry of the other-games window (template "OtherGamesWindowItem"): another game's pictures, its
// description, the coin reward for opening it and a play button.
//
// Filled (SetData) from the other-game record of the options' `id`; an id without a record leaves the
// item empty, and its play button then only closes the window. The description appears 0.05 s after
// the filling: the remote promotion text when promotion images were downloaded and that text is not
// empty, else the record's description ("^" as a line break). The reward is the GAME_CONFIGS value
// "OTHER_GAMES_OPEN_REWARD" (0 when missing).
//
// Pictures, every frame: with downloaded promotion images, the raw image cycles through them; else the
// image cycles through the sprites the record's `thumb` names (comma-separated). A new picture every
// 1.5 s of game time; the first frame after the filling already shows the first one; the last one
// shown stays between steps.
//
// Play: the remote promotion link (with downloaded images, when it is not empty) or the record's store
// link opens, "play_now_" + the record's name is sent, the coins are paid, "other_games_clicked_" + the
// record's id is set (the main menu never offers that game again), the main menu is redrawn, the window
// closes and the main menu shows.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/time/Timer.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class RawImage;
class Text;
class UIImage;
}  // namespace engine
namespace Data {
class OtherGamesItemData;
}

class OtherGamesWindowItemCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "OtherGamesWindowItem";
    static constexpr float kPictureSeconds = 1.5f;

    engine::Ref<engine::Text> DescriptionText;
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::RawImage> RawThumb;
    std::shared_ptr<Data::OtherGamesItemData> otherGameItemData;
    std::vector<std::string> thumbs;
    int _rewardCount = 0;
    float _lastUpdatedTime = -999;
    int _thumbIndex = -1;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void Update() override;
    void OnDestroy() override;
    void OnClickPlayNowButton();

    // The remote promotion images, when some were downloaded.
    static bool HasPromotionImages();
    static void RegisterTemplate();

private:
    void ShowDescription();
    engine::TimerHandle description_;
};
