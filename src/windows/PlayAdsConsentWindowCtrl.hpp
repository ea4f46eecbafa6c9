#pragma once
// The question before a rewarded advertisement ("Watch an ad to ..."): continue asks for the
// advertisement; its reward runs the opener's callback and closes the window. `instance` is set at each
// opening (before the base opening) and cleared when that window goes.
//
// Continue does nothing before the window has its options (isClicked is true until then), and nothing
// while the advertisement it asked for is still pending (RewardAdRequest), so the reward is paid once
// however often it is tapped.

#include <functional>
#include <memory>

#include "engine/core/Object.hpp"
#include "ui/WindowOptions.hpp"
#include "windows/RewardAdRequest.hpp"

namespace engine {
class Text;
}

class PlayAdsConsentWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<PlayAdsConsentWindowCtrl> instance;

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> DescriptionsText;
    std::function<void()> _callback;
    bool isClicked = true;
    RewardAdRequest adRequest;

    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<PlayAdsConsentWindowOptions>& options);
    void OnClickContinueButton();

    static void RegisterTemplate();
};
