/*
 * Turns key presses, typed text and pointer events into edits of one UTF-8 string and mirrors it
 * into a label, as '*' when masked. Caret and anchor count code points, so edits first convert
 * them to byte offsets. Each edit builds a changed copy, and Apply enforces the limit, stores the
 * text, refreshes the label and notifies. Focus follows the EventSystem selection:
 * ActivateInputField starts editing and EndEdit closes it, and both allow for being re-entered
 * through OnSelect and OnDeselect.
 */
#include "engine/ui/widgets/InputField.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.hpp"
#include "engine/input/Input.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/widgets/InputFieldCaret.hpp"

namespace engine {
namespace {

bool IsDigit(std::uint32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(std::uint32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsLetter(std::uint32_t c) {
    return IsAsciiLetter(c) || c >= 0xC0;
}

std::vector<std::uint32_t> Codepoints(const std::string& s) {
    std::vector<std::uint32_t> out;
    std::size_t i = 0;
    while (i < s.size())
        out.push_back(NextCodepoint(s, i));
    return out;
}

}  // namespace

std::string& InputField::clipboard() {
    static std::string text;
    return text;
}

Text* InputField::textComponent() const {
    return static_cast<Text*>(textComponent_.get());
}
void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) text->SetSupportRichText(false);
    Refresh();
}
Graphic* InputField::placeholder() const {
    return static_cast<Graphic*>(placeholder_.get());
}
void InputField::SetPlaceholder(Graphic* p) {
    placeholder_ = p;
    Refresh();
}

int InputField::CharacterCount() const {
    return static_cast<int>(Codepoints(text_).size());
}

// In "aéb", where é takes two bytes, character 2 starts at byte 3. An index past the end gives the
// size of the text, and a negative one gives 0.
std::size_t InputField::ByteOf(int charIndex) const {
    std::size_t i = 0;
    for (int k = 0; k < charIndex && i < text_.size(); ++k)
        NextCodepoint(text_, i);
    return i;
}

// A masked label holds one single-byte '*' per character, so there the character index already is
// the byte offset.
std::size_t InputField::LabelByteOf(int charIndex) const {
    return masked() ? static_cast<std::size_t>(std::clamp(charIndex, 0, CharacterCount()))
                    : ByteOf(charIndex);
}

// Inverse of ByteOf. A byte inside a sequence counts that whole character: byte 2 of "aé" gives 2.
int InputField::CharAt(std::size_t byte) const {
    std::size_t i = 0;
    int k = 0;
    while (i < text_.size() && i < byte) {
        NextCodepoint(text_, i);
        ++k;
    }
    return k;
}

// Judges one character at its insertion index, not the whole text. A DecimalNumber field can
// therefore hold just "-" or ".", which code that parses it must expect.
bool InputField::IsValidCharacter(const std::string& text, int position, std::uint32_t c) const {
    // Newline has to be decided before the control character test below, which would refuse it.
    if (c == '\n') return lineType == LineType::MultiLineNewline && contentType == ContentType::Standard;
    if (c < 0x20 || c == 0x7F) return false;
    const auto cps = Codepoints(text);
    auto has = [&](std::uint32_t x) { return std::find(cps.begin(), cps.end(), x) != cps.end(); };
    const std::uint32_t prev =
        position > 0 && position <= static_cast<int>(cps.size()) ? cps[position - 1] : 0;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::IntegerNumber:
            // Nothing may go in front of a '-': in "-12" a digit is refused at position 0 and
            // accepted from 1 on.
            if (IsDigit(c)) return !(position == 0 && has('-'));
            return c == '-' && position == 0 && !has('-');
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return !(position == 0 && has('-'));
            if (c == '-') return position == 0 && !has('-');
            return c == '.' && !has('.') && !(position == 0 && has('-'));
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            if (IsLetter(c)) return true;
            if (c == ' ') return prev != ' ' && position > 0;
            if (c == '\'') return prev != '\'' && position > 0;
            return false;
        case ContentType::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) return true;
            if (c == '@') return !has('@') && position > 0;
            if (c == '.') return prev != '.' && position > 0;
            static const std::string kAllowed = "!#$%&'*+-/=?^_`{|}~";
            return c < 0x80 && kAllowed.find(static_cast<char>(c)) != std::string::npos;
        }
    }
    return false;
}

