/*
 * Lays out a label's text and turns it into glyph quads. Compute does the work in stages: the text
 * becomes styled items with advances, the items are broken into lines, the lines are measured, and
 * on request the geometry is emitted. The preferred sizes stop after measuring, while
 * OnPopulateMesh runs the whole path and keeps that build's character and line tables. The caret
 * queries read those tables, so they call mesh() first. Setters ignore unchanged values and mark
 * the vertices dirty, and the layout too where the preferred size depends on the value.
 */
#include "engine/ui/graphics/Text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Text.hpp"
#include "engine/render/Font.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/FontAsset.hpp"
#include "engine/ui/graphics/RichText.hpp"

namespace engine {

struct Text::Layout {
    struct Style {
        std::shared_ptr<Font> font;
        float scale = 1;  // canvas units per font pixel
        Color color;
        float ascent = 0, lineHeight = 0;  // canvas units
    };
    struct Item {
        std::uint32_t cp;
        std::size_t byte, byteEnd;
        int style;
        float advance;
    };
    std::vector<Style> styles;
    std::vector<Item> items;
    std::vector<CharInfo> chars;
    std::vector<LineInfo> lines;
    float width = 0, height = 0;
};

Text::Text() : font_(FontAsset::Default()) {
    raycastTarget = false;
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
    SetLayoutDirty();
}
void Text::SetFont(std::shared_ptr<FontAsset> font) {
    if (!font) font = FontAsset::Default();
    if (font == font_) return;
    font_ = std::move(font);
    SetVerticesDirty();
    SetLayoutDirty();
}
void Text::SetFontSize(float size) {
    size = std::max(1.0f, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    SetVerticesDirty();
    SetLayoutDirty();
}
void Text::SetFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    SetVerticesDirty();
    SetLayoutDirty();
}
void Text::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    // Alignment only moves lines that are already measured, so the preferred size stays valid and
    // no layout pass is requested.
    SetVerticesDirty();
}
void Text::SetLineSpacing(float s) {
    if (s == lineSpacing_) return;
    lineSpacing_ = s;
    SetVerticesDirty();
    SetLayoutDirty();
}
void Text::SetSupportRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    SetVerticesDirty();
    SetLayoutDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m == hWrap_) return;
    hWrap_ = m;
    SetVerticesDirty();
    SetLayoutDirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    if (m == vWrap_) return;
    vWrap_ = m;
    SetVerticesDirty();
}

float Text::CanvasScale() const {
    if (canvasScaleHint > 0) return canvasScaleHint;
    const Canvas* c = canvas();
    if (c == nullptr) return 1;
    const Canvas* root = c;
    // Climbs the whole parent chain and keeps overwriting root, so the outermost canvas decides,
    // not the nested one the label sits in.
    for (const GameObject* p = &c->gameObject(); p; p = p->parent())
        if (auto* pc = p->GetComponent<Canvas>()) root = pc;
    const float s = root->scaleFactor();
    return s > 0 ? s : 1;
}

// builtScale_ starts at 0 and CanvasScale never returns 0, so a label that has not been built yet
// reports true.
bool Text::NeedsRebuild() const {
    if (CanvasScale() != builtScale_) return true;
    for (auto& [font, version] : builtFonts_)
        if (font && font->atlasVersion() != version) return true;
    return false;
}

