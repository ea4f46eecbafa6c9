#pragma once
// The build settings: static values fixed when the game is built (the shipped values are in Config.cpp).
// Tests may change any of them (and call ResetToDefaults afterwards). The record readers read them while
// the catalogue loads, so a test that wants another environment sets `env` before it builds its records.
//
// The settings record is named Config: its game-wide name starts with two underscores, which C++ reserves.

#include <string>

#include "common/DataTypes.hpp"

class Config {
public:
    // The environment of the build. DEVELOPMENT and STAGING shorten timers and show developer tools.
    static Data::ENVIRONMENT env;

    // Services.
    static bool inHouseServerEnabled;  // the game's own backend
    static std::string apiPath;
    static std::string mediaPath;
    static std::string socketPath;
    static int localMultiplayerPort;
    // The local versus game's discovery: the UDP port the hosts' beacons go to and the address they are
    // sent to (a broadcast address of the network; the shipped one reaches this machine only), and the
    // address a host's game port is bound to ("0.0.0.0": every interface).
    static int localMultiplayerDiscoveryPort;
    static std::string localMultiplayerBroadcastAddress;
    static std::string localMultiplayerBindAddress;
    // Deployment settings of the outside services, empty as shipped. The analytics server that receives
    // mission times (a host name or address; empty: not posted outside development builds, which post
    // to this machine) and its port. The feedback reporter's webhook addresses and the optional bearer
    // token that goes with them (secrets: read from the deployment, never logged; empty: no reports are
    // sent). The world-clock address (empty: the clock does not fetch).
    static std::string analyticsServerHost;
    static int analyticsServerPort;
    static std::string feedbackWebhook;
    static std::string reportWebhook;
    static std::string feedbackBearerToken;
    static std::string worldClockAddress;

    // Feature switches.
    static bool newAISystem;
    static bool newWaveGrapgSystem;
    static bool singleMissionTutorial;
    static bool bossesEnabledOnCampaign;
    static bool localizationEnabled;
    static bool usingTransulcentUIMode;
    static bool noEnemyMode;

    // Balance applied while records are read (single precision).
    static float rewardsMultiplier;
    static float unitLevelUpgradeMultiplier;
    static float slowness;
    static float dailyRewardCycleMultiplier;

    // Test settings: the length of a calendar day in DEVELOPMENT and STAGING builds, and a placeholder
    // game-services identity (never a real one).
    static int secondsRegardingDayForTest;
    static std::string TEST_GPG_UID;

    // Texts and links shown to the player.
    static std::string patchName;
    static std::string privacyLink;
    static std::string storeLink;
    // The makers' pages the social window opens: a social network, a video channel, a photo site.
    static std::string facebookLink;
    static std::string youtubeLink;
    static std::string instagramLink;

    // Puts every setting back to its shipped value.
    static void ResetToDefaults();
};
