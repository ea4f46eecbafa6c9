// Input fields, toggles, sliders, drop-downs and labels, driven through injected input.
#include "UiTestSupport.hpp"
#include "engine/ui/graphics/RichText.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/widgets/Dropdown.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "engine/ui/widgets/Toggle.hpp"
#include "engine/ui/widgets/ToggleGroup.hpp"

namespace engine::uitest {
namespace {

// Builds widgets on a 1920x1080 canvas whose centre is the screen point (960, 540), so a box
// placed at {0, 200} is tapped at {960, 740}. Injected keys, text and pointer moves take effect
// when a frame runs, so host.Frame() comes between an injection and the check of its result.
// Listeners write into locals of the test, which are compared with the widget's own state. The
// character filter and the label layout are reached by direct calls instead of input, and the
// rich-text parser is tested without the fixture because it needs no canvas.
class WidgetTest : public UiTest {
protected:
    // The field sits on the same object as the raycast image, so a tap inside the 400x80 box
    // reaches it. The label is a child inset by 10 at the sides and 5 above and below, and has to
    // be handed over with SetTextComponent for the typed text to show.
    InputField& Field(Canvas& canvas, Vector2 pos) {
        UIImage& bg = MakeBox(canvas.gameObject(), "Field", pos, {400, 80});
        GameObject& label = CreateUIObject("Text", &bg.gameObject());
        RectTransform::Ensure(label).StretchToParent({10, 5}, {10, 5});
        Text& text = label.AddComponent<Text>();
        InputField& f = bg.gameObject().AddComponent<InputField>();
        f.SetTextComponent(&text);
        return f;
    }
};

TEST_F(WidgetTest, InputFieldTakesTypedTextAndRaisesEndEdit) {
    Canvas& canvas = MakeCanvas();
    InputField& f = Field(canvas, {0, 0});
    std::vector<std::string> ended, changed;
    f.onEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    f.onValueChanged().AddListener([&](const std::string& t) { changed.push_back(t); });
    host.Tap({960, 540});
    EXPECT_TRUE(f.isFocused());
    host.InjectText("Hello");
    host.Frame();
    // The two bytes C3 B6 are one character, so this string adds six characters but seven bytes.
    host.InjectText(" w\xC3\xB6rld");  // UTF-8 "ö"
    host.Frame();
    EXPECT_EQ(f.text(), "Hello w\xC3\xB6rld");
    EXPECT_EQ(f.textComponent()->text(), f.text());
    // The caret counts characters, not bytes: "Hello" 5, the space 1 and "wörld" 5 make 11, while
    // the string is 12 bytes long.
    EXPECT_EQ(f.caretPosition(), 11);
    host.InjectKeyDown(Key::Backspace);
    host.Frame();
    host.InjectKeyUp(Key::Backspace);
    // Backspace has removed the "d", leaving the caret after "l". One step left puts it between
    // "r" and "l", where the X then goes in.
    host.InjectKeyDown(Key::LeftArrow);
    host.Frame();
    host.InjectKeyUp(Key::LeftArrow);
    host.InjectText("X");
    host.Frame();
    EXPECT_EQ(f.text(), "Hello w\xC3\xB6rXl");
    // Typing, deleting and moving the caret raise no end-edit; the Return below raises exactly
    // one.
    EXPECT_TRUE(ended.empty());
    host.InjectKeyDown(Key::Return);
    host.Frame();
    EXPECT_FALSE(f.isFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "Hello w\xC3\xB6rXl");
    EXPECT_EQ(changed.back(), ended[0]);
    // Typing while not focused does nothing.
    host.InjectKeyUp(Key::Return);
    host.InjectText("zzz");
    host.Frame();
    EXPECT_EQ(f.text(), ended[0]);
}

TEST_F(WidgetTest, InputFieldLimitContentTypeAndPressElsewhere) {
    Canvas& canvas = MakeCanvas();
    InputField& f = Field(canvas, {0, 0});
    f.characterLimit = 5;
    f.contentType = InputField::ContentType::IntegerNumber;
    std::vector<std::string> ended;
    f.onEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    host.Tap({960, 540});
    // Traced through the filter: "-" is taken because it comes first, "12" passes, "a" is dropped,
    // "3" passes, the second "-" is dropped as it is not at the start, and "4" fills the limit of
    // 5. The remaining "56" finds no room. Dropped characters do not count towards the limit.
    host.InjectText("-12a3-456");
    host.Frame();
    EXPECT_EQ(f.text(), "-1234");
    // A press on empty canvas ends editing.
    host.Tap({100, 100});
    EXPECT_FALSE(f.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"-1234"}));

