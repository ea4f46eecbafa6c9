#include "data/RenderData.hpp"

#include "common/Utils.hpp"
#include "data/RecordReader.hpp"

namespace Data {

namespace {

std::string Name(const JsonValue& section, std::string_view key) {
    return Utils::GetString(section, {key}, std::string()).value_or(std::string());
}

}  // namespace

void RenderData::SetData(const JsonValue& renderData) {
    if (RecordReader::IsAbsent(renderData)) return;
    prefabPixelSpriteName = Name(renderData, "ppsn");
    armaturePrefabName = Name(renderData, "apn");
    prefabSpriteName = Name(renderData, "psn");
    showShadow = Utils::GetBool(renderData, {"ss"}, false);
    thumbName = Name(renderData, "th");
    avatar = Name(renderData, "avtr");
    randomizePosition = Utils::GetBool(renderData, {"rp"}, true);
    invisibleOnOutOfScreen = Utils::GetBool(renderData, {"invos"}, true);
}

}  // namespace Data
