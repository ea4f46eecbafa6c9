/*
 * Turns marked-up text into runs of a single style. Parse scans from left to right, gathers plain
 * text in a buffer and flushes it as a run whenever a tag is accepted, while a stack remembers the
 * style in force before each open tag. A tag that can't be used goes into the buffer as text.
 * Strip reuses Parse and joins the runs.
 */
#include "engine/ui/graphics/RichText.hpp"

#include <charconv>
#include <string>

#include "engine/core/Text.hpp"

namespace engine {
namespace {

// An empty colour or size means that no open tag sets one.
struct Style {
    bool bold = false, italic = false;
    std::optional<Color> color;
    std::optional<float> size;
};

enum class TagKind { Bold, Italic, Color, Size };

// Removes only a matching pair of quotes. The length test keeps a lone quote character from
// counting as both ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        // The copy supplies the terminating null that c_str() promises and a string_view lacks.
        const std::string hex(value.substr(1));
        // Only six or eight digits pass, so a short form such as #FFF is refused.
        if (hex.size() != 6 && hex.size() != 8) return false;
        return Color::TryParseHex(hex.c_str(), out);
    }
    static const struct {
        const char* name;
        Color color;
    } kNames[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
    };
    for (auto& n : kNames)
        if (EqualsIgnoreCaseAscii(value, n.name)) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text, bool richText) {
    std::vector<RichTextRun> runs;
    if (!richText) {
        // Plain mode returns one run even for empty text, whereas the markup path returns none.
        runs.push_back({std::string(text), 0, false, false, std::nullopt, std::nullopt});
        return runs;
    }
    std::vector<std::pair<TagKind, Style>> stack;  // the style before each open tag
    Style style;
    std::string current;
    std::size_t currentStart = 0;
    bool haveStart = false;
    auto flush = [&] {
        // Adjacent tags such as <b><i> leave the buffer empty between them, and no run is made for
        // that.
        if (!current.empty()) {
            RichTextRun r{current, currentStart, style.bold, style.italic, style.color, style.size};
            runs.push_back(std::move(r));
        }
        current.clear();
        haveStart = false;
    };
    // Only the first piece after a flush sets the start. Every accepted tag flushes, so the pieces
    // of one run are contiguous in the source and sourceOffset plus a byte index finds any
    // character.
    auto append = [&](std::string_view s, std::size_t at) {
        if (!haveStart) {
            currentStart = at;
            haveStart = true;
        }
        current.append(s);
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            const std::size_t next = text.find('<', i);
            const std::size_t end = next == std::string_view::npos ? text.size() : next;
            append(text.substr(i, end - i), i);
            i = end;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        // Without a '>' in the rest, everything from here is text: "a < b" comes out as one run.
        if (close == std::string_view::npos) {
            append(text.substr(i), i);
            break;
        }
        // The tag reaches to the first '>', even across another '<': in "1 < 2 <b>" the piece "< 2
        // <b>" is read as one unknown tag and kept as text.
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (!tag.empty() && tag.front() == '/') {
            const std::string_view name = tag.substr(1);
            TagKind kind;
            bool known = true;
            if (EqualsIgnoreCaseAscii(name, "b"))
                kind = TagKind::Bold;
            else if (EqualsIgnoreCaseAscii(name, "i"))
                kind = TagKind::Italic;
            else if (EqualsIgnoreCaseAscii(name, "color"))
                kind = TagKind::Color;
            else if (EqualsIgnoreCaseAscii(name, "size"))
                kind = TagKind::Size;
            else
                known = false;
            if (known) {
                // Searching from the top of the stack finds the innermost open tag of this kind.
                // If there is none, `handled` stays false and the closing tag is shown.
                for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                    if (it->first != kind) continue;
                    flush();
                    // Restore this kind's value only; tags opened inside it keep theirs.
                    const Style before = it->second;
                    // In <b><i>x</b>y</i>, closing b turns bold off and leaves italic on, so y is
                    // italic only. The entry for i still records bold as true, but </i> reads just
                    // its italic value.
                    switch (kind) {
                        case TagKind::Bold:
                            style.bold = before.bold;
                            break;
                        case TagKind::Italic:
                            style.italic = before.italic;
                            break;
                        case TagKind::Color:
                            style.color = before.color;
                            break;
                        case TagKind::Size:
                            style.size = before.size;
                            break;
                    }
                    // A reverse iterator's base() points one element further on, so next() comes
                    // first to erase the matched entry itself. Erasing invalidates `it`, so the
                    // loop must end here.
                    stack.erase(std::next(it).base());
                    handled = true;
                    break;
                }
            }
        } else {
            const std::size_t eq = tag.find('=');
            const std::string_view name = tag.substr(0, eq);
            const std::string_view value =
                eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
            // Bold and italic take no value while color and size require one, so <b=1> and <color>
            // are both shown as text.
            if (eq == std::string_view::npos && EqualsIgnoreCaseAscii(name, "b")) {
                flush();
                stack.emplace_back(TagKind::Bold, style);
                style.bold = true;
                handled = true;
            } else if (eq == std::string_view::npos && EqualsIgnoreCaseAscii(name, "i")) {
                flush();
                stack.emplace_back(TagKind::Italic, style);
                style.italic = true;
                handled = true;
            } else if (eq != std::string_view::npos && EqualsIgnoreCaseAscii(name, "color")) {
                Color c;
                // The value is checked before flushing, so a bad colour neither splits the run nor
                // touches the stack.
                if (ParseColor(value, c)) {
                    flush();
                    stack.emplace_back(TagKind::Color, style);
                    style.color = c;
                    handled = true;
                }
            } else if (eq != std::string_view::npos && EqualsIgnoreCaseAscii(name, "size")) {
                const std::string_view v = Unquote(value);
                float size = 0;
                auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
                // The whole value must be a positive number: "12px" stops at the p and is
                // rejected, as is 0.
                if (ec == std::errc() && p == v.data() + v.size() && size > 0) {
                    flush();
                    stack.emplace_back(TagKind::Size, style);
                    style.size = size;
                    handled = true;
                }
            }
        }
        // The brackets are included, and the text joins the current run because the style has not
        // changed.
        if (!handled) append(text.substr(i, close - i + 1), i);
        i = close + 1;
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (auto& r : Parse(text, true))
        out += r.text;
    return out;
}

}  // namespace engine
