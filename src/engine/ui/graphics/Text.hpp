#pragma once
// A label: UTF-8 text laid out in the rectangle.
//
// - Line breaks at '\n'; with horizontalOverflow Wrap, lines also break at the last space that keeps
//   them inside the width (a word longer than the width breaks where it must). Overflow never wraps.
// - verticalOverflow Truncate drops the lines that do not fit the height; Overflow draws them.
// - `alignment` places the block and each line (upper/middle/lower, left/centre/right).
// - Rich text (supportRichText): <b>, <i>, <color=...>, <size=...> (see RichText.hpp).
// - `fontStyle` applies to the whole label; fontStyle() == FontStyle::Bold tests "exactly bold".
// - `fontSize` is in canvas units; glyphs are rasterised at the canvas's pixel scale, so text stays
//   crisp at any window size.
// The preferred size (for layout groups and size fitters) is the unwrapped width and the height of
// the text wrapped to the current width.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/core/UITypes.hpp"
#include "engine/ui/graphics/Graphic.hpp"

namespace engine {

class Font;
class FontAsset;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<FontAsset>& font() const { return font_; }
    void SetFont(std::shared_ptr<FontAsset> font);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    HorizontalWrapMode horizontalOverflow() const { return hWrap_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return vWrap_; }
    void SetVerticalOverflow(VerticalWrapMode m);

    float preferredWidth() const override;
    float preferredHeight() const override;

    // Layout of the last build, in local coordinates (for carets and selections).
    struct CharInfo {
        std::size_t byte = 0, byteEnd = 0;  // the character's bytes in text()
        float x = 0, width = 0;
        int line = 0;
    };
    struct LineInfo {
        float top = 0, height = 0;
        float x = 0, width = 0;
        int firstChar = 0, charCount = 0;  // characters of the line, its '\n' included
    };
    const std::vector<CharInfo>& characters();
    const std::vector<LineInfo>& lines();
    // Left edge of the caret before the character at `byteIndex` (text().size() for the end), with
    // the line's top and height.
    void CaretRect(std::size_t byteIndex, float& x, float& top, float& height);
    // The byte index of the caret position nearest to a local point.
    std::size_t IndexAtPosition(Vector2 localPoint);

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    bool NeedsRebuild() const override;

private:
    struct Layout;
    void Compute(Layout& out, float wrapWidth, bool buildMesh, UIMesh* mesh) const;
    float CanvasScale() const;

    std::string text_;
    std::shared_ptr<FontAsset> font_;
    float fontSize_ = 28;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool richText_ = true;
    HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vWrap_ = VerticalWrapMode::Truncate;

    // Last build.
    float builtScale_ = 0;
    std::vector<std::pair<std::shared_ptr<Font>, std::uint32_t>> builtFonts_;
    std::vector<CharInfo> chars_;
    std::vector<LineInfo> lines_;
};

}  // namespace engine
