#pragma once
// Packs the sheets of a sprite group into one atlas picture and writes the group's two files,
// "<folder>/<name>/Texture.png" and "<folder>/<name>/TextureData.json".
//
// Packing (stb_rect_pack, skyline bottom-left): 2 transparent pixels between sheets; the atlas is the
// smallest power-of-two size from 1x1 to 2048x2048 (by area, then the squarer, then the wider) that
// holds every sheet. When none does, the sheets are shrunk alike (nearest pixel) to the largest scale
// that fits, in steps of 1/64; a scale at or below `maxCompressionAllowed` (0.8) means the group does
// not fit: PackTextures fails and nothing is written. The packed rectangles are in texture coordinates
// (0..1, origin bottom-left), one per sprite set, in set order.
//
// Writing: the group name must be a plain folder name (no path separators, not "." or ".."). Both
// files are written beside their final names first and then renamed over them, so a failed run leaves
// the folder as it was. The same group always gives the same bytes.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/SpriteGroup.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Texture;
}

class Atlas {
public:
    static constexpr int kMaximumSize = 2048;
    static constexpr int kPadding = 2;

    float maxCompressionAllowed = 0.8f;
    std::string name;
    SpriteGroup* spriteGroup = nullptr;
    std::shared_ptr<engine::Texture> texture;
    std::vector<engine::Rect> packedRects;
    // Sheet index (in packing order) to sprite-set index.
    std::map<int, int> textureIndexMap;
    // The scale the sheets were packed at (1 when they fit as they are).
    float scale = 1;

    explicit Atlas(SpriteGroup& group);

    // False, with the reason in `error`, when a set has no sheet or the sheets do not fit.
    bool PackTextures(std::string& error);
    // The whole texture-data document.
    JsonValue GetJSONData() const;
    // Writes both files into `folder`/`name`, creating the folders; false, with the reason, when the
    // name is not a folder name or a file cannot be written (nothing is changed then).
    bool Write(const std::string& folder, std::string& error) const;

    // True for a name that is one plain folder name.
    static bool IsFolderName(const std::string& name);
};