void InputField::SetText(std::string text) {
    Apply(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
    Apply(std::move(text), false);
}

// Common path of SetText and of every edit. Only the limit is enforced here, so text set by code
// isn't checked against contentType.
void InputField::Apply(std::string text, bool notify) {
    if (characterLimit > 0) {
        std::size_t i = 0;
        int k = 0;
        while (i < text.size() && k < characterLimit) {
            NextCodepoint(text, i);
            ++k;
        }
        // i stands on a character boundary, so the cut doesn't split a sequence: limit 2 on "aéb"
        // keeps three bytes.
        text.resize(i);
    }
    // Equal text raises no event, so a handler that sets the same text again does not loop.
    if (text == text_) {
        Refresh();
        return;
    }
    text_ = std::move(text);
    const int n = CharacterCount();
    caret_ = std::min(caret_, n);
    anchor_ = std::min(anchor_, n);
    Refresh();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::Refresh() {
    if (Text* label = textComponent()) {
        if (masked()) {
            label->SetText(std::string(static_cast<std::size_t>(CharacterCount()), '*'));
        } else {
            label->SetText(text_);
        }
    }
    if (Graphic* p = placeholder()) p->SetEnabled(text_.empty());
}

void InputField::SetCaretPosition(int position) {
    caret_ = anchor_ = std::clamp(position, 0, CharacterCount());
    // Restarting the blink makes the caret visible right after it moves.
    blinkStart_ = Time::realtimeSinceStartup();
}

std::string InputField::selectedText() const {
    const int lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    const std::size_t a = ByteOf(lo), b = ByteOf(hi);
    return text_.substr(a, b - a);
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = CharacterCount();
}

// The first half of each period is on. At 0.85 blinks per second the period is about 1.18 s, so
// the caret shows for about 0.59 s. A rate of 0 or less keeps it lit.
bool InputField::caretVisible() const {
    if (!focused_) return false;
    if (caretBlinkRate <= 0) return true;
    const float period = 1.0f / caretBlinkRate;
    return std::fmod(Time::realtimeSinceStartup() - blinkStart_, period) < period * 0.5f;
}

void InputField::EnsureCaret() {
    Text* label = textComponent();
    if (!label || caretGraphic_) return;
    GameObject& o = CreateUIObject("Caret", &label->gameObject());
    RectTransform& rt = RectTransform::Ensure(o);
    // Stretched over the label with the same pivot, the caret shares its local coordinates, so
    // positions the label reports can be drawn unchanged.
    rt.Set({0, 0}, {1, 1}, label->rectTransform().pivot(), {0, 0}, {0, 0});
    auto& caret = o.AddComponent<InputFieldCaret>();
    caret.raycastTarget = false;
    caret.field = this;
    caretGraphic_ = &caret;
}

// When the field isn't selected yet, selecting it calls OnSelect, which enters this method again
// and does the work; the outer call then finds focused_ set and returns.
void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (EventSystem::current().currentSelectedGameObject() != &gameObject()) {
        EventSystem::current().SetSelectedGameObject(&gameObject());
        if (focused_) return;  // OnSelect did it
    }
    if (focused_) return;
    focused_ = true;
    // Escape goes back to this text. The focused_ test above keeps a second activation from
    // overwriting it during an edit.
    original_ = text_;
    hasSelection_ = true;
    blinkStart_ = Time::realtimeSinceStartup();
    EnsureCaret();
    EvaluateAndTransition(false);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    EndEdit(false);
}

// Clearing focused_ first is what makes onEndEdit run once: dropping the selection below triggers
// OnDeselect, whose call to DeactivateInputField then returns at once.
void InputField::EndEdit(bool cancel) {
    if (!focused_) return;
    focused_ = false;
    hasSelection_ = false;
    anchor_ = caret_;
    if (cancel) Apply(original_, true);
    EvaluateAndTransition(false);
    // Another object may hold the selection by now and must keep it.
    if (EventSystem::current().currentSelectedGameObject() == &gameObject())
        EventSystem::current().SetSelectedGameObject(nullptr);
    const std::string text = text_;
    onEndEdit_.Invoke(text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    if (focused_) EndEdit(false);
    Selectable::OnDisable();
}

void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}

// Without a label the result is the end of the text; if the point can't be mapped into the label's
// rectangle, it is the current caret.
int InputField::PositionFromPointer(const PointerEventData& e) {
    Text* label = textComponent();
    if (!label) return CharacterCount();
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            label->rectTransform(), e.position, canvas ? canvas->eventCamera() : nullptr, local))
        return caret_;
    const std::size_t byte = label->IndexAtPosition(local);
    return masked() ? std::clamp(static_cast<int>(byte), 0, CharacterCount()) : CharAt(byte);
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != 0 || !IsInteractable()) return;
    ActivateInputField();
    // Activation leaves the caret alone, so the pressed position is set after it. Setting anchor
    // and caret together drops any selection and gives a following drag its fixed end.
    const int pos = PositionFromPointer(e);
    caret_ = pos;
    anchor_ = pos;
    blinkStart_ = Time::realtimeSinceStartup();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != 0) return;
    if (e.clickCount >= 2 && focused_) SelectAll();
}

