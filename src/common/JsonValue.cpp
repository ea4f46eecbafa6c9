#include "common/JsonValue.hpp"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <new>
#include <system_error>
#include <variant>

#include "engine/core/Log.hpp"
#include "engine/core/Text.hpp"

struct JsonValue::Node : JsonValue::NodeHeader {
    // A string's text or a number's written form (a number still has no text of its own); an object's
    // entries; an array's elements.
    std::variant<std::string, std::vector<Member>, std::vector<JsonValue>> payload;

    std::string& text() { return std::get<std::string>(payload); }
    std::vector<Member>& members() { return std::get<std::vector<Member>>(payload); }
    std::vector<JsonValue>& elements() { return std::get<std::vector<JsonValue>>(payload); }
};

namespace {

// Nodes come from fixed-size blocks carved out of large chunks: a document of a few megabytes makes a
// quarter of a million nodes, and the general-purpose heap spends more time on them than the parser does.
// Each thread keeps its own list of free blocks (a block freed on another thread joins that thread's
// list). Chunks are kept for the life of the process and reused; they are listed in one place so they
// stay reachable.
template <std::size_t BlockSize>
class BlockPool {
public:
    static void* Take() {
        if (free_ != nullptr) {
            FreeBlock* block = free_;
            free_ = block->next;
            return block;
        }
        if (next_ == end_) Refill();
        void* block = next_;
        next_ += BlockSize;
        return block;
    }

    static void Give(void* block) noexcept {
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = free_;
        free_ = freed;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kChunkBytes = BlockSize * 1024;

    static void Refill() {
        auto* chunk = static_cast<char*>(::operator new (kChunkBytes, std::align_val_t{16}));
        {
            static std::mutex mutex;
            static std::vector<void*>* chunks = new std::vector<void*>();  // never destroyed
            const std::lock_guard<std::mutex> lock(mutex);
            chunks->push_back(chunk);
        }
        next_ = chunk;
        end_ = chunk + kChunkBytes;
    }

    static inline thread_local FreeBlock* free_ = nullptr;
    static inline thread_local char* next_ = nullptr;
    static inline thread_local char* end_ = nullptr;
};

// The allocator std::allocate_shared uses for nodes (with their shared count).
template <typename T>
struct NodeAllocator {
    using value_type = T;
    static constexpr std::size_t kBlock = (sizeof(T) + 15) / 16 * 16;

    NodeAllocator() = default;
    template <typename U>
    NodeAllocator(const NodeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n != 1) return std::allocator<T>().allocate(n);
        return static_cast<T*>(BlockPool<kBlock>::Take());
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) {
            std::allocator<T>().deallocate(p, n);
            return;
        }
        BlockPool<kBlock>::Give(p);
    }
    template <typename U>
    bool operator==(const NodeAllocator<U>&) const noexcept {
        return true;
    }
};

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

const std::vector<JsonValue::Member>& NoMembers() {
    static const std::vector<JsonValue::Member> none;
    return none;
}

const std::vector<JsonValue>& NoElements() {
    static const std::vector<JsonValue> none;
    return none;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && s[i] == '-') ++i;
    if (i >= n) return false;
    if (s[i] == '0') {
        ++i;
    } else if (s[i] >= '1' && s[i] <= '9') {
        while (i < n && IsDigit(s[i]))
            ++i;
    } else {
        return false;
    }
    if (i < n && s[i] == '.') {
        ++i;
        if (i >= n || !IsDigit(s[i])) return false;
        while (i < n && IsDigit(s[i]))
            ++i;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        if (i >= n || !IsDigit(s[i])) return false;
        while (i < n && IsDigit(s[i]))
            ++i;
    }
    return i == n;
}

