#pragma once
// A price: the resource item paid and the amount. Both are -1 when the record has no cost.

#include "common/JsonValue.hpp"

namespace Data {

class CostData {
public:
    int costType = -1;  // the resource item id paid (coins 148, courage 151, rage 152, fuel 257, cash 272)
    int cost = -1;

    // Reads a cost object: its first key is the resource id (a text of digits), that key's value the
    // amount, truncated toward zero; later keys are ignored. None (or a JSON null) leaves -1 and -1. A first
    // key that is not a whole number gives type 0 and amount -1. An object without keys, or a value that is
    // not an object, is an error of the configuration (Data::ConfigurationError).
    void SetData(const JsonValue& data);
};

}  // namespace Data