void InputField::OnBeginDrag(PointerEventData& e) {
    dragSelecting_ = focused_ && e.button == 0;
}

void InputField::OnDrag(PointerEventData& e) {
    if (!dragSelecting_) return;
    caret_ = PositionFromPointer(e);
}

void InputField::OnEndDrag(PointerEventData&) {
    dragSelecting_ = false;
}

void InputField::DeleteSelection() {
    if (!hasSelection()) return;
    const int lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    std::string t = text_;
    const std::size_t a = ByteOf(lo), b = ByteOf(hi);
    t.erase(a, b - a);
    caret_ = anchor_ = lo;
    Apply(std::move(t), true);
}

// Works on a copy, so a paste of many characters raises onValueChanged at most once.
void InputField::Insert(const std::string& utf8) {
    if (readOnly) return;
    std::string pending = text_;
    int caret = caret_;
    int anchor = anchor_;
    // Remove the selection first.
    if (caret != anchor) {
        const int lo = std::min(anchor, caret), hi = std::max(anchor, caret);
        const std::size_t a = ByteOf(lo), b = ByteOf(hi);
        pending.erase(a, b - a);
        caret = lo;
    }
    // Counted after the removal, so replaced characters make room: with limit 5 and two letters of
    // "hello" selected, two more fit.
    int count = static_cast<int>(Codepoints(pending).size());
    std::size_t i = 0;
    bool changed = caret != caret_ || pending != text_;
    while (i < utf8.size()) {
        std::uint32_t cp = NextCodepoint(utf8, i);
        // "\r\n" thus arrives as a single '\n'.
        if (cp == '\r') continue;
        if (characterLimit > 0 && count >= characterLimit) break;
        // Checked against pending, so characters accepted earlier in the same paste count: "1.2.3"
        // in a DecimalNumber field becomes "1.23". A refused character is skipped, while reaching
        // the limit ends the loop.
        if (!IsValidCharacter(pending, caret, cp)) continue;
        if (contentType == ContentType::Name && IsAsciiLetter(cp)) {
            // Words start with a capital.
            const auto cps = Codepoints(pending);
            const bool wordStart = caret == 0 || cps[static_cast<std::size_t>(caret - 1)] == ' ';
            if (wordStart && cp >= 'a' && cp <= 'z') cp = cp - 'a' + 'A';
        }
        std::string ch;
        AppendUtf8(ch, cp);
        std::size_t at = 0;
        for (int k = 0; k < caret && at < pending.size(); ++k)
            NextCodepoint(pending, at);
        pending.insert(at, ch);
        ++caret;
        ++count;
        changed = true;
    }
    if (!changed) return;
    // Set before Apply so that handlers of onValueChanged see the new caret; Apply clamps it
    // against the new text.
    caret_ = anchor_ = caret;
    blinkStart_ = Time::realtimeSinceStartup();
    Apply(std::move(pending), true);
}