// The nearest float to a JSON number's text; out-of-range values become infinity or zero.
float NumberValue(std::string_view s) {
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc()) return value;
    double wide = 0.0;
    const auto [ptr2, ec2] = std::from_chars(s.data(), s.data() + s.size(), wide);
    if (ec2 == std::errc()) return static_cast<float>(wide);
    // Beyond even a double: the sign and the exponent's sign decide.
    const bool negative = !s.empty() && s[0] == '-';
    const auto e = s.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
    if (tiny) return negative ? -0.0f : 0.0f;
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

// The inside of a JSON string as written: no raw control characters, and only valid escapes.
bool IsValidStringText(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == '"') return false;
        if (c != '\\') continue;
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                break;
            case 'u':
                for (int k = 1; k <= 4; ++k) {
                    if (i + k >= s.size() || engine::HexDigitValue(s[i + k]) < 0) return false;
                }
                i += 4;
                break;
            default:
                return false;
        }
    }
    return true;
}

// Reads the four hex digits at s[i..i+3]; -1 when they are not all hex digits or run past the end.
long FourHex(std::string_view s, std::size_t i) {
    return i + 4 > s.size() ? -1 : engine::HexValue(s.substr(i, 4));
}

std::string DecodeJsonEscapes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        const char e = s[++i];
        switch (e) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                const long unit = FourHex(s, i + 1);
                if (unit < 0) {
                    out += "\\u";
                    break;
                }
                i += 4;
                std::uint32_t cp = static_cast<std::uint32_t>(unit);
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // A high surrogate joins the low surrogate escape that follows it.
                    const long low =
                        (i + 2 < s.size() && s[i + 1] == '\\' && s[i + 2] == 'u') ? FourHex(s, i + 3) : -1;
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<std::uint32_t>(low) - 0xDC00);
                        i += 6;
                    } else {
                        cp = 0xFFFD;
                    }
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    cp = 0xFFFD;
                }
                engine::AppendUtf8(out, cp);
                break;
            }
            default:  // \" \\ \/
                out += e;
                break;
        }
    }
    return out;
}

// The length of the well-formed UTF-8 sequence that starts with the byte at s[i] (at least 0x80), or 0
// when none does; `subpart` is then the length of its longest ill-formed start (the bytes that one
// replacement character stands for).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i, std::size_t& subpart) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    // The range the second byte must lie in; the later bytes are 0x80..0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        subpart = 1;
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
        const bool fits = k == 1 ? (byte >= low && byte <= high) : (byte >= 0x80 && byte <= 0xBF);
        if (!fits) {
            subpart = k;
            return 0;
        }
    }
    return length;
}

// Text set by code, written inside quotes: quotes, backslashes and control characters escaped, and each
// ill-formed UTF-8 sequence written as U+FFFD.
void AppendEscaped(std::string& out, std::string_view s) {
    static const char* const hex = "0123456789abcdef";
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            std::size_t subpart = 0;
            const std::size_t length = Utf8SequenceLength(s, i, subpart);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                i += subpart;
            } else {
                out.append(s, i, length);
                i += length;
            }
            continue;
        }
        ++i;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
}

