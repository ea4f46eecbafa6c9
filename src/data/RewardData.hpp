#pragma once
// One reward line: an item id and how many.

#include "common/DataTypes.hpp"

namespace Data {

class RewardData {
public:
    RewardData() = default;
    RewardData(ResourceItemIDs rewardItemId, int count) : resourceItemId(rewardItemId), count(count) {}

    ResourceItemIDs resourceItemId{};  // any item id, not only the named resources
    int count = 0;
};

}  // namespace Data
