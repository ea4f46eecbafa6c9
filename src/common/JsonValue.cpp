#include "common/JsonValue.hpp"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/core/Text.hpp"

struct JsonValue::Node : JsonValue::NodeHeader {
    // By type: a string's text or a number's written form (a number still has no text of its own); an
    // object's entries; an array's elements; nothing for a boolean or null.
    union {
        std::string text_;
        MemberList members_;
        ElementList elements_;
    };

    // A string or number node with its text.
    Node(JsonType t, std::string_view text) : text_(text) { type = t; }
    explicit Node(JsonType t) {
        type = t;
        switch (t) {
            case JsonType::String:
            case JsonType::Number:
                std::construct_at(&text_);
                break;
            case JsonType::Object:
                std::construct_at(&members_);
                break;
            case JsonType::Array:
                std::construct_at(&elements_);
                break;
            default:
                break;
        }
    }
    ~Node() {
        switch (type) {
            case JsonType::String:
            case JsonType::Number:
                std::destroy_at(&text_);
                break;
            case JsonType::Object:
                std::destroy_at(&members_);
                break;
            case JsonType::Array:
                std::destroy_at(&elements_);
                break;
            default:
                break;
        }
    }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string& text() { return text_; }
    MemberList& members() { return members_; }
    ElementList& elements() { return elements_; }
};

namespace {

// Nodes and lists come from blocks carved out of large chunks: a document of a few megabytes makes a
// quarter of a million nodes and tens of thousands of lists, and the general-purpose heap spends more time
// on them than the parser does. Blocks come in sizes of 16-byte steps; each size keeps a list of freed
// blocks, and a block is cut from the current chunk when its list is empty. A list larger than the
// largest block goes to the general heap.
//
// Each thread has a pool of its own. When every block a pool handed out has come back, the pool starts
// over from its first chunk, so the next document's nodes lie side by side in reading order again rather
// than wherever the last one's were freed. A block freed on another thread than the one it came from is
// left unused (its pool then never starts over). Chunks are kept for the life of the process and reused;
// they are all linked from one place so they stay reachable.
class ChunkPool {
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 4096;

    static void* Take(std::size_t bytes) {
        if (bytes > kLargest) return ::operator new (bytes, std::align_val_t{kStep});
        Pool& pool = Local();
        const std::size_t size = SizeClass(bytes);
        void* block = pool.free[size];
        if (block != nullptr) {
            pool.free[size] = pool.free[size]->next;
        } else {
            const std::size_t blockBytes = size * kStep;
            if (static_cast<std::size_t>(pool.end - pool.next) < blockBytes) pool.NextChunk();
            block = pool.next;
            pool.next += blockBytes;
        }
        ++pool.live;
        return block;
    }

    static void Give(void* block, std::size_t bytes) noexcept {
        if (bytes > kLargest) {
            ::operator delete (block, std::align_val_t{kStep});
            return;
        }
        Pool& pool = Local();
        if (ChunkOf(block)->owner != pool.id) return;
        auto* freed = static_cast<FreeBlock*>(block);
        const std::size_t size = SizeClass(bytes);
        freed->next = pool.free[size];
        pool.free[size] = freed;
        if (--pool.live == 0) pool.StartOver();
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // Chunks are aligned to their size, so a block's chunk is found from its address.
    static constexpr std::size_t kChunkBytes = std::size_t{256} * 1024;
    static constexpr std::size_t kSizes = kLargest / kStep + 1;

    struct alignas(kStep) Chunk {
        // The pool that hands out this chunk's blocks.
        std::uint64_t owner;
        // The owner's chunks, in the order they were made.
        Chunk* nextOfOwner;
        // Every chunk of the process, the newest first.
        Chunk* madeBefore;
    };

    static Chunk* ChunkOf(void* block) {
        return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkBytes - 1));
    }

    // Blocks of 16, 32, ... bytes; a request of 0 bytes takes the smallest.
    static std::size_t SizeClass(std::size_t bytes) { return bytes == 0 ? 1 : (bytes + kStep - 1) / kStep; }

