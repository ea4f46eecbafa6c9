/*
 * Stores an item's whole object and its name, leaving id and parentGroup untouched.
 */
#include "data/ItemData.hpp"

#include "data/RecordReader.hpp"

namespace Data {

void ItemData::SetData(const JsonValue& itemData) {
    data = itemData;
    name = RecordReader::ItemName(itemData);
}

}  // namespace Data
