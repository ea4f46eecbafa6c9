/*
 * Checks a text against the JSON grammar in one forward pass and builds its copy without
 * whitespace on the way. CheckJson runs a Checker, which first refuses text that is not UTF-8,
 * then alternates between reading a value and handling what may follow it. The read methods share
 * one position and append each accepted token to the compact text. On failure they store a reason
 * and return false, and Run turns that into an error with the position reached.
 */
#include "JsonGrammar.hpp"

#include <vector>

namespace fuzz {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Length of the UTF-8 sequence starting at text[i], or 0 when it is not a valid one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 could only begin overlong forms of ASCII, so two-byte sequences start at C2. A
    // stray continuation byte, 80 to BF, matches no branch and gives 0.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) low = 0xA0;   // no overlong forms
        if (b0 == 0xED) high = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) low = 0x90;   // no overlong forms
        if (b0 == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below: a sequence cut short by the end of the text gives 0
    // instead of a read past it.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// Good for one Run, since nothing resets the position or the compact text. It keeps only a view,
// so the text must outlive it.
class Checker {
public:
    explicit Checker(std::string_view text) : text_(text) {}

    JsonShape Run() {
        JsonShape shape;
        if (!IsUtf8(text_)) return Fail(shape, "the text is not UTF-8");
        // Containers open at this point: '[' or '{'. Values are read in a loop so that nesting costs
        // no stack.
        std::vector<char> open;
        SkipSpace();
        for (;;) {
            // A value is expected here.
            if (!ReadValueStart(open)) return Fail(shape, error_);
            // Keeps the maximum, which closing a container does not lower: "[[],1]" reaches 2 and
            // stays there.
            if (static_cast<int>(open.size()) > shape.depth) shape.depth = static_cast<int>(open.size());
            // Only a container just opened may close without a value. After a comma the outer loop
            // demands one, so "[1,]" fails at the ']'.
            if (!open.empty() && justOpened_) {
                // An empty container closes at once.
                SkipSpace();
                const char close = open.back() == '[' ? ']' : '}';
                if (Peek() == close) {
                    Put(close);
                    ++pos_;
                    // The empty container is now a complete value itself, so control falls through
                    // to the loop below, which looks for what follows it.
                    open.pop_back();
                } else {
                    // Keys are read here and after a comma, so ReadValueStart meets only the value
                    // of a member, never its key.
                    if (open.back() == '{' && !ReadKey()) return Fail(shape, error_);
                    continue;
                }
            }
            // After a value: a separator, a closing bracket, or the end.
            for (;;) {
                SkipSpace();
                if (open.empty()) {
                    if (pos_ != text_.size()) return Fail(shape, "text after the value");
                    shape.valid = true;
                    shape.compact = std::move(compact_);
                    return shape;
                }
                const char close = open.back() == '[' ? ']' : '}';
                if (Peek() == ',') {
                    Put(',');
                    ++pos_;
                    SkipSpace();
                    if (open.back() == '{' && !ReadKey()) return Fail(shape, error_);
                    break;  // the next value
                }
                if (Peek() == close) {
                    Put(close);
                    ++pos_;
                    open.pop_back();
                    // The closed container counts as a value of its parent, so this loop handles
                    // runs such as "]]" without reading another value.
                    continue;
                }
                return Fail(shape, "expected ',' or a closing bracket");
            }
        }
    }

private:
    // The compact text is handed over only on success, but a depth already recorded stays in the
    // shape.
    JsonShape& Fail(JsonShape& shape, const std::string& why) {
        shape.valid = false;
        shape.error = why + " at byte " + std::to_string(pos_);
        return shape;
    }

    // A zero byte stands for the end. No token starts with one, so comparisons need no bounds
    // check, and a real zero byte in the text fails them too.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    void Put(char c) { compact_ += c; }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(text_[pos_]))
            ++pos_;
    }
    bool Error(const char* why) {
        error_ = why;
        return false;
    }

    // At a key: a string, optional whitespace, ':' and optional whitespace.
    bool ReadKey() {
        if (Peek() != '"') return Error("expected a key");
        if (!ReadString()) return false;
        SkipSpace();
        if (Peek() != ':') return Error("expected ':'");
        Put(':');
        ++pos_;
        SkipSpace();
        return true;
    }

    // Reads a scalar, or the opening bracket of a container (pushed on `open`).
    bool ReadValueStart(std::vector<char>& open) {
        justOpened_ = false;
        const char c = Peek();
        if (AtEnd()) return Error("expected a value");
        if (c == '[' || c == '{') {
            Put(c);
            ++pos_;
            open.push_back(c);
            justOpened_ = true;
            return true;
        }
        if (c == '"') return ReadString();
        if (c == '-' || IsDigit(c)) return ReadNumber();
        for (const char* word : {"true", "false", "null"}) {
            const std::string_view w(word);
            // Compares only the word's own length. In "truex" the 'x' is left unread, and Run then
            // refuses it as text after the value.
            if (text_.substr(pos_, w.size()) == w) {
                compact_ += w;
                pos_ += w.size();
                return true;
            }
        }
        return Error("expected a value");
    }

    bool ReadString() {
        const std::size_t start = pos_;
        ++pos_;  // the opening quote
        for (;;) {
            if (AtEnd()) return Error("an unterminated string");
            const unsigned char c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') break;
            if (c < 0x20) return Error("a control character in a string");
            if (c == '\\') {
                ++pos_;
                if (AtEnd()) return Error("an unterminated string");
                const char e = text_[pos_];
                if (e == 'u') {
                    for (int k = 1; k <= 4; ++k)
                        if (pos_ + k >= text_.size() || !IsHex(text_[pos_ + k]))
                            return Error("a bad \\u escape");
                    pos_ += 5;
                    continue;
                }
                if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' &&
                    e != 't')
                    return Error("a bad escape");
            }
            // Also steps over the character after a backslash, so an escaped quote does not end
            // the string.
            ++pos_;
        }
        ++pos_;  // the closing quote
        compact_ += text_.substr(start, pos_ - start);
        return true;
    }

    bool ReadNumber() {
        const std::size_t start = pos_;
        if (Peek() == '-') ++pos_;
        // A leading zero stands alone: for "01" the number ends after the 0, and Run refuses the 1
        // that follows.
        if (Peek() == '0') {
            ++pos_;
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek()))
                ++pos_;
        } else {
            return Error("a bad number");
        }
        if (Peek() == '.') {
            ++pos_;
            if (!IsDigit(Peek())) return Error("a bad number");
            while (IsDigit(Peek()))
                ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!IsDigit(Peek())) return Error("a bad number");
            while (IsDigit(Peek()))
                ++pos_;
        }
        compact_ += text_.substr(start, pos_ - start);
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string compact_;
    std::string error_;
    bool justOpened_ = false;
};

}  // namespace

JsonShape CheckJson(std::string_view text) {
    return Checker(text).Run();
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8Length(text, i);
        if (n == 0) return false;
        // Steps by whole sequences, so each check starts at a lead byte and not inside a character
        // already accepted.
        i += n;
    }
    return true;
}

}  // namespace fuzz