void InputField::TypeText(const std::string& utf8) {
    Insert(utf8);
}

void InputField::Backspace() {
    if (readOnly) return;
    if (hasSelection()) {
        DeleteSelection();
        return;
    }
    if (caret_ <= 0) return;
    std::string t = text_;
    const std::size_t a = ByteOf(caret_ - 1), b = ByteOf(caret_);
    t.erase(a, b - a);
    caret_ = anchor_ = caret_ - 1;
    Apply(std::move(t), true);
}

void InputField::DeleteForward() {
    if (readOnly) return;
    if (hasSelection()) {
        DeleteSelection();
        return;
    }
    if (caret_ >= CharacterCount()) return;
    std::string t = text_;
    const std::size_t a = ByteOf(caret_), b = ByteOf(caret_ + 1);
    t.erase(a, b - a);
    Apply(std::move(t), true);
}

// Without Shift an arrow key collapses a selection to the edge on its side instead of stepping:
// anchor 2 and caret 5 give 2 for Left and 5 for Right.
void InputField::Move(int delta, bool select) {
    const int n = CharacterCount();
    if (!select && hasSelection()) {
        caret_ = delta < 0 ? std::min(anchor_, caret_) : std::max(anchor_, caret_);
    } else {
        caret_ = std::clamp(caret_ + delta, 0, n);
    }
    if (!select) anchor_ = caret_;
    blinkStart_ = Time::realtimeSinceStartup();
}

void InputField::OnUpdateSelected() {
    if (!focused_) return;
    const bool ctrl = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
    const bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    if (Input::GetKeyDown(Key::Escape)) {
        EndEdit(true);
        return;
    }
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)) {
        if (lineType == LineType::MultiLineNewline && contentType == ContentType::Standard) {
            Insert("\n");
        } else {
            const std::string text = text_;
            // onSubmit runs before onEndEdit, while the field is still focused.
            onSubmit_.Invoke(text);
            EndEdit(false);
            return;
        }
    }
    if (ctrl && Input::GetKeyDown(Key::A)) SelectAll();
    if (ctrl && Input::GetKeyDown(Key::C) && hasSelection() && !masked()) clipboard() = selectedText();
    // readOnly is tested here because DeleteSelection doesn't test it. Masked text is deleted but
    // not copied.
    if (ctrl && Input::GetKeyDown(Key::X) && hasSelection() && !readOnly) {
        if (!masked()) clipboard() = selectedText();
        DeleteSelection();
    }
    if (ctrl && Input::GetKeyDown(Key::V)) Insert(clipboard());
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Delete)) DeleteForward();
    if (Input::GetKeyDown(Key::LeftArrow)) Move(-1, shift);
    if (Input::GetKeyDown(Key::RightArrow)) Move(1, shift);
    if (Input::GetKeyDown(Key::Home)) Move(-CharacterCount(), shift);
    if (Input::GetKeyDown(Key::End)) Move(CharacterCount(), shift);
    // Typed text (with Ctrl held, letters are shortcuts, not text).
    const std::string& typed = Input::inputString();
    if (!typed.empty() && !ctrl) Insert(typed);
}

}  // namespace engine
