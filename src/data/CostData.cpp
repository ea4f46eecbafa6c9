/*
 * Decodes a price object, resetting both fields first so a reused record keeps no old price.
 */
#include "data/CostData.hpp"

#include "common/UtilsBase.hpp"
#include "data/RecordReader.hpp"

namespace Data {

void CostData::SetData(const JsonValue& data) {
    costType = -1;
    cost = -1;
    if (RecordReader::IsAbsent(data)) return;
    const JsonValue::Member& entry = RecordReader::FirstEntry(data, "a cost");
    const auto type = UtilsBase::TryParseStringToInt(entry.key);
    if (!type) {
        costType = 0;
        return;
    }
    // For example {"148": 99.9} becomes type 148 and cost 99.
    costType = *type;
    cost = UtilsBase::TruncateToInt(entry.value.NumericValue());
}

}  // namespace Data