    // Escape restores the text from before the edit; a password shows stars.
    f.contentType = InputField::ContentType::Password;
    // The field still holds "-1234", already five characters, so the old limit would leave no room
    // for "abc".
    f.characterLimit = 0;
    host.Tap({960, 540});
    host.InjectText("abc");
    host.Frame();
    // The stars are in the label alone; text() keeps the real characters. Comparing with size()
    // works here because the text is ASCII, one byte to a character.
    EXPECT_EQ(f.textComponent()->text(), std::string(f.text().size(), '*'));
    host.InjectKeyDown(Key::Escape);
    host.Frame();
    EXPECT_EQ(f.text(), "-1234");
    EXPECT_EQ(ended.back(), "-1234");
}

// One row of the filter table: what is typed under a content type and what must be left of it.
struct ValidCase {
    InputField::ContentType type;
    const char* typed;
    const char* expected;
};

// Each row shows a rule of its type. A decimal takes one point, so the second "." of "-3.1.4x"
// goes along with the "x". A name gets capitals at word starts and after the apostrophe, and loses
// the doubled space and the digit. An e-mail address loses the repeated "." and the second "@".
// Standard text drops the control character.
TEST_F(WidgetTest, ContentTypesFilterCharacters) {
    Canvas& canvas = MakeCanvas();
    InputField& f = Field(canvas, {0, 0});
    const ValidCase cases[] = {
        {InputField::ContentType::DecimalNumber, "-3.1.4x", "-3.14"},
        {InputField::ContentType::Alphanumeric, "ab_1 C!", "ab1C"},
        {InputField::ContentType::Pin, "12a34", "1234"},
        {InputField::ContentType::Name, "john  o'neil2", "John O'neil"},
        {InputField::ContentType::EmailAddress, "a..b@@c.d", "a.b@c.d"},
        {InputField::ContentType::Standard, "any\x01thing", "anything"},
    };
    for (const ValidCase& c : cases) {
        // The type is set and the field emptied before typing, so that no row sees text or a caret
        // left by the one before it.
        f.contentType = c.type;
        f.SetText("");
        f.SetCaretPosition(0);
        f.TypeText(c.typed);
        EXPECT_EQ(f.text(), c.expected) << c.typed;
    }
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    Canvas& canvas = MakeCanvas();
    GameObject& groupObject = CreateUIObject("Group", &canvas.gameObject());
    ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    // The toggles land at screen x 660, 960 and 1260, so the taps below hit numbers 1 and 2.
    for (int i = 0; i < 3; ++i) {
        UIImage& img =
            MakeBox(canvas.gameObject(), "T" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {100, 100});
        Toggle& t = img.gameObject().AddComponent<Toggle>();
        GameObject& check = CreateUIObject("Check", &img.gameObject());
        t.SetGraphic(&check.AddComponent<UIImage>());
        t.SetGroup(&group);
        toggles.push_back(&t);
    }
    std::vector<std::pair<int, bool>> changes;
    // Listeners are added after the toggles join the group, so the list holds the changes made by
    // the taps. The index is captured by value because the listener outlives its turn of the loop.
    for (int i = 0; i < 3; ++i)
        toggles[static_cast<std::size_t>(i)]->onValueChanged().AddListener(
            [&, i](bool on) { changes.emplace_back(i, on); });
    host.Tap({960, 540});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(toggles[1]->graphic()->enabled());
    host.Tap({960 + 300, 540});
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[1]->graphic()->enabled());
    EXPECT_TRUE(toggles[2]->isOn());
    // The only one on stays on when clicked again.
    host.Tap({960 + 300, 540});
    EXPECT_TRUE(toggles[2]->isOn());
    // The order matters: the toggle losing its place reports off before the new one reports on.
    // The repeated tap on number 2 adds no entry.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}, {2, true}}));
    group.allowSwitchOff = true;
    host.Tap({960 + 300, 540});
    EXPECT_FALSE(group.AnyTogglesOn());
}

