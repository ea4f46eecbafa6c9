/*
 * Forwards two look-ups to functions installed at run time. Calling an empty std::function throws,
 * so each wrapper tests it first and otherwise returns its fallback.
 */
#include "data/RecordServices.hpp"

#include "data/BattleRecords.hpp"

namespace Data {

std::function<std::shared_ptr<ResourceItemData>(int)> RecordServices::getResourceItem;
std::function<int(int)> RecordServices::getBoosterLevel;

std::shared_ptr<ResourceItemData> RecordServices::GetResourceItem(int itemId) {
    return getResourceItem ? getResourceItem(itemId) : nullptr;
}

int RecordServices::GetBoosterLevel(int itemId) {
    return getBoosterLevel ? getBoosterLevel(itemId) : 0;
}

}  // namespace Data
