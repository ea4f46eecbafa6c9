#pragma once
// The social window (template "SocialMediaWindow", over another window; a new window on every
// opening): three pages of the makers (a social network, a video channel, a photo site), each worth
// 100 coins once. A page's button shows while its key is unset ("facebook_subscribed",
// "youtube_subscribed", "instagram_subscribed"); a tap pays the coins (through the orchestrator's
// earned rewards), opens the page (Config::facebookLink, youtubeLink, instagramLink), sets and saves the
// key, sends the analytics event of the key's name, redraws the main menu and then the window, which
// closes itself once all three keys are set.

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
}

class SocialMediaWindowCtrl : public ClosableWindowCtrl {
public:
    static constexpr int kReward = 100;

    engine::Ref<engine::GameObject> YoutubeButton;
    engine::Ref<engine::GameObject> FacebookButton;
    engine::Ref<engine::GameObject> InstagramButton;

    // The base, then Refresh.
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    // Each button shown while its key is unset; the window closes when all three are set.
    void Refresh();
    void OnClickFacebookButton();
    void OnClickYoutubeButton();
    void OnClickInstagramButton();
    // The 100 coins.
    void GenerateReward();
    void OnClickCloseButton();

    static void RegisterTemplate();

private:
    void Subscribe(const std::string& link, const char* key);
};