// The box is 1000 wide and centred on 960, so it spans screen x 460 to 1460. A tap at 1210 is 750
// / 1000 along, which on the range 0 to 10 gives 7.5.
TEST_F(WidgetTest, SliderFollowsThePointer) {
    Canvas& canvas = MakeCanvas();
    UIImage& bg = MakeBox(canvas.gameObject(), "Slider", {0, 0}, {1000, 40});
    RectTransform& fill = MakeRect(bg.gameObject(), "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Slider& s = bg.gameObject().AddComponent<Slider>();
    s.SetFillRect(&fill);
    s.SetRange(0, 10);
    s.SetWholeNumbers(true);
    float last = -1;
    s.onValueChanged().AddListener([&](float v) { last = v; });
    host.Tap({960 + 250, 540});  // three quarters along
    EXPECT_EQ(s.value(), 8);     // 7.5 rounds to 8
    EXPECT_EQ(last, 8);
    // The fill follows the rounded value, not the pointer: 8 / 10 = 0.8, where the raw position
    // would give 0.75.
    EXPECT_NEAR(fill.anchorMax().x, 0.8f, 1e-5f);
    // The value changes on the press itself, before any release. The held pointer then still
    // drives the slider at x 1560, 100 beyond the box.
    host.InjectPointerDown({960 - 500, 540});
    host.Frame();
    EXPECT_EQ(s.value(), 0);
    host.InjectPointerMove({960 + 600, 540});  // past the end: clamped
    host.Frame();
    host.InjectPointerUp({960 + 600, 540});
    host.Frame();
    EXPECT_EQ(s.value(), 10);
}

TEST_F(WidgetTest, DropdownOpensOverEverythingAndChooses) {
    Canvas& canvas = MakeCanvas();
    UIImage& bg = MakeBox(canvas.gameObject(), "Dropdown", {0, 200}, {400, 60});
    GameObject& labelObject = CreateUIObject("Label", &bg.gameObject());
    RectTransform::Ensure(labelObject).StretchToParent();
    Text& caption = labelObject.AddComponent<Text>();
    Dropdown& d = bg.gameObject().AddComponent<Dropdown>();
    d.SetCaptionText(&caption);
    d.AddOptions({"One", "Two", "Three"});
    // Nothing has been chosen yet, but adding options already shows the first one in the caption.
    EXPECT_EQ(caption.text(), "One");
    int changed = -1;
    d.onValueChanged().AddListener([&](int v) { changed = v; });
    host.Tap({960, 740});
    ASSERT_TRUE(d.IsExpanded());
    // The list opens below: rows of 56 after a 6 padding; the third row's centre.
    const float listTop = 740 - 30;
    host.Tap({960, listTop - 6 - 56 * 2 - 28});
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(d.value(), 2);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(caption.text(), "Three");
    // A press outside the open list closes it without a change.
    host.Tap({960, 740});
    ASSERT_TRUE(d.IsExpanded());
    host.Tap({100, 100});
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(d.value(), 2);
}

// Nested tags add up, so "c" is both bold and red. The unknown "<x>" and the "</b>" with nothing
// left to close stay as plain characters and share one run with "e".
TEST(RichTextTest, TagsMakeRunsAndUnknownTagsStayText) {
    auto runs = RichText::Parse("a<b>b<color=#FF0000>c</color></b><size=40>d</size><x>e</b>");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_TRUE(runs[2].bold);
    ASSERT_TRUE(runs[2].color.has_value());
    EXPECT_EQ(*runs[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].size.value_or(0), 40);
    EXPECT_EQ(runs[4].text, "<x>e</b>");
    EXPECT_EQ(RichText::Strip("<color=red>Hi</color> <b>there</b>"), "Hi there");
    // A known tag with a value that cannot be read is kept as text, together with its closing tag.
    EXPECT_EQ(RichText::Strip("<color=nope>x</color>"), "<color=nope>x</color>");
}

TEST_F(WidgetTest, LabelsWrapBreakLinesAndKeepTheirStyle) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt =
        MakeRect(canvas.gameObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400});
    Text& t = rt.gameObject().AddComponent<Text>();
    t.SetFontSize(30);
    t.SetText("one two three four five six seven\nEight");
    const auto& lines = t.lines();
    ASSERT_GE(lines.size(), 3u);
    for (const auto& l : lines)
        EXPECT_LE(l.width, 300.5f);
    // The explicit break starts the last line with "Eight".
    const auto& chars = t.characters();
    const auto& last = lines.back();
    // A line's firstChar indexes the characters, and each character holds its byte offset into the
    // text. The detour is needed because substr counts bytes.
    EXPECT_EQ(t.text().substr(chars[static_cast<std::size_t>(last.firstChar)].byte, 5), "Eight");
    // Without wrapping there are exactly the two lines of the text.
    t.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(t.lines().size(), 2u);
    EXPECT_GT(t.preferredWidth(), 300);
    // Font style: "exactly bold" tells Bold from BoldAndItalic.
    t.SetFontStyle(FontStyle::BoldAndItalic);
    EXPECT_NE(t.fontStyle(), FontStyle::Bold);
    t.SetFontStyle(FontStyle::Bold);
    EXPECT_EQ(t.fontStyle(), FontStyle::Bold);
    // Truncation drops the lines that do not fit.
    t.SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    rt.SetSizeDelta({300, 80});
    const float lineHeight = t.lines().front().height;
    t.mesh();
    int visibleLines = 0;
    // A line counts as visible if its bottom edge, top minus height, is not below the rectangle,
    // with half a unit of slack. The number must equal the whole lines that fit into 80: with a
    // height of 35, say, 80 / 35 is cut to 2.
    for (const auto& l : t.lines())
        if (l.top - l.height >= rt.rect().yMin() - 0.5f) ++visibleLines;
    EXPECT_EQ(visibleLines, static_cast<int>(80 / lineHeight));
}

}  // namespace
}  // namespace engine::uitest
