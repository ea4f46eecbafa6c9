#pragma once
// The player's identity and summary as the backend and the versus mode exchange it.

#include <string>
#include <utility>

#include "common/JsonValue.hpp"

namespace Data {

class UserData {
public:
    // Sets `id` and `nickname`; every other field keeps its zero value.
    UserData(std::string id, std::string name) : id(std::move(id)), nickname(std::move(name)) {}

    std::string id;
    std::string gpgUid;
    std::string nickname;
    int xp = 0;
    int missionWins = 0;
    int coinCount = 0;
    std::string troops;
    JsonValue itemLevels;
    JsonValue dailyRewards;
    JsonValue boosterPacks;
    bool isSoundEffectsOn = false;
    bool isMusicOn = false;
    std::string xAuth;
};

}  // namespace Data
