#pragma once
// A font family for labels: one file per style (regular, bold, italic, bold italic; a missing style
// falls back to bold or regular). Labels ask for the font at a pixel size; sizes are loaded once and
// shared.
//
// Default(): DejaVu Sans (covers Latin, Greek and Cyrillic), from the assets folder "fonts/" or the
// system's copy.

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

class Font;

class FontAsset {
public:
    FontAsset(std::string name, std::string regular, std::string bold = {}, std::string italic = {},
              std::string boldItalic = {});

    static std::shared_ptr<FontAsset> Default();
    // A family from one file per style; empty paths fall back as described above.
    static std::shared_ptr<FontAsset> Load(std::string name, std::string regular, std::string bold = {},
                                           std::string italic = {}, std::string boldItalic = {});

    const std::string& name() const { return name_; }
    bool hasBold() const { return !bold_.empty(); }

    // The font at `pixelSize` (at least 1); null when no file of the family loads.
    std::shared_ptr<Font> Get(int pixelSize, bool bold, bool italic);

private:
    std::string name_, regular_, bold_, italic_, boldItalic_;
    bool isDefault_ = false;
    std::map<std::tuple<int, bool, bool>, std::shared_ptr<Font>> cache_;
};

}  // namespace engine
