/*
 * Reads an item's render section into sprite, prefab and display settings.
 */
#include "data/RenderData.hpp"

#include "common/UtilsBase.hpp"
#include "data/RecordReader.hpp"

namespace Data {

namespace {

std::string Name(const JsonValue& section, std::string_view key) {
    // A missing key and a value that is not a text both give the empty string.
    return UtilsBase::GetString(section, {key}, std::string()).value_or(std::string());
}

}  // namespace

void RenderData::SetData(const JsonValue& renderData) {
    // An absent section returns before any assignment, so the fields keep the values they had, not
    // the defaults passed below.
    if (RecordReader::IsAbsent(renderData)) return;
    prefabPixelSpriteName = Name(renderData, "ppsn");
    armaturePrefabName = Name(renderData, "apn");
    prefabSpriteName = Name(renderData, "psn");
    showShadow = UtilsBase::GetBool(renderData, {"ss"}, false);
    thumbName = Name(renderData, "th");
    avatar = Name(renderData, "avtr");
    randomizePosition = UtilsBase::GetBool(renderData, {"rp"}, true);
    invisibleOnOutOfScreen = UtilsBase::GetBool(renderData, {"invos"}, true);
}

}  // namespace Data