    struct Pool {
        FreeBlock* free[kSizes] = {};
        char* next = nullptr;
        char* end = nullptr;
        Chunk* first = nullptr;
        Chunk* current = nullptr;
        // Blocks handed out and not yet back.
        std::size_t live = 0;
        // Names the pool in its chunks; 0 until the pool makes its first chunk.
        std::uint64_t id = 0;

        // Moves on to the pool's next chunk, making one when it has none left; what was left of the
        // last one (less than one block) is not used.
        void NextChunk() {
            Chunk* chunk = current != nullptr ? current->nextOfOwner : first;
            if (chunk == nullptr) chunk = MakeChunk();
            current = chunk;
            next = reinterpret_cast<char*>(chunk) + sizeof(Chunk);
            end = reinterpret_cast<char*>(chunk) + kChunkBytes;
        }

        // Every block is back: the free lists are dropped and the chunks are cut again from the first.
        void StartOver() {
            std::fill(std::begin(free), std::end(free), nullptr);
            current = nullptr;
            next = nullptr;
            end = nullptr;
        }

        Chunk* MakeChunk() {
            static std::mutex mutex;
            static Chunk* newest = nullptr;
            static std::uint64_t pools = 0;
            auto* chunk = std::construct_at(
                static_cast<Chunk*>(::operator new (kChunkBytes, std::align_val_t{kChunkBytes})));
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (id == 0) id = ++pools;
                chunk->madeBefore = newest;
                newest = chunk;
            }
            chunk->owner = id;
            chunk->nextOfOwner = nullptr;
            if (current != nullptr) {
                current->nextOfOwner = chunk;
            } else {
                first = chunk;
            }
            return chunk;
        }
    };

    // This thread's pool.
    static Pool& Local() {
        static thread_local Pool pool;
        return pool;
    }
};

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

const JsonValue::MemberList& NoMembers() {
    static const JsonValue::MemberList none;
    return none;
}

const JsonValue::ElementList& NoElements() {
    static const JsonValue::ElementList none;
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
    // Whole numbers of up to seven digits, the most common kind, are exact in a float.
    const bool negative = s[0] == '-';
    const std::string_view digits = s.substr(negative ? 1 : 0);
    if (digits.size() <= 7 && std::all_of(digits.begin(), digits.end(), IsDigit)) {
        int whole = 0;
        for (const char d : digits)
            whole = whole * 10 + (d - '0');
        return negative ? -static_cast<float>(whole) : static_cast<float>(whole);
    }
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc()) return value;
    double wide = 0.0;
    const auto [ptr2, ec2] = std::from_chars(s.data(), s.data() + s.size(), wide);
    if (ec2 == std::errc()) return static_cast<float>(wide);
    // Beyond even a double: the sign and the exponent's sign decide.
    const auto e = s.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
    if (tiny) return negative ? -0.0f : 0.0f;
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

// The length of a JSON string's inside as written, given the text after its opening quote: up to the
// quote that closes it. npos when it holds a raw control character or an escape that is not valid, or
// the text ends first.
std::size_t StringLength(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '"') return i;
        if (c < 0x20) return std::string_view::npos;
        if (c != '\\') continue;
        if (++i >= s.size()) return std::string_view::npos;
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
                    if (i + k >= s.size() || engine::HexDigitValue(s[i + k]) < 0)
                        return std::string_view::npos;
                }
                i += 4;
                break;
            default:
                return std::string_view::npos;
        }
    }
    return std::string_view::npos;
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

        // The stacks the entries and elements of open containers gather on.
        static thread_local std::vector<PendingMember> members;
        static thread_local std::vector<JsonValue> elements;
        members.clear();
        elements.clear();

        JsonReader reader(std::string_view(buffer.data(), text.size()), error, members, elements);
        JsonValue result = reader.ReadDocument(parser, padded);
        if (result.IsNone()) return result;
        error.clear();
        return result;
    }