void Text::Compute(Layout& L, float wrapWidth, bool buildMesh, UIMesh* mesh) const {
    const float canvasScale = CanvasScale();
    const bool baseBold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    const bool baseItalic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;

    // Finds or adds the style for a font and colour and returns its index. Adding may reallocate
    // L.styles, so a reference into it holds only until the next call.
    auto styleFor = [&](float size, bool bold, bool italic, Color color) -> int {
        // Fonts are requested in whole pixels, at least 1: size 10 at canvas scale 1.25 gives
        // 12.5, which lround takes to 13. The scale of 10 / 13 then turns pixel metrics back into
        // canvas units.
        const int px = std::max(1, static_cast<int>(std::lround(size * canvasScale)));
        std::shared_ptr<Font> f = font_ ? font_->Get(px, bold, italic) : nullptr;
        for (std::size_t i = 0; i < L.styles.size(); ++i)
            if (L.styles[i].font == f && L.styles[i].color == color) return static_cast<int>(i);
        Layout::Style s;
        s.font = f;
        s.scale = size / static_cast<float>(px);
        s.color = color;
        if (f) {
            s.ascent = f->Ascent() * s.scale;
            s.lineHeight = f->LineHeight() * s.scale;
        } else {
            s.ascent = size * 0.8f;
            s.lineHeight = size * 1.2f;
        }
        L.styles.push_back(s);
        return static_cast<int>(L.styles.size()) - 1;
    };

    // Registered even for an empty text, because blank lines take their height from it.
    const int baseStyle = styleFor(fontSize_, baseBold, baseItalic, color_);
    for (const RichTextRun& run : RichText::Parse(text_, richText_)) {
        Color c = color_;
        // A tag replaces the red, green and blue, but its alpha multiplies with the label's, so
        // fading the label fades tagged runs too: 0.5 and 0.5 give 0.25.
        if (run.color) c = Color{run.color->r, run.color->g, run.color->b, run.color->a * color_.a};
        const int st =
            styleFor(run.size.value_or(fontSize_), baseBold || run.bold, baseItalic || run.italic, c);
        const Layout::Style& style = L.styles[static_cast<std::size_t>(st)];
        std::size_t i = 0;
        while (i < run.text.size()) {
            const std::size_t start = i;
            const std::uint32_t cp = NextCodepoint(run.text, i);
            float adv = 0;
            if (cp != '\n' && style.font)
                adv = style.font->MeasureLine(std::string_view(run.text).substr(start, i - start)) *
                      style.scale;
            L.items.push_back({cp, run.sourceOffset + start, run.sourceOffset + i, st, adv});
        }
    }

    // Break into lines.
    const bool wrap = wrapWidth < std::numeric_limits<float>::infinity();
    struct RawLine {
        int first, count;  // items
    };
    std::vector<RawLine> raw;
    int lineStart = 0;
    float lineWidth = 0;
    const int n = static_cast<int>(L.items.size());
    for (int i = 0; i < n; ++i) {
        const Layout::Item& it = L.items[static_cast<std::size_t>(i)];
        if (it.cp == '\n') {
            // The + 1 counts the newline into the line it ends. For "a\n" this stores {0, 2}, and
            // the push after the loop adds the empty line {2, 0}.
            raw.push_back({lineStart, i - lineStart + 1});
            lineStart = i + 1;
            lineWidth = 0;
            continue;
        }
        // Spaces never trigger a break, so trailing ones may hang past the width. The 0.01 absorbs
        // rounding, and i > lineStart leaves at least one character on a line, however narrow the
        // rectangle.
        if (wrap && it.cp != ' ' && lineWidth + it.advance > wrapWidth + 0.01f && i > lineStart) {
            int breakAt = -1;
            // Looks back for the last space, ignoring one at lineStart itself. With advances of 10
            // and a width of 45, "ab cd" overflows at d: the space at index 2 closes the line as
            // {0, 3} and c moves down.
            for (int k = i - 1; k > lineStart; --k)
                if (L.items[static_cast<std::size_t>(k)].cp == ' ') {
                    breakAt = k;
                    break;
                }
            if (breakAt >= 0) {
                raw.push_back({lineStart, breakAt - lineStart + 1});
                lineStart = breakAt + 1;
            } else {
                raw.push_back({lineStart, i - lineStart});
                lineStart = i;
            }
            // Items carried over already occupy the new line, so its width restarts from them: 10
            // for the c in that example, then 20 once d is added.
            lineWidth = 0;
            for (int k = lineStart; k < i; ++k)
                lineWidth += L.items[static_cast<std::size_t>(k)].advance;
        }
        lineWidth += it.advance;
    }
    // Unconditional, so even an empty text has one line and the caret has a place to stand.
    raw.push_back({lineStart, n - lineStart});

    // Measure the lines.
    const Layout::Style& base = L.styles[static_cast<std::size_t>(baseStyle)];
    struct Measured {
        float width, height, ascent, lineHeight;
    };
    std::vector<Measured> measured;
    float total = 0, widest = 0;
    for (const RawLine& rl : raw) {
        float w = 0, visibleW = 0, asc = 0, lh = 0;
        for (int k = rl.first; k < rl.first + rl.count; ++k) {
            const Layout::Item& it = L.items[static_cast<std::size_t>(k)];
            const Layout::Style& s = L.styles[static_cast<std::size_t>(it.style)];
            w += it.advance;
            // Updated only at visible characters, so trailing spaces do not shift centred or
            // right-aligned lines. Inner spaces still count.
            if (it.cp != ' ' && it.cp != '\n') visibleW = w;
            asc = std::max(asc, s.ascent);
            lh = std::max(lh, s.lineHeight);
        }
        if (lh <= 0) {
            asc = base.ascent;
            lh = base.lineHeight;
        }
        measured.push_back({visibleW, lh * lineSpacing_, asc, lh});
        total += lh * lineSpacing_;
        widest = std::max(widest, visibleW);
    }
    L.width = widest;
    L.height = total;
    if (!buildMesh) return;

    const Rect r = rectTransform().rect();
    // Lines that fit.
    std::size_t keep = raw.size();
    if (vWrap_ == VerticalWrapMode::Truncate) {
        float h = 0;
        keep = 0;
        for (const Measured& m : measured) {
            // Stops at the first line that does not fit, with half a unit of slack for rounding. A
            // height of 50 with lines of 20 keeps two, and total drops to 40 so that only the kept
            // lines are aligned.
            if (h + m.height > r.height + 0.5f) break;
            h += m.height;
            ++keep;
        }
        total = h;
    }
    // A factor of 0 puts the block at the top edge and 1 at the bottom edge. Overflowing text
    // makes the spare height negative, and the block then sticks out.
    float top = r.yMax() - (r.height - total) * AnchorFromTop(alignment_);
    std::vector<Vertex> gv;
    std::vector<int> gi;
    for (std::size_t li = 0; li < raw.size(); ++li) {
        const RawLine& rl = raw[li];
        const Measured& m = measured[li];
        // Dropped lines still get their LineInfo and characters, so the tables cover the whole
        // text; only their quads are left out.
        LineInfo info;
        info.top = top;
        info.height = m.height;
        info.width = m.width;
        info.x = r.xMin() + (r.width - m.width) * AnchorX(alignment_);
        info.firstChar = static_cast<int>(L.chars.size());
        info.charCount = rl.count;
        // Extra line spacing is split evenly above and below the text. Ascent 16 and line height
        // 20 at spacing 1.5 give a height of 30, so the baseline lies 16 + 5 = 21 below top.
        const float baseline = top - m.ascent - (m.height - m.lineHeight) * 0.5f;
        float pen = info.x;
        const bool visible = li < keep;
        int k = rl.first;
        while (k < rl.first + rl.count) {
            const int style = L.items[static_cast<std::size_t>(k)].style;
            std::string run;
            const float runX = pen;
            int e = k;
            for (; e < rl.first + rl.count && L.items[static_cast<std::size_t>(e)].style == style; ++e) {
                const Layout::Item& it = L.items[static_cast<std::size_t>(e)];
                L.chars.push_back({it.byte, it.byteEnd, pen, it.advance, static_cast<int>(li)});
                pen += it.advance;
                if (it.cp != '\n') run.append(text_, it.byte, it.byteEnd - it.byte);
            }
            const Layout::Style& s = L.styles[static_cast<std::size_t>(style)];
            if (visible && mesh && s.font && !run.empty()) {
                gv.clear();
                gi.clear();
                s.font->GlyphQuads(run, {0, 0}, s.color, gv, gi, s.scale);
                if (!gv.empty()) {
                    const int firstVertex = static_cast<int>(mesh->vertices.size());
                    const int firstIndex = static_cast<int>(mesh->indices.size());
                    // Glyph positions have y growing downwards, so it is flipped here. A vertex at
                    // y equal to s.ascent lands on the baseline, which lets runs of different
                    // sizes share it.
                    for (const Vertex& v : gv)
                        mesh->vertices.push_back(
                            {{runX + v.position.x, baseline + s.ascent - v.position.y}, v.color, v.uv});
                    for (int idx : gi)
                        mesh->indices.push_back(firstVertex + idx);
                    const Texture* tex = s.font->texture();
                    if (!mesh->sections.empty() && mesh->sections.back().texture == tex) {
                        mesh->sections.back().vertexCount += static_cast<int>(gv.size());
                        mesh->sections.back().indexCount += static_cast<int>(gi.size());
                    } else {
                        mesh->sections.push_back({tex, firstVertex, static_cast<int>(gv.size()), firstIndex,
                                                  static_cast<int>(gi.size())});
                    }
                }
            }
            k = e;
        }
        L.lines.push_back(info);
        top -= m.height;
    }
}

