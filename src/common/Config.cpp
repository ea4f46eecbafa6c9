/*
 * Defines the static settings and gives them their starting values. Each value is written once, in
 * a constant record, and copied from there twice: into the definitions at start-up and again by
 * ResetToDefaults. The settings are plain mutable globals without a lock, so a change is seen by
 * whatever reads them next, while anything already computed from the old value stays as it was. A
 * test that changes one calls ResetToDefaults afterwards, or the change carries over into later
 * tests of the same process.
 */
#include "common/Config.hpp"

namespace {

// The shipped values, in one place for the definitions and for ResetToDefaults. Constant, so the
// settings that are numbers and switches hold their values before any other static initialisation runs.
struct Shipped {
    // With PRODUCTION as the starting value, shortened timers and developer tools need a
    // deliberate change of env.
    Data::ENVIRONMENT env = Data::ENVIRONMENT::PRODUCTION;
    bool inHouseServerEnabled = false;
    // Texts are held as pointers to literals, which live as long as the program and can sit in a
    // constexpr object; the std::string settings make their own copies.
    const char* apiPath = "http://127.0.0.1:8080/api";
    const char* mediaPath = "http://127.0.0.1:8080/media";
    const char* socketPath = "ws://127.0.0.1:8080/socket";
    int localMultiplayerPort = 9999;
    int localMultiplayerDiscoveryPort = 9998;
    const char* localMultiplayerBroadcastAddress = "127.255.255.255";
    const char* localMultiplayerBindAddress = "0.0.0.0";
    const char* analyticsServerHost = "";
    int analyticsServerPort = 3000;
    const char* feedbackWebhook = "";
    const char* reportWebhook = "";
    const char* feedbackBearerToken = "";
    const char* worldClockAddress = "";
    bool newAISystem = true;
    bool newWaveGrapgSystem = true;
    bool singleMissionTutorial = true;
    bool bossesEnabledOnCampaign = true;
    bool localizationEnabled = true;
    bool usingTransulcentUIMode = true;
    bool noEnemyMode = false;
    // These factors are applied while records are read, so changing one later does not alter
    // records already built. The f suffix keeps the constants in single precision, like the
    // settings they fill.
    float rewardsMultiplier = 0.8f;
    float unitLevelUpgradeMultiplier = 1.8f;
    float slowness = 1.0f;
    float dailyRewardCycleMultiplier = 1.0f;
    // With 20 seconds to a day, a week of test days passes in 140 seconds.
    int secondsRegardingDayForTest = 20;
    const char* TEST_GPG_UID = "test-gpg-uid";
    const char* patchName = "enggment OKR release 2";
    const char* privacyLink = "https://example.com/lanewar/privacy";
    const char* storeLink = "https://example.com/lanewar/store";
    const char* facebookLink = "https://example.com/lanewar/social";
    const char* youtubeLink = "https://example.com/lanewar/videos";
    const char* instagramLink = "https://example.com/lanewar/photos";
};

// Default initialisation of a constant works only because each member above has an initialiser; a
// new member without one does not compile.
constexpr Shipped kShipped;

}  // namespace