private:
    using Value = simdjson::ondemand::value;
    using Type = simdjson::ondemand::json_type;

    // An entry of an object still open: its key as written (inside the text) and its value.
    struct PendingMember {
        std::string_view key;
        JsonValue value;
    };

    JsonReader(std::string_view text, std::string& error, std::vector<PendingMember>& members,
               std::vector<JsonValue>& elements)
        : text_(text), error_(error), members_(members), elements_(elements) {}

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
    static JsonValue Make(JsonType type, std::string_view text) { return JsonValue::MakeNode(type, text); }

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
            const std::string_view rest(begin, static_cast<std::size_t>(text_.data() + text_.size() - begin));
            const std::size_t length = StringLength(rest);
            if (length == std::string_view::npos) return Error("invalid text in a key");
            const std::string_view key = rest.substr(0, length);
            members_.push_back(PendingMember{key, JsonValue()});
            const std::size_t slot = members_.size() - 1;
            JsonValue child;
            if (!ReadValue(field.value(), child, depth + 1)) return false;
            members_[slot].value = std::move(child);
        }
        out = Make(JsonType::Object);
        auto& members = out.N()->members();
        members.reserve(members_.size() - start);
        for (std::size_t i = start; i < members_.size(); ++i)
            members.emplace_back(members_[i].key, std::move(members_[i].value), true);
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
                out = Make(JsonType::Number, token);
                out.N()->number = NumberValue(token);
                out.N()->asWritten = true;
                return true;
            }
            case Type::string: {
                // Nothing but the string: its closing quote ends the token.
                const std::size_t length = StringLength(token.substr(1));
                if (length == std::string_view::npos) return Error("invalid text in a string");
                if (length + 2 != token.size()) return Error("unexpected text after a string");
                const std::string_view inside = token.substr(1, length);
                out = Make(JsonType::String, inside);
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
    std::vector<PendingMember>& members_;
    std::vector<JsonValue>& elements_;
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

JsonValue::JsonValue(Node* node) noexcept : node_(node) {}

JsonValue::Node* JsonValue::N() const {
    return static_cast<Node*>(node_);
}

void* JsonValue::TakeBlock(std::size_t bytes) {
    return ChunkPool::Take(bytes);
}

void JsonValue::GiveBlock(void* block, std::size_t bytes) noexcept {
    ChunkPool::Give(block, bytes);
}

JsonValue JsonValue::MakeNode(JsonType type) {
    return JsonValue(std::construct_at(static_cast<Node*>(TakeBlock(sizeof(Node))), type));
}

JsonValue JsonValue::MakeNode(JsonType type, std::string_view text) {
    return JsonValue(std::construct_at(static_cast<Node*>(TakeBlock(sizeof(Node))), type, text));
}

void JsonValue::Free(NodeHeader* header) noexcept {
    // Frees the children first (through their handles in the lists), then the node's own block.
    Node* node = static_cast<Node*>(header);
    std::destroy_at(node);
    GiveBlock(node, sizeof(Node));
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
    return MakeNode(JsonType::String, text);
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

const JsonValue::MemberList& JsonValue::Members() const {
    return node_ && node_->type == JsonType::Object ? N()->members() : NoMembers();
}

const JsonValue::ElementList& JsonValue::Elements() const {
    return node_ && node_->type == JsonType::Array ? N()->elements() : NoElements();
}

void JsonValue::Add(std::string_view key, JsonValue value) {
    if (!IsObject()) {
        engine::Debug::LogError("JsonValue: an entry can only be added to an object");
        return;
    }
    if (value.IsNone()) value = NewNull();
    N()->members().emplace_back(key, std::move(value), false);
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
    N()->members().emplace_back(key, std::move(value), false);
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
                members.emplace_back(member.key, member.value.Clone(), member.keyAsWritten);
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
        case JsonType::String:
        case JsonType::Number:
            copy.N()->text() = N()->text();
            break;
        default:
            break;
    }
    return copy;
}
