// The remote-configuration values the catalogue keeps, and the fixed answers of RemoteConfigController.

#include "CatalogueTestSupport.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Texture.hpp"
#include "services/RemoteConfigController.hpp"

namespace catalogue_test {
namespace {

using ::testing::ElementsAre;

std::shared_ptr<engine::Texture> TextureHandle() {
    return engine::Texture::Create(1, 1);
}

// Records the addresses asked for; the test completes each request when it likes.
struct FakeTextureLoader {
    // The two lists grow together and nothing is taken out, so callbacks[i] answers requested[i]
    // for the whole test, even after a second round of requests.
    std::vector<std::string> requested;
    std::vector<Items::TextureCallback> callbacks;

    void Install() {
        // The hook belongs to the Items class, not to one catalogue, so it must be in place before
        // the frame that completes the fetch. The lambda holds a bare pointer to this loader,
        // which therefore has to outlive the loads asked for through it.
        Items::tryGetTextureFromPath = [this](const std::string& path, Items::TextureCallback callback) {
            requested.push_back(path);
            callbacks.push_back(std::move(callback));
        };
    }
};

class RemoteConfigTest : public CatalogueTest {};

TEST_F(RemoteConfigTest, ValuesArriveWhenTheFetchCompletesInALaterFrame) {
    remote->strings["promo_app_link_android"] = "https://example.com/android";
    remote->strings["promo_app_link_ios"] = "https://example.com/ios";
    remote->strings["promo_app_description"] = "Another game";
    remote->bools["use_real_ad_ids"] = true;
    remote->bools["bread_by_ads_enabled"] = true;

    // The remote values are set before this line because the constructor itself starts the fetch.
    // The fields still hold their initial state until the next frame delivers the answer.
    items = std::make_unique<Items>();
    EXPECT_EQ(remote->fetchCount, 1);
    EXPECT_EQ(items->promoAppLinkAndroid, std::nullopt);
    EXPECT_EQ(items->promoAppImges, std::nullopt);
    EXPECT_FALSE(items->useRealAdIds);
    EXPECT_TRUE(items->useInAppReview);

    // The key for this flag is absent, so its default is true. Clearing it first proves that the
    // completed fetch writes the default; otherwise the check below would pass on the initial
    // value alone.
    items->useInAppReview = false;
    host.Frame();
    EXPECT_EQ(items->promoAppLinkAndroid, "https://example.com/android");
    EXPECT_EQ(items->promoAppLinkIOS, "https://example.com/ios");
    EXPECT_EQ(items->promoDescription, "Another game");
    EXPECT_EQ(items->promoAppImges, "");  // absent keys give their defaults
    EXPECT_TRUE(items->useRealAdIds);
    EXPECT_TRUE(items->breadByAdsEnabled);
    EXPECT_TRUE(items->useInAppReview);
    EXPECT_EQ(items->preloadedImages, std::nullopt);
}

TEST_F(RemoteConfigTest, WithoutImagesNothingIsRequested) {
    FakeTextureLoader loader;
    loader.Install();
    // The first pass leaves the key absent and the second stores an empty string. Both must end
    // the same way: no request at all, not even for one empty piece, and a list that stays unset
    // rather than empty.
    for (const char* images : {static_cast<const char*>(nullptr), ""}) {
        if (images) remote->strings["promo_app_images"] = images;
        items = std::make_unique<Items>();
        host.Frame();
        EXPECT_TRUE(loader.requested.empty());
        EXPECT_EQ(items->preloadedImages, std::nullopt);
        EXPECT_EQ(items->promoAppLinkAndroid, "");
        EXPECT_FALSE(items->useRealAdIds);
    }
}

TEST_F(RemoteConfigTest, ImagesArriveInTheOrderTheirLoadsFinish) {
    FakeTextureLoader loader;
    loader.Install();
    remote->strings["promo_app_images"] = "https://example.com/a.png,,https://example.com/c.png";
    items = std::make_unique<Items>();
    host.Frame();
    // Every piece is asked for, the empty one between two commas too.
    ASSERT_THAT(loader.requested, ElementsAre("https://example.com/a.png", "", "https://example.com/c.png"));
    // The list gets a value only once a load has succeeded; asking for the images does not create
    // it.
    EXPECT_EQ(items->preloadedImages, std::nullopt);

    const auto a = TextureHandle();
    const auto c = TextureHandle();
    // The loads finish in the order 2, 1, 0, so the list becomes c, a, the reverse of the order in
    // which they were requested.
    loader.callbacks[2](c);
    loader.callbacks[1](nullptr);  // a failed load adds nothing
    loader.callbacks[0](a);
    ASSERT_TRUE(items->preloadedImages);
    EXPECT_THAT(*items->preloadedImages, ElementsAre(c, a));

    // A second completion reads again and appends again.
    remote->CompleteAgain();
    // The second round adds three requests to the first three, at indices 3 to 5. One success
    // among them takes the list from two entries to three, even though texture a is already in it.
    EXPECT_EQ(loader.requested.size(), 6u);
    loader.callbacks[3](a);
    EXPECT_EQ(items->preloadedImages->size(), 3u);

    // A load that finishes after the catalogue is gone is dropped.
    items.reset();
    // The loader still owns this callback, so it can run after the catalogue's end. There is no
    // value left to check: the call only has to return without touching the destroyed object.
    loader.callbacks[4](c);
}

TEST_F(RemoteConfigTest, ControllerAnswersWithFixedValues) {
    engine::GameObject& object = engine::GameObject::Create("RemoteConfig");
    RemoteConfigController& controller = object.AddComponent<RemoteConfigController>();
    // The instance is set as soon as the component is added, while the difficulty map has no value
    // until Init gives it an empty one.
    ASSERT_EQ(RemoteConfigController::instance.get(), &controller);
    EXPECT_FALSE(controller._missionDifficultyMap.has_value());
    controller.Init();
    ASSERT_TRUE(controller._missionDifficultyMap.has_value());
    EXPECT_TRUE(controller._missionDifficultyMap->empty());

    EXPECT_FLOAT_EQ(controller.GetMissionDifficulty(1), 1.0f);
    // The map is empty here, so a mission without an entry gets the factor 1.
    EXPECT_FLOAT_EQ(controller.GetMissionDifficulty(999), 1.0f);
    EXPECT_EQ(controller.GetInBetweenAdTime(), 47);
    EXPECT_EQ(controller.GetMinimumMissionForAd(), 8);
    EXPECT_TRUE(controller.IsRateAppOldWindow());
    EXPECT_FALSE(controller.IsUsingInAppReviewSystem());

    EXPECT_EQ(RemoteConfigController::GetKey("in_between_ad_time"), "in_between_ad_time");
    // The environment is shared state read at each call. Only DEVELOPMENT adds the suffix here;
    // STAGING uses the plain key.
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    EXPECT_EQ(RemoteConfigController::GetKey("in_between_ad_time"), "in_between_ad_time_dev");
    Config::env = Data::ENVIRONMENT::STAGING;
    EXPECT_EQ(RemoteConfigController::GetKey("in_between_ad_time"), "in_between_ad_time");

    EXPECT_EQ(RemoteConfigController::GetUnitLevelUpgradeCost(1), 19);
    EXPECT_EQ(RemoteConfigController::GetUnitLevelUpgradeCost(19), 378507);
    // Levels 1 and 19 have a cost, while their outer neighbours 0 and 20 give 0 instead of
    // failing.
    EXPECT_EQ(RemoteConfigController::GetUnitLevelUpgradeCost(0), 0);
    EXPECT_EQ(RemoteConfigController::GetUnitLevelUpgradeCost(20), 0);

    engine::DestroyImmediate(&object);
    EXPECT_FALSE(RemoteConfigController::instance);
}

}  // namespace
}  // namespace catalogue_test