std::string_view TrimTrailingSpace(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view TrimSpace(std::string_view s) {
    s = TrimTrailingSpace(s);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    return s;
}

template <typename T>
std::string FormatNumber(T value) {
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, ptr);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Reading, over simdjson's on-demand parser. Its first stage checks the UTF-8 of the whole document and
// finds every token; the reader then walks the tokens through the parser and checks what the on-demand
// parser leaves to its user:
// - Each token is read in document order and nothing is skipped unread but a number, a word or null,
//   which the parser steps over as exactly one token. A string is consumed by the reader: the parser's
//   skip over an unread value only counts brackets, and takes a string followed by a colon for a key,
//   so `["":}]` would read as `[""]`.
// - Every token's text is checked against the JSON grammar (numbers, words, escapes, raw control
//   characters), since the parser hands tokens out as written.
// - The root container is opened through the document, which checks that the document's last token
//   closes it, and nothing may follow the root value.
// - The text is copied into a buffer kept between documents, followed by simdjson's padding, which is
//   cleared for each document as simdjson's own padded strings are. The parser marks the end of the
//   tokens with the byte just after the text; a byte left there by an earlier, longer document could read
//   as one more token and take the walk through an unterminated container into the earlier document's
//   tokens. A cleared byte is never a token, so the walk stops there with an error.

class JsonReader {
public:
    static JsonValue Read(std::string_view text, std::string& error) {
        if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        // The parser and the padded copy of the text are kept between calls, so reading a document does
        // not allocate (and later free) a buffer of its whole size each time.
        static thread_local simdjson::ondemand::parser parser;
        static thread_local std::vector<char> buffer;
        const std::size_t padded = text.size() + simdjson::SIMDJSON_PADDING;
        if (buffer.size() < padded) buffer.resize(padded);
        std::copy(text.begin(), text.end(), buffer.begin());
        std::fill_n(buffer.begin() + static_cast<std::ptrdiff_t>(text.size()), simdjson::SIMDJSON_PADDING,
                    '\0');

        JsonReader reader(std::string_view(buffer.data(), text.size()), error);
        JsonValue result = reader.ReadDocument(parser, padded);
        if (result.IsNone()) return result;
        error.clear();
        return result;
    }

private:
    using Value = simdjson::ondemand::value;
    using Type = simdjson::ondemand::json_type;

    JsonReader(std::string_view text, std::string& error) : text_(text), error_(error) {
        members_.clear();
        elements_.clear();
    }

    JsonValue ReadDocument(simdjson::ondemand::parser& parser, std::size_t padded) {
        simdjson::ondemand::document doc;
        if (const auto e = parser.iterate(text_.data(), text_.size(), padded).get(doc)) return Fail(e);
        Type type;
        if (const auto e = doc.type().get(type)) return Fail(e);

        JsonValue result;
        if (type == Type::object) {
            simdjson::ondemand::object object;
            if (const auto e = doc.get_object().get(object)) return Fail(e);
            if (!ReadObject(object, result, 1)) return JsonValue();
        } else if (type == Type::array) {
            simdjson::ondemand::array array;
            if (const auto e = doc.get_array().get(array)) return Fail(e);
            if (!ReadArray(array, result, 1)) return JsonValue();
        } else {
            // A lone scalar: its token runs to the end of the text (the parser gives the rest of the
            // text from the token's start).
            std::string_view token;
            if (const auto e = doc.raw_json_token().get(token)) return Fail(e);
            token = TrimTrailingSpace(token);
            if (token.size() != TrimSpace(text_).size()) return Fail("unexpected text after the document");
            if (!ReadScalar(type, token, result)) return JsonValue();
            return result;
        }
        // Anything after the root container is an error.
        if (doc.current_location().error() != simdjson::OUT_OF_BOUNDS) {
            return Fail("unexpected text after the document");
        }
        return result;
    }

    JsonValue Fail(simdjson::error_code e) { return Fail(simdjson::error_message(e)); }
    JsonValue Fail(std::string_view reason) {
        error_ = std::string(reason);
        return JsonValue();
    }
    bool Error(simdjson::error_code e) { return Error(simdjson::error_message(e)); }
    bool Error(std::string_view reason) {
        error_ = std::string(reason);
        return false;
    }

    static JsonValue Make(JsonType type) { return JsonValue::MakeNode(type); }

    // Deeper nesting is refused: reading follows it down the stack.
    static constexpr int kMaxDepth = 512;

    bool ReadValue(Value value, JsonValue& out, int depth) {
        Type type;
        if (const auto e = value.type().get(type)) return Error(e);
        switch (type) {
            case Type::object: {
                simdjson::ondemand::object object;
                if (const auto e = value.get_object().get(object)) return Error(e);
                return ReadObject(object, out, depth);
            }
            case Type::array: {
                simdjson::ondemand::array array;
                if (const auto e = value.get_array().get(array)) return Error(e);
                return ReadArray(array, out, depth);
            }
            case Type::string: {
                if (!ReadScalar(type, TrimTrailingSpace(value.raw_json_token()), out)) return false;
                // Consumed here rather than skipped (see above).
                simdjson::ondemand::raw_json_string consumed;
                if (const auto e = value.get_raw_json_string().get(consumed)) return Error(e);
                return true;
            }
            default:
                return ReadScalar(type, TrimTrailingSpace(value.raw_json_token()), out);
        }
    }

    // Entries gather on a shared stack and move into the node once its object ends, so each node's list
    // is allocated once at its final size. The same for elements.
    bool ReadObject(simdjson::ondemand::object& object, JsonValue& out, int depth) {
        if (depth > kMaxDepth) return Error("the document nests too deeply");
        const std::size_t start = members_.size();
        for (auto fieldResult : object) {
            simdjson::ondemand::field field;
            if (const auto e = std::move(fieldResult).get(field)) return Error(e);
            // The key as written: from after its opening quote up to its closing quote, which the first
            // stage found, so it lies inside the text.
            const char* begin = field.key().raw();
            const char* const end = text_.data() + text_.size();
            const char* close = begin;
            while (close < end && *close != '"')
                close += (*close == '\\') ? 2 : 1;
            if (close >= end) return Error("unterminated key");
            const std::string_view key(begin, static_cast<std::size_t>(close - begin));
            if (!IsValidStringText(key)) return Error("invalid text in a key");
            members_.push_back(JsonValue::Member{std::string(key), JsonValue(), true});
            const std::size_t slot = members_.size() - 1;
            JsonValue child;
            if (!ReadValue(field.value(), child, depth + 1)) return false;
            members_[slot].value = std::move(child);
        }
        out = Make(JsonType::Object);
        out.N()->members().assign(
            std::make_move_iterator(members_.begin() + static_cast<std::ptrdiff_t>(start)),
            std::make_move_iterator(members_.end()));
        members_.resize(start);
        return true;
    }

    bool ReadArray(simdjson::ondemand::array& array, JsonValue& out, int depth) {
        if (depth > kMaxDepth) return Error("the document nests too deeply");
        const std::size_t start = elements_.size();
        for (auto elementResult : array) {
            Value element;
            if (const auto e = std::move(elementResult).get(element)) return Error(e);
            JsonValue child;
            if (!ReadValue(element, child, depth + 1)) return false;
            elements_.push_back(std::move(child));
        }
        out = Make(JsonType::Array);
        out.N()->elements().assign(
            std::make_move_iterator(elements_.begin() + static_cast<std::ptrdiff_t>(start)),
            std::make_move_iterator(elements_.end()));
        elements_.resize(start);
        return true;
    }

    // A scalar token, without the white space after it.
    bool ReadScalar(Type type, std::string_view token, JsonValue& out) {
        switch (type) {
            case Type::number: {
                if (!IsJsonNumber(token)) return Error("invalid number");
                out = Make(JsonType::Number);
                out.N()->number = NumberValue(token);
                out.N()->text() = std::string(token);
                out.N()->asWritten = true;
                return true;
            }
            case Type::string: {
                if (token.size() < 2 || token.back() != '"') return Error("invalid string");
                const std::string_view inside = token.substr(1, token.size() - 2);
                if (!IsValidStringText(inside)) return Error("invalid text in a string");
                out = Make(JsonType::String);
                out.N()->text() = std::string(inside);
                out.N()->asWritten = true;
                return true;
            }
            case Type::boolean: {
                if (token != "true" && token != "false") return Error("invalid word");
                out = Make(JsonType::Boolean);
                out.N()->boolean = token == "true";
                return true;
            }
            case Type::null: {
                if (token != "null") return Error("invalid word");
                out = Make(JsonType::Null);
                return true;
            }
            default:
                return Error("unexpected token");
        }
    }

    std::string_view text_;
    std::string& error_;
    static inline thread_local std::vector<JsonValue::Member> members_;
    static inline thread_local std::vector<JsonValue> elements_;
};

// ---------------------------------------------------------------------------------------------------------

class JsonWriter {
public:
    static void Write(const JsonValue& value, std::string& out) {
        JsonValue::Node* node = value.N();
        if (node == nullptr) {
            out += "null";
            return;
        }
        switch (node->type) {
            case JsonType::None:
            case JsonType::Null:
                out += "null";
                break;
            case JsonType::Boolean:
                out += node->boolean ? "true" : "false";
                break;
            case JsonType::Number:
                out += node->text();
                break;
            case JsonType::String:
                out += '"';
                if (node->asWritten) {
                    out += node->text();
                } else {
                    AppendEscaped(out, node->text());
                }
                out += '"';
                break;
            case JsonType::Array: {
                out += '[';
                bool first = true;
                for (const auto& element : node->elements()) {
                    if (!first) out += ',';
                    first = false;
                    Write(element, out);
                }
                out += ']';
                break;
            }
            case JsonType::Object: {
                out += '{';
                bool first = true;
                for (const auto& member : node->members()) {
                    if (!first) out += ',';
                    first = false;
                    out += '"';
                    if (member.keyAsWritten) {
                        out += member.key;
                    } else {
                        AppendEscaped(out, member.key);
                    }
                    out += "\":";
                    Write(member.value, out);
                }
                out += '}';
                break;
            }
        }
    }
};

// ---------------------------------------------------------------------------------------------------------

JsonValue::Node* JsonValue::N() const {
    return static_cast<Node*>(node_.get());
}

JsonValue JsonValue::MakeNode(JsonType type) {
    auto node = std::allocate_shared<Node>(NodeAllocator<Node>());
    node->type = type;
    if (type == JsonType::Object) node->payload.emplace<std::vector<Member>>();
    if (type == JsonType::Array) node->payload.emplace<std::vector<JsonValue>>();
    return JsonValue(std::move(node));
}

JsonValue JsonValue::NewNull() {
    return MakeNode(JsonType::Null);
}
JsonValue JsonValue::NewObject() {
    return MakeNode(JsonType::Object);
}
JsonValue JsonValue::NewArray() {
    return MakeNode(JsonType::Array);
}

JsonValue JsonValue::NewBool(bool value) {
    JsonValue result = MakeNode(JsonType::Boolean);
    result.N()->boolean = value;
    return result;
}

JsonValue JsonValue::NewFlag(bool value) {
    return NewNumber(value ? 1 : 0);
}

JsonValue JsonValue::NewNumber(int value) {
    return NewNumber(static_cast<std::int64_t>(value));
}

JsonValue JsonValue::NewNumber(std::int64_t value) {
    JsonValue result = MakeNode(JsonType::Number);
    result.N()->number = static_cast<float>(value);
    result.N()->text() = FormatNumber(value);
    return result;
}

JsonValue JsonValue::NewNumber(float value) {
    JsonValue result = MakeNode(JsonType::Number);
    result.N()->number = std::isfinite(value) ? value : 0.0f;
    result.N()->text() = std::isfinite(value) ? FormatNumber(value) : "0";
    return result;
}

JsonValue JsonValue::NewNumber(double value) {
    JsonValue result = MakeNode(JsonType::Number);
    const bool finite = std::isfinite(value);
    result.N()->number = finite ? static_cast<float>(value) : 0.0f;
    result.N()->text() = finite ? FormatNumber(value) : "0";
    return result;
}

JsonValue JsonValue::NewString(std::string_view text) {
    JsonValue result = MakeNode(JsonType::String);
    result.N()->text() = std::string(text);
    return result;
}

JsonValue JsonValue::Parse(std::string_view text) {
    std::string error;
    return JsonReader::Read(text, error);
}

JsonValue JsonValue::Parse(std::string_view text, std::string& error) {
    return JsonReader::Read(text, error);
}

std::string JsonValue::ToString() const {
    std::string out;
    JsonWriter::Write(*this, out);
    return out;
}

const std::string& JsonValue::Text() const {
    return HasText() ? N()->text() : EmptyText();
}

std::string JsonValue::DecodedText() const {
    if (!HasText()) return std::string();
    return node_->asWritten ? DecodeJsonEscapes(N()->text()) : N()->text();
}

std::size_t JsonValue::Count() const {
    if (!node_) return 0;
    if (node_->type == JsonType::Object) return N()->members().size();
    if (node_->type == JsonType::Array) return N()->elements().size();
    return 0;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (!node_ || node_->type != JsonType::Object) return nullptr;
    // Keys are short: the length settles most comparisons before any character is compared.
    const std::size_t length = key.size();
    for (const auto& member : N()->members()) {
        if (member.key.size() != length) continue;
        std::size_t i = 0;
        while (i < length && member.key[i] == key[i])
            ++i;
        if (i == length) return &member.value;
    }
    return nullptr;
}

JsonValue JsonValue::Get(std::string_view key) const {
    const JsonValue* value = Find(key);
    return value ? *value : JsonValue();
}

bool JsonValue::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

JsonValue JsonValue::At(std::size_t index) const {
    if (!node_) return JsonValue();
    if (node_->type == JsonType::Array) {
        return index < N()->elements().size() ? N()->elements()[index] : JsonValue();
    }
    if (node_->type == JsonType::Object) {
        return index < N()->members().size() ? N()->members()[index].value : JsonValue();
    }
    return JsonValue();
}

const std::vector<JsonValue::Member>& JsonValue::Members() const {
    return node_ && node_->type == JsonType::Object ? N()->members() : NoMembers();
}

const std::vector<JsonValue>& JsonValue::Elements() const {
    return node_ && node_->type == JsonType::Array ? N()->elements() : NoElements();
}

void JsonValue::Add(std::string_view key, JsonValue value) {
    if (!IsObject()) {
        engine::Debug::LogError("JsonValue: an entry can only be added to an object");
        return;
    }
    if (value.IsNone()) value = NewNull();
    N()->members().push_back(Member{std::string(key), std::move(value), false});
}

void JsonValue::Set(std::string_view key, JsonValue value) {
    if (!IsObject()) {
        engine::Debug::LogError("JsonValue: an entry can only be set on an object");
        return;
    }
    if (value.IsNone()) value = NewNull();
    for (auto& member : N()->members()) {
        if (member.key == key) {
            member.value = std::move(value);
            return;
        }
    }
    N()->members().push_back(Member{std::string(key), std::move(value), false});
}

bool JsonValue::Remove(std::string_view key) {
    if (!IsObject()) {
        engine::Debug::LogError("JsonValue: an entry can only be removed from an object");
        return false;
    }
    auto& members = N()->members();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->key == key) {
            members.erase(it);
            return true;
        }
    }
    return false;
}

void JsonValue::Add(JsonValue value) {
    if (!IsArray()) {
        engine::Debug::LogError("JsonValue: an element can only be added to an array");
        return;
    }
    if (value.IsNone()) value = NewNull();
    N()->elements().push_back(std::move(value));
}

JsonValue JsonValue::Clone() const {
    if (!node_) return JsonValue();
    JsonValue copy = MakeNode(node_->type);
    copy.N()->asWritten = node_->asWritten;
    copy.N()->boolean = node_->boolean;
    copy.N()->number = node_->number;
    switch (node_->type) {
        case JsonType::Object: {
            auto& members = copy.N()->members();
            members.reserve(N()->members().size());
            for (const auto& member : N()->members()) {
                members.push_back(Member{member.key, member.value.Clone(), member.keyAsWritten});
            }
            break;
        }
        case JsonType::Array: {
            auto& elements = copy.N()->elements();
            elements.reserve(N()->elements().size());
            for (const auto& element : N()->elements())
                elements.push_back(element.Clone());
            break;
        }
        default:
            copy.N()->text() = N()->text();
            break;
    }
    return copy;
}
