#include "common/JsonValue.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "CommonTestSupport.hpp"
#include "engine/core/Text.hpp"

namespace {

using test_support::Parse;

// A plain recogniser of the JSON grammar (RFC 8259) for ASCII text, written for the tests to hold the
// reader against. For text it accepts, `compact` is the text without the white space between tokens:
// what the writer gives for a parsed document.
class Grammar {
public:
    static bool Accepts(std::string_view text, std::string* compact = nullptr) {
        Grammar g(text);
        g.Space();
        if (!g.Value()) return false;
        g.Space();
        if (g.i_ != text.size()) return false;
        if (compact != nullptr) *compact = g.out_;
        return true;
    }

private:
    explicit Grammar(std::string_view s) : s_(s) {}

    bool At(char c) const { return i_ < s_.size() && s_[i_] == c; }
    bool Eat(char c) {
        if (!At(c)) return false;
        out_ += c;
        ++i_;
        return true;
    }
    bool EatDigits() {
        const std::size_t from = i_;
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9')
            out_ += s_[i_++];
        return i_ > from;
    }
    void Space() {
        while (At(' ') || At('\t') || At('\n') || At('\r'))
            ++i_;
    }
    bool Value() {
        if (At('{')) return Container('{', '}', true);
        if (At('[')) return Container('[', ']', false);
        if (At('"')) return String();
        for (std::string_view word : {"true", "false", "null"}) {
            if (s_.substr(i_, word.size()) == word) {
                out_ += word;
                i_ += word.size();
                return true;
            }
        }
        return Number();
    }
    bool Container(char open, char close, bool keyed) {
        Eat(open);
        Space();
        if (Eat(close)) return true;
        do {
            Space();
            if (keyed) {
                if (!String()) return false;
                Space();
                if (!Eat(':')) return false;
                Space();
            }
            if (!Value()) return false;
            Space();
        } while (Eat(','));
        return Eat(close);
    }
    bool String() {
        if (!Eat('"')) return false;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (Eat('"')) return true;
            out_ += c;
            ++i_;
            if (c != '\\') continue;
            if (i_ >= s_.size()) return false;
            const char e = s_[i_];
            if (e == 'u') {
                out_ += s_[i_++];
                for (int k = 0; k < 4; ++k) {
                    if (i_ >= s_.size() || engine::HexDigitValue(s_[i_]) < 0) return false;
                    out_ += s_[i_++];
                }
            } else if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos) {
                out_ += s_[i_++];
            } else {
                return false;
            }
        }
        return false;
    }
    bool Number() {
        Eat('-');
        if (!Eat('0') && !(i_ < s_.size() && s_[i_] >= '1' && s_[i_] <= '9' && EatDigits())) return false;
        if (Eat('.') && !EatDigits()) return false;
        if (Eat('e') || Eat('E')) {
            if (!Eat('+')) Eat('-');
            if (!EatDigits()) return false;
        }
        return true;
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::string out_;
};

// Documents with every kind of token, ASCII only, and one lone scalar.
const char* const kSeeds[] = {
    R"({"a":[1,-2.5e+3,0.5E-1,true,false,null],"b":{"c":"q\"\\\/\n\u00e9 x"},"":[{}],"d":0})",
    R"([0,{"k":[[]],"k":"v"},"s",12,{"e":{}},[-0]])",
    R"({ "w" : [ 1 , "two" ] , "n" : { } })",
    R"("lone \t text")",
};

struct ValueCase {
    const char* json;  // the value of key "v"
    JsonType type;
    float numeric;
    bool hasText;
    const char* text;
};