// Numbers, switches and enumerations are copied from a constant, so they are ready before any code
// runs.
Data::ENVIRONMENT Config::env = kShipped.env;
bool Config::inHouseServerEnabled = kShipped.inHouseServerEnabled;
// The strings may be constructed at run time, in the order of these definitions. A static
// initialiser in another source file could therefore run before them and must not read them.
std::string Config::apiPath = kShipped.apiPath;
std::string Config::mediaPath = kShipped.mediaPath;
std::string Config::socketPath = kShipped.socketPath;
int Config::localMultiplayerPort = kShipped.localMultiplayerPort;
int Config::localMultiplayerDiscoveryPort = kShipped.localMultiplayerDiscoveryPort;
std::string Config::localMultiplayerBroadcastAddress = kShipped.localMultiplayerBroadcastAddress;
std::string Config::localMultiplayerBindAddress = kShipped.localMultiplayerBindAddress;
std::string Config::analyticsServerHost = kShipped.analyticsServerHost;
int Config::analyticsServerPort = kShipped.analyticsServerPort;
std::string Config::feedbackWebhook = kShipped.feedbackWebhook;
std::string Config::reportWebhook = kShipped.reportWebhook;
std::string Config::feedbackBearerToken = kShipped.feedbackBearerToken;
std::string Config::worldClockAddress = kShipped.worldClockAddress;
bool Config::newAISystem = kShipped.newAISystem;
bool Config::newWaveGrapgSystem = kShipped.newWaveGrapgSystem;
bool Config::singleMissionTutorial = kShipped.singleMissionTutorial;
bool Config::bossesEnabledOnCampaign = kShipped.bossesEnabledOnCampaign;
bool Config::localizationEnabled = kShipped.localizationEnabled;
bool Config::usingTransulcentUIMode = kShipped.usingTransulcentUIMode;
bool Config::noEnemyMode = kShipped.noEnemyMode;
float Config::rewardsMultiplier = kShipped.rewardsMultiplier;
float Config::unitLevelUpgradeMultiplier = kShipped.unitLevelUpgradeMultiplier;
float Config::slowness = kShipped.slowness;
float Config::dailyRewardCycleMultiplier = kShipped.dailyRewardCycleMultiplier;
int Config::secondsRegardingDayForTest = kShipped.secondsRegardingDayForTest;
std::string Config::TEST_GPG_UID = kShipped.TEST_GPG_UID;
std::string Config::patchName = kShipped.patchName;
std::string Config::privacyLink = kShipped.privacyLink;
std::string Config::storeLink = kShipped.storeLink;
std::string Config::facebookLink = kShipped.facebookLink;
std::string Config::youtubeLink = kShipped.youtubeLink;
std::string Config::instagramLink = kShipped.instagramLink;

// A new setting needs a member in Shipped, a definition above and a line here. Forgetting the line
// here still compiles, but the setting then keeps a test's value after the reset.
void Config::ResetToDefaults() {
    env = kShipped.env;
    inHouseServerEnabled = kShipped.inHouseServerEnabled;
    // Assigns into the existing string: references to the setting stay good, but a pointer taken
    // earlier with c_str() may no longer be valid.
    apiPath = kShipped.apiPath;
    mediaPath = kShipped.mediaPath;
    socketPath = kShipped.socketPath;
    localMultiplayerPort = kShipped.localMultiplayerPort;
    localMultiplayerDiscoveryPort = kShipped.localMultiplayerDiscoveryPort;
    localMultiplayerBroadcastAddress = kShipped.localMultiplayerBroadcastAddress;
    localMultiplayerBindAddress = kShipped.localMultiplayerBindAddress;
    analyticsServerHost = kShipped.analyticsServerHost;
    analyticsServerPort = kShipped.analyticsServerPort;
    feedbackWebhook = kShipped.feedbackWebhook;
    reportWebhook = kShipped.reportWebhook;
    feedbackBearerToken = kShipped.feedbackBearerToken;
    worldClockAddress = kShipped.worldClockAddress;
    newAISystem = kShipped.newAISystem;
    newWaveGrapgSystem = kShipped.newWaveGrapgSystem;
    singleMissionTutorial = kShipped.singleMissionTutorial;
    bossesEnabledOnCampaign = kShipped.bossesEnabledOnCampaign;
    localizationEnabled = kShipped.localizationEnabled;
    usingTransulcentUIMode = kShipped.usingTransulcentUIMode;
    noEnemyMode = kShipped.noEnemyMode;
    rewardsMultiplier = kShipped.rewardsMultiplier;
    unitLevelUpgradeMultiplier = kShipped.unitLevelUpgradeMultiplier;
    slowness = kShipped.slowness;
    dailyRewardCycleMultiplier = kShipped.dailyRewardCycleMultiplier;
    secondsRegardingDayForTest = kShipped.secondsRegardingDayForTest;
    TEST_GPG_UID = kShipped.TEST_GPG_UID;
    patchName = kShipped.patchName;
    privacyLink = kShipped.privacyLink;
    storeLink = kShipped.storeLink;
    facebookLink = kShipped.facebookLink;
    youtubeLink = kShipped.youtubeLink;
    instagramLink = kShipped.instagramLink;
}
