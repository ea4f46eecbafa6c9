// The remote-configuration values the catalogue keeps: the cross-promotion of another game and two
// switches. Game balance never comes from here.

#include "common/AppServices.hpp"
#include "data/Items.hpp"
#include "data/RecordReader.hpp"
#include "engine/services/RemoteConfig.hpp"

void Items::_ConfigFetchCompleted() {
    useInAppReview = true;

    const std::shared_ptr<engine::IRemoteConfig> current = AppServices::RemoteConfig();
    const engine::IRemoteConfig& service = *current;
    promoAppLinkAndroid = service.GetString("promo_app_link_android", "");
    promoAppLinkIOS = service.GetString("promo_app_link_ios", "");
    promoAppImges = service.GetString("promo_app_images", "");
    promoDescription = service.GetString("promo_app_description", "");
    useRealAdIds = service.GetBool("use_real_ad_ids", false);
    breadByAdsEnabled = service.GetBool("bread_by_ads_enabled", false);

    if (!promoAppImges || promoAppImges->empty() || !tryGetTextureFromPath) return;

    // Every piece between commas is an address, empty ones included; the images keep the order in which
    // their loads finish, and a failed load adds nothing.
    const std::weak_ptr<int> alive = alive_;
    for (const std::string& address : Data::RecordReader::Split(*promoAppImges, ',')) {
        tryGetTextureFromPath(address, [this, alive](std::shared_ptr<engine::Texture> texture) {
            if (alive.expired() || !texture) return;
            if (!preloadedImages) preloadedImages.emplace();
            preloadedImages->push_back(std::move(texture));
        });
    }
}