// The game's value rules: float numbers without text, strings as written with numeric value 0, and
// booleans, null and containers with numeric value 0 and no text.
TEST(JsonValueTest, NodesFollowTheGameValueRules) {
    const ValueCase cases[] = {
        {"1.5", JsonType::Number, 1.5f, false, ""},
        {"0.1", JsonType::Number, 0.1f, false, ""},
        {"16777217", JsonType::Number, 16777216.0f, false, ""},  // held as a float
        {"-2.5E+1", JsonType::Number, -25.0f, false, ""},
        {"-0", JsonType::Number, 0.0f, false, ""},
        {"\"12\"", JsonType::String, 0.0f, true, "12"},
        {R"("line\nbreak")", JsonType::String, 0.0f, true, R"(line\nbreak)"},  // escapes not decoded
        {R"("caf\u00e9 \"x\"")", JsonType::String, 0.0f, true, R"(caf\u00e9 \"x\")"},
        {"\"\"", JsonType::String, 0.0f, true, ""},
        {"true", JsonType::Boolean, 0.0f, false, ""},
        {"false", JsonType::Boolean, 0.0f, false, ""},
        {"null", JsonType::Null, 0.0f, false, ""},
        {"[1, 2]", JsonType::Array, 0.0f, false, ""},
        {"{\"a\": 1}", JsonType::Object, 0.0f, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const JsonValue v = Parse(std::string("{\"v\": ") + c.json + "}").Get("v");
        EXPECT_EQ(v.Type(), c.type);
        EXPECT_EQ(v.NumericValue(), c.numeric);
        EXPECT_EQ(v.HasText(), c.hasText);
        EXPECT_EQ(v.Text(), c.text);
    }
    EXPECT_TRUE(Parse("[true]").At(0).BoolValue());
    EXPECT_FALSE(Parse("[false]").At(0).BoolValue());
    EXPECT_EQ(Parse("[1e39]").At(0).NumericValue(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Parse("[1e-60]").At(0).NumericValue(), 0.0f);
}

TEST(JsonValueTest, ObjectsKeepOrderAndDuplicateKeysAndAnswerTheFirst) {
    const JsonValue doc = Parse(R"({"b": 1, "a": 2, "b": 3, "a\"q": 4})");
    ASSERT_EQ(doc.Count(), 4u);
    const char* keys[] = {"b", "a", "b", R"(a\"q)"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(doc.Members()[i].key, keys[i]);
    EXPECT_EQ(doc.Get("b").NumericValue(), 1.0f);
    EXPECT_EQ(doc.At(2).NumericValue(), 3.0f);
    EXPECT_EQ(doc.Get(R"(a\"q)").NumericValue(), 4.0f);  // keys are compared as written
    EXPECT_TRUE(doc.Get("c").IsNone());
    EXPECT_TRUE(Parse("[1]").Get("b").IsNone());
}

TEST(JsonValueTest, MalformedTextGivesNoneWithAReason) {
    const char* bad[] = {
        "",
        "   ",
        "{\"a\": 1",
        "{\"a\": 1}}",
        "{\"a\": 1} x",
        "[1 2]",
        "[1,]",
        "{\"a\" 1}",
        "{\"a\": 01}",
        "{\"a\": 1.}",
        "{\"a\": -}",
        "{\"a\": truex}",
        "{\"a\": nul}",
        "{\"a\": NaN}",
        "{\"a\": 'x'}",
        R"({"a": "\q"})",
        R"({"a": "\u12"})",
        "{\"a\": \"tab\there\"}",  // a raw control character inside a string
        R"({"k\x": 1})",
        "{\"a\": \"\xff\"}",  // not UTF-8
        "5 6",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_TRUE(JsonValue::Parse(text, error).IsNone());
        EXPECT_FALSE(error.empty());
    }
    // Nesting deeper than the reader follows is refused rather than followed down the stack.
    std::string error;
    EXPECT_TRUE(JsonValue::Parse(std::string(5000, '[') + std::string(5000, ']'), error).IsNone());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Parse(std::string(512, '[') + std::string(512, ']')).IsNone());
    EXPECT_TRUE(JsonValue::Parse(std::string(513, '[') + std::string(513, ']')).IsNone());

    // A lone scalar is a document too, and a byte-order mark is skipped.
    EXPECT_EQ(Parse(" 5 ").NumericValue(), 5.0f);
    EXPECT_EQ(Parse("\"x\"").Text(), "x");
    EXPECT_EQ(Parse("\xEF\xBB\xBF{\"a\": 2}").Get("a").NumericValue(), 2.0f);
}

// A document read and written again reads back to the same tree, and its text is kept as it came.
TEST(JsonValueTest, RoundTripKeepsDuplicateKeysEscapesAndNumbers) {
    const std::string compact =
        R"({"k":1,"k":"two","esc":"q\" b\\ s\/ n\n u\u00e9 \ud83d\ude00","floats":[0.1,1e-7,-2.5E+3,3.4028235e38,)"
        R"(16777217,0],"nest":{"a":[],"b":{},"c":[true,false,null]},"pct":"50%"})";
    const JsonValue first = Parse(compact);
    const std::string written = first.ToString();
    EXPECT_EQ(written, compact);

    const JsonValue second = Parse(written);
    std::string where;
    EXPECT_TRUE(test_support::SameTree(first, second, where)) << "differs at " << where;
    EXPECT_EQ(second.ToString(), written);

    // Spacing is not kept, the values are.
    const JsonValue spaced = Parse("{ \"k\" : 1 ,\n \"k\" : [ 2 , 3 ] }");
    EXPECT_EQ(spaced.ToString(), R"({"k":1,"k":[2,3]})");
}

// Text set by code is escaped on writing, so quotes and backslashes in a nickname keep the document valid.
TEST(JsonValueTest, CodeSetStringsWithQuotesSurviveWritingAndReading) {
    const std::string nickname = "Bob \"the\" \\builder/\n\ttab\x01 caf\xC3\xA9";
    JsonValue doc = JsonValue::NewObject();
    doc.Add("nickname", JsonValue::NewString(nickname));
    doc.Add("key \"quoted\"", JsonValue::NewNumber(7));
    doc.Add("xp", JsonValue::NewNumber(1234567890));
    doc.Add("big", JsonValue::NewNumber(std::int64_t{638000000000000000}));
    doc.Add("ratio", JsonValue::NewNumber(0.1f));
    doc.Add("half", JsonValue::NewNumber(0.5));
    doc.Add("flag", JsonValue::NewFlag(true));
    doc.Add("word", JsonValue::NewBool(false));
    doc.Add("nothing", JsonValue());

    const std::string text = doc.ToString();
    std::string error;
    const JsonValue back = JsonValue::Parse(text, error);
    ASSERT_FALSE(back.IsNone()) << error << "\n" << text;

    EXPECT_EQ(back.Get("nickname").DecodedText(), nickname);
    EXPECT_EQ(back.Get("nickname").Text(), R"(Bob \"the\" \\builder/\n\ttab\u0001 caf)"
                                           "\xC3\xA9");
    EXPECT_EQ(back.Members()[1].key, R"(key \"quoted\")");
    EXPECT_EQ(back.Get("xp").NumericValue(), 1234567890.0f);
    EXPECT_NE(text.find("\"xp\":1234567890,"), std::string::npos);
    EXPECT_NE(text.find("\"big\":638000000000000000,"), std::string::npos);  // written exactly
    EXPECT_EQ(back.Get("ratio").NumericValue(), 0.1f);
    EXPECT_NE(text.find("\"ratio\":0.1,"), std::string::npos);
    EXPECT_EQ(back.Get("half").NumericValue(), 0.5f);
    EXPECT_EQ(back.Get("flag").NumericValue(), 1.0f);
    EXPECT_TRUE(back.Get("word").IsBoolean());
    EXPECT_FALSE(back.Get("word").BoolValue());
    EXPECT_TRUE(back.Get("nothing").IsNull());
    // Written again, the parsed text does not grow.
    EXPECT_EQ(back.ToString(), text);
}

TEST(JsonValueTest, NumbersSetByCodeAreWrittenExactlyOrShortest) {
    const struct {
        JsonValue value;
        const char* text;
    } cases[] = {
        {JsonValue::NewNumber(5), "5"},
        {JsonValue::NewNumber(-12), "-12"},
        {JsonValue::NewNumber(0.1f), "0.1"},
        {JsonValue::NewNumber(2.0f), "2"},
        {JsonValue::NewNumber(1e20f), "1e+20"},
        {JsonValue::NewNumber(0.25), "0.25"},
        {JsonValue::NewNumber(std::nan("")), "0"},
        {JsonValue::NewNumber(std::numeric_limits<float>::infinity()), "0"},
        {JsonValue::NewFlag(false), "0"},
        {JsonValue::NewBool(true), "true"},
        {JsonValue::NewNull(), "null"},
        {JsonValue(), "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_FALSE(JsonValue::Parse(c.value.ToString()).IsNone()) << c.text;
    }
}

TEST(JsonValueTest, HandlesShareTheirNodeAndCloneCopies) {
    JsonValue doc = Parse(R"({"a": {"x": 1}, "b": 2, "b": 3})");
    JsonValue alias = doc.Get("a");
    alias.Add("y", JsonValue::NewNumber(2));
    EXPECT_EQ(doc.ToString(), R"({"a":{"x":1,"y":2},"b":2,"b":3})");

    const JsonValue copy = doc.Clone();
    doc.Set("b", JsonValue::NewString("s"));  // the first "b" only
    EXPECT_TRUE(doc.Remove("a"));
    EXPECT_FALSE(doc.Remove("zz"));
    doc.Set("c", JsonValue());  // absent: appended, none becomes null
    EXPECT_EQ(doc.ToString(), R"({"b":"s","b":3,"c":null})");
    EXPECT_EQ(copy.ToString(), R"({"a":{"x":1,"y":2},"b":2,"b":3})");
    EXPECT_FALSE(copy.SameNode(doc));

    test_support::LogCapture log;
    JsonValue number = JsonValue::NewNumber(1);
    number.Add("k", JsonValue::NewNumber(2));
    number.Add(JsonValue::NewNumber(2));
    JsonValue array = JsonValue::NewArray();
    array.Add(JsonValue());
    array.Add("k", JsonValue::NewNumber(1));
    EXPECT_EQ(number.ToString(), "1");
    EXPECT_EQ(array.ToString(), "[null]");
    EXPECT_EQ(log.Errors(), 3);
}

TEST(JsonValueTest, DecodedTextDecodesJsonEscapes) {
    const struct {
        const char* json;
        const char* decoded;
    } cases[] = {
        {R"("plain")", "plain"},
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("caf\u00e9 \u4E2D")", "caf\xC3\xA9 \xE4\xB8\xAD"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("lone \ud83d here")", "lone \xEF\xBF\xBD here"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.json).DecodedText(), c.decoded) << c.json;
    EXPECT_EQ(JsonValue::NewString(R"(set \n by code)").DecodedText(), R"(set \n by code)");
    EXPECT_EQ(JsonValue::NewNumber(3).DecodedText(), "");
}

// Each document is read on its own: nothing an earlier, longer document left in the reader's buffers is
// read as part of the next, so an unterminated container ends in an error, not in the earlier text.
TEST(JsonValueTest, ADocumentReadAfterALongerOneStandsAlone) {
    // The sequence that once read out of bounds.
    EXPECT_EQ(Parse("123456789").NumericValue(), 123456789.0f);
    EXPECT_TRUE(JsonValue::Parse("[[[[[[[[").IsNone());
    EXPECT_TRUE(JsonValue::Parse("[[[[[[").IsNone());

    // Every cut of a container document is refused whatever came before it, and the longer document
    // still reads the same between the cuts. The longer ones leave digits, brackets and quotes behind.
    const std::string longer[] = {
        "123456789012345678901234567890",
        std::string(300, '[') + std::string(300, ']'),
        "\"" + std::string(400, ']') + "\"",
        "\"" + std::string(400, '}') + "\"",
        "[" + std::string(kSeeds[0]) + "," + kSeeds[1] + "," + kSeeds[0] + "]",
    };
    for (const std::string& before : longer) {
        const std::string written = Parse(before).ToString();
        for (const char* seed : kSeeds) {
            const std::string_view doc(seed);
            if (doc.front() != '[' && doc.front() != '{') continue;
            for (std::size_t cut = 1; cut < doc.size(); ++cut) {
                ASSERT_EQ(JsonValue::Parse(before).ToString(), written);
                EXPECT_TRUE(JsonValue::Parse(doc.substr(0, cut)).IsNone())
                    << before.substr(0, 12) << "... then " << doc.substr(0, cut);
            }
        }
    }
}

// A stray colon after a string once made the reader step over the rest of its container unread.
TEST(JsonValueTest, TextThatIsNotJsonIsNotRead) {
    const char* invalid[] = {
        R"(["":}])",        R"({"a":"b":},"c":3})", R"(["a":"b"])",    R"(["a":1])",
        R"({"a":"b":"c"})", R"({"a":{"b":"c":1}})", R"({"a":["x":]})", R"([{"a":1}:2])",
        R"([1:2])",         R"([true:1])",          R"({"a":[]:1})",   R"([[]:[]])",
        R"(["x",])",        R"({"a":"x" "b":1})",   R"(["x"1])",       R"({"a" "b"})",
        R"(["a"})",         R"({"a":1])",           R"({"a":1}:)",     R"("a":1)",
    };
    for (const char* text : invalid) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_TRUE(JsonValue::Parse(text, error).IsNone());
        EXPECT_FALSE(error.empty());
    }

    // What is JSON reads whole: colons and brackets inside strings, an escaped lone surrogate, numbers
    // beyond a double's range.
    const struct {
        const char* text;
        const char* written;
    } valid[] = {
        {R"([ "", {} ])", R"(["",{}])"},
        {R"({"a":"b","c":3})", R"({"a":"b","c":3})"},
        {R"(["a:b", ":}", "]"])", R"(["a:b",":}","]"])"},
        {R"({"a:":":","{":"["})", R"({"a:":":","{":"["})"},
        {R"(["\ud83d"])", R"(["\ud83d"])"},
        {"[1e400, -1e400, 123456789012345678901234567890]", "[1e400,-1e400,123456789012345678901234567890]"},
    };
    for (const auto& c : valid)
        EXPECT_EQ(Parse(c.text).ToString(), c.written);
    const JsonValue object = Parse(R"({"a":"b","c":3})");
    EXPECT_EQ(object.Get("a").Text(), "b");
    EXPECT_EQ(object.Get("c").NumericValue(), 3.0f);
    EXPECT_EQ(Parse("[1e400]").At(0).NumericValue(), std::numeric_limits<float>::infinity());
}

// Every one-character edit of documents with every kind of token: the reader accepts exactly what the
// grammar accepts, and writes what it accepted back as it was, without the white space.
TEST(JsonValueTest, ReaderAgreesWithTheGrammarOnEveryOneCharacterEdit) {
    const std::string alphabet = std::string("{}[]:,\"\\ \t\n0159-+.eEtrufalsnx/\x01\x7f") + '\0';
    int accepted = 0;
    int refused = 0;
    int disagreements = 0;
    auto check = [&](const std::string& text) {
        std::string compact;
        const bool json = Grammar::Accepts(text, &compact);
        const JsonValue value = JsonValue::Parse(text);
        if (json == value.IsNone()) {
            if (++disagreements <= 20) ADD_FAILURE() << (json ? "refused: " : "accepted: ") << text;
            return;
        }
        if (!json) {
            ++refused;
            return;
        }
        ++accepted;
        EXPECT_EQ(value.ToString(), compact) << text;
    };
    for (const char* seed : kSeeds) {
        const std::string doc(seed);
        check(doc);
        for (std::size_t i = 0; i <= doc.size(); ++i) {
            if (i < doc.size()) check(doc.substr(0, i) + doc.substr(i + 1));
            for (const char c : alphabet) {
                check(doc.substr(0, i) + c + doc.substr(i));
                if (i < doc.size()) check(doc.substr(0, i) + c + doc.substr(i + 1));
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
    // Both outcomes came up often, so the sweep tested both sides.
    EXPECT_GT(accepted, 200);
    EXPECT_GT(refused, 2000);
}

// Text set by code is written as valid UTF-8: each ill-formed sequence becomes one U+FFFD, in keys too.
TEST(JsonValueTest, TextSetByCodeIsWrittenAsValidUtf8) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    const struct {
        std::string set;
        std::string written;
    } cases[] = {
        {"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         "a" + r + "b"},
        {"\x80\xBF", r + r},                  // continuation bytes without a lead
        {"\xC0\xAF", r + r},                  // an overlong form of "/"
        {"\xE0\x80\xAF", r + r + r},          // an overlong three-byte form
        {"\xED\xA0\x80", r + r + r},          // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
        {"\xF5\xF8\xFE", r + r + r},          // bytes that never lead
        {"\xE2\x82x", r + "x"},               // a sequence cut short stands for one
        {"\xF0\x9F\x98\"", r + "\\\""},       // and the quote after it is still escaped
        {"end\xC3", "end" + r},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string text = JsonValue::NewString(c.set).ToString();
        EXPECT_EQ(text, "\"" + c.written + "\"");
        JsonValue object = JsonValue::NewObject();
        object.Add(c.set, JsonValue::NewNumber(1));
        EXPECT_EQ(object.ToString(), "{\"" + c.written + "\":1}");
        EXPECT_FALSE(JsonValue::Parse(text).IsNone());
        EXPECT_FALSE(JsonValue::Parse(object.ToString()).IsNone());
    }
}

// A node lives while a handle reaches it: values taken out of a document outlive the document, and the
// freed nodes go to later documents without touching the ones still held.
TEST(JsonValueTest, ValuesTakenOutOfADocumentOutliveIt) {
    JsonValue kept;
    JsonValue keptElement;
    {
        const JsonValue doc =
            Parse(R"({"a":{"x":[1,"two",{"y":null}]},"b":[3,"long text beyond a short string"]})");
        kept = doc.Get("a");
        keptElement = doc.Get("b").At(1);
    }
    for (int i = 0; i < 100; ++i) {
        JsonValue other =
            Parse(R"({"z":[9,9,9],"w":{"v":"overwritten"},"b":[4,"another long text of a string"]})");
        other.Add("q", other.Get("w").Clone());
    }
    EXPECT_EQ(kept.ToString(), R"({"x":[1,"two",{"y":null}]})");
    EXPECT_EQ(keptElement.Text(), "long text beyond a short string");

    // Lists too long for the pool's blocks behave the same.
    std::string big = "{";
    for (int i = 0; i < 200; ++i)
        big += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    big += "\"list\":[";
    for (int i = 0; i < 1000; ++i)
        big += std::to_string(i) + ",";
    big += "\"last\"]}";
    JsonValue list;
    JsonValue entry;
    {
        const JsonValue doc = Parse(big);
        list = doc.Get("list");
        entry = doc.Get("k199");
    }
    for (int i = 0; i < 20; ++i)
        Parse(big);
    ASSERT_EQ(list.Count(), 1001u);
    EXPECT_EQ(list.At(999).NumericValue(), 999.0f);
    EXPECT_EQ(list.At(1000).Text(), "last");
    EXPECT_EQ(entry.NumericValue(), 199.0f);

    // A handle given a value from inside the tree it holds keeps that value; the rest of the tree goes.
    JsonValue doc = Parse(R"({"a":{"b":[1,{"c":2}]},"d":"gone"})");
    doc = *doc.Find("a");
    EXPECT_EQ(doc.ToString(), R"({"b":[1,{"c":2}]})");
    doc = doc.Get("b").At(1);
    EXPECT_EQ(doc.ToString(), R"({"c":2})");
    const JsonValue& self = doc;
    doc = self;
    EXPECT_EQ(doc.Get("c").NumericValue(), 2.0f);
}

// A tree may pass from one thread to another: one read on a worker and dropped here, and one read here
// and dropped on a worker, leave the nodes this thread still holds as they were.
TEST(JsonValueTest, ATreeDroppedOnAnotherThreadLeavesTheNodesStillHeld) {
    const std::string text = R"({"kept":[1,"two",{"three":3}]})";
    const JsonValue kept = Parse(text);
    JsonValue fromWorker;
    std::thread([&] {
        std::string large = "[";
        for (int i = 0; i < 500; ++i)
            large += "{\"n\":" + std::to_string(i) + "},";
        fromWorker = JsonValue::Parse(large + "0]");
    }).join();
    ASSERT_EQ(fromWorker.Count(), 501u);
    JsonValue toWorker = Parse(R"({"handed":[7,8]})");
    std::thread([&] { toWorker = JsonValue(); }).join();
    fromWorker = JsonValue();

    for (int i = 0; i < 20; ++i)
        Parse(R"({"churn":[9,9,{"x":"a text long enough to leave the short-string buffer"}]})");
    EXPECT_EQ(kept.ToString(), text);
}

}  // namespace