void Text::OnPopulateMesh(UIMesh& mesh) {
    Layout L;
    const float wrapWidth = hWrap_ == HorizontalWrapMode::Wrap ? rectTransform().rect().width
                                                               : std::numeric_limits<float>::infinity();
    Compute(L, wrapWidth, true, &mesh);
    // These are the values NeedsRebuild compares against. Atlas versions are read after Compute,
    // so a change made by this very build does not trigger another. The shared pointers also keep
    // the fonts alive while the mesh sections hold their bare texture pointers.
    builtScale_ = CanvasScale();
    builtFonts_.clear();
    for (auto& s : L.styles)
        if (s.font) builtFonts_.emplace_back(s.font, s.font->atlasVersion());
    chars_ = std::move(L.chars);
    lines_ = std::move(L.lines);
}

float Text::preferredWidth() const {
    Layout L;
    Compute(L, std::numeric_limits<float>::infinity(), false, nullptr);
    return L.width;
}

float Text::preferredHeight() const {
    Layout L;
    // The result depends on the current width, so the rectangle's width must be settled before the
    // height is asked for.
    const float wrapWidth = hWrap_ == HorizontalWrapMode::Wrap ? rectTransform().rect().width
                                                               : std::numeric_limits<float>::infinity();
    Compute(L, wrapWidth, false, nullptr);
    return L.height;
}

