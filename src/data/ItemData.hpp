#pragma once
// One item of the game-data configuration, as the catalogue keeps it for every group.

#include <string>

#include "common/JsonValue.hpp"

namespace Data {

class ItemData {
public:
    int id = 0;               // the item's "id"; set by the catalogue walk
    std::string name;         // the item's "name"
    std::string parentGroup;  // the group whose "items" list holds the item; set by the catalogue walk
    JsonValue data;           // the whole item object (with "id", "name" and "data")

    // Keeps the item object and takes its "name". An item without "name" is an error of the
    // configuration (Data::ConfigurationError).
    void SetData(const JsonValue& itemData);
};

}  // namespace Data
