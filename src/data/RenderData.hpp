#pragma once
// How an item is drawn: the templates of its three renderers, its pictures and three switches.
// Read from the top level of the item's "R" section.

#include <string>

#include "common/JsonValue.hpp"

namespace Data {

class RenderData {
public:
    std::string prefabPixelSpriteName;  // "ppsn": the pixel sprite-sheet renderer's template; empty for none
    std::string armaturePrefabName;     // "apn": the armature renderer's template
    std::string prefabSpriteName;       // "psn": the sprite-group renderer's template
    bool showShadow = false;            // "ss"
    std::string thumbName;              // "th": picture in lists
    std::string avatar;                 // "avtr": picture in the player profile
    bool randomizePosition = false;     // "rp"
    bool invisibleOnOutOfScreen = false;  // "invos"

    // Reads the eight keys from an "R" section; a missing key takes its default (no name, no shadow,
    // random position on, hidden off screen on). None (or a JSON null) changes nothing, so an item without
    // "R" keeps every switch off.
    void SetData(const JsonValue& renderData);
};

}  // namespace Data
