#pragma once
// The answers a few records need from other parts of the game, installed by their owners: the catalogue
// installs the resource look-up before it reads the scene items, and the progress store installs the
// booster-level look-up when it loads. Tests install their own. Until installed, the resource look-up
// finds nothing and every booster level is 0.

#include <functional>
#include <memory>

namespace Data {

class ResourceItemData;

class RecordServices {
public:
    // The resource record with this item id, or nullptr.
    static std::function<std::shared_ptr<ResourceItemData>(int itemId)> getResourceItem;
    // The player's level (0 to 10) of the booster pack with this item id.
    static std::function<int(int itemId)> getBoosterLevel;

    static std::shared_ptr<ResourceItemData> GetResourceItem(int itemId);
    static int GetBoosterLevel(int itemId);
};

}  // namespace Data