const std::vector<Text::CharInfo>& Text::characters() {
    mesh();
    return chars_;
}

const std::vector<Text::LineInfo>& Text::lines() {
    mesh();
    return lines_;
}

void Text::CaretRect(std::size_t byteIndex, float& x, float& top, float& height) {
    mesh();
    if (lines_.empty()) {
        const Rect r = rectTransform().rect();
        x = r.xMin() + r.width * AnchorX(alignment_);
        height = fontSize_ * 1.2f;
        top = r.yMax() - (r.height - height) * AnchorFromTop(alignment_);
        return;
    }
    for (const CharInfo& c : chars_) {
        // An index inside a multi-byte character or a tag has no entry of its own and moves on to
        // the next character.
        if (c.byte >= byteIndex) {
            const LineInfo& l = lines_[static_cast<std::size_t>(c.line)];
            x = c.x;
            top = l.top;
            height = l.height;
            return;
        }
    }
    // After the last character: the end of the last line (or the start of the next after a '\n').
    const LineInfo& last = lines_.back();
    top = last.top;
    height = last.height;
    x = last.x;
    if (!chars_.empty()) {
        const CharInfo& c = chars_.back();
        const LineInfo& cl = lines_[static_cast<std::size_t>(c.line)];
        // After a final newline the caret belongs on the empty line that follows, which is last.
        // Otherwise it sits at the right edge of the last character.
        if (c.byteEnd <= text_.size() && text_.compare(c.byte, c.byteEnd - c.byte, "\n") == 0) {
            x = last.x;
        } else {
            x = c.x + c.width;
            top = cl.top;
            height = cl.height;
        }
    }
}

std::size_t Text::IndexAtPosition(Vector2 p) {
    mesh();
    if (lines_.empty() || chars_.empty()) return text_.size();
    std::size_t line = lines_.size() - 1;
    // Lines run downwards, so the first one whose bottom is at or below the point is the hit. A
    // point above the text picks the first line, and one below it keeps the default, the last.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (p.y >= lines_[i].top - lines_[i].height) {
            line = i;
            break;
        }
    const LineInfo& l = lines_[line];
    for (int k = l.firstChar; k < l.firstChar + l.charCount; ++k) {
        const CharInfo& c = chars_[static_cast<std::size_t>(k)];
        const bool newline = text_.compare(c.byte, c.byteEnd - c.byte, "\n") == 0;
        // The middle of a character separates the two caret positions: with x 10 and width 8 the
        // border is 14. A newline ends the search, so a point to the right of the text stays on
        // that line.
        if (newline || p.x < c.x + c.width / 2) return c.byte;
    }
    if (l.charCount > 0) return chars_[static_cast<std::size_t>(l.firstChar + l.charCount - 1)].byteEnd;
    // Only the last line can be empty, so its caret index is the end of the text.
    return text_.size();
}

}  // namespace engine
