#pragma once
// A text entry field.
//
// Pressing the field selects it (EventSystem) and starts editing with the caret where it was
// pressed; dragging selects text. While editing, each frame's typed text (Input::inputString) is
// inserted at the caret, replacing the selection, as far as `characterLimit` (characters; 0 = none)
// and the `contentType` allow: IntegerNumber (digits, a leading '-'), DecimalNumber (also one '.'),
// Alphanumeric (ASCII letters and digits), Name (letters, spaces, apostrophes; words start with a
// capital), EmailAddress, Pin (digits, shown as '*'), Password (shown as '*') or Standard (anything).
// Keys: Backspace, Delete, Left/Right (with Shift to select), Home/End, Ctrl+A, Ctrl+C/X/V (an
// in-process clipboard), Return (a new line with MultiLineNewline, else the end of editing), Escape
// (the end of editing with the text as it was when editing began).
//
// Editing ends on Return, Escape, or when something else is selected (a press elsewhere); then
// onEndEdit(text) runs once. onValueChanged(text) runs on every change; onSubmit(text) on Return.
// The `placeholder` shows while the text is empty. The caret blinks on real time.

#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/events/UIEvent.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine {

class Text;
class Graphic;
class InputFieldCaret;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    const std::string& text() const { return text_; }
    // Sets the text (cut to the character limit) and notifies onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    float caretBlinkRate = 0.85f;  // blinks per second
    float caretWidth = 2;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    void SelectAll();

    // Caret and selection, in characters (code points) of text().
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    int selectionFocusPosition() const { return caret_; }
    bool hasSelection() const { return anchor_ != caret_; }
    std::string selectedText() const;

    UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }
    UIEvent<const std::string&>& onSubmit() { return onSubmit_; }

    // True when the character may go at `position` of `text` under the content type.
    bool IsValidCharacter(const std::string& text, int position, std::uint32_t cp) const;
    // Inserts as if typed (validation and limit apply); for tests and on-screen keyboards.
    void TypeText(const std::string& utf8);
    // The in-process clipboard that Ctrl+C/X/V use.
    static std::string& clipboard();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // Caret blink phase (used by the caret graphic).
    bool caretVisible() const;

private:
    friend class InputFieldCaret;
    void Apply(std::string text, bool notify);
    void Refresh();
    void Insert(const std::string& utf8);
    void DeleteSelection();
    void Backspace();
    void DeleteForward();
    void Move(int delta, bool select);
    int CharacterCount() const;
    std::size_t ByteOf(int charIndex) const;
    // The byte in the label's text where character `charIndex` is shown (masked text: one '*' each).
    std::size_t LabelByteOf(int charIndex) const;
    bool masked() const { return contentType == ContentType::Password || contentType == ContentType::Pin; }
    int CharAt(std::size_t byte) const;
    int PositionFromPointer(const PointerEventData& e);
    void EndEdit(bool cancel);
    void EnsureCaret();

    std::string text_;
    std::string original_;
    Ref<Component> textComponent_, placeholder_;
    Ref<Component> caretGraphic_;
    int caret_ = 0, anchor_ = 0;
    bool focused_ = false;
    bool dragSelecting_ = false;
    float blinkStart_ = 0;
    UIEvent<const std::string&> onValueChanged_, onEndEdit_, onSubmit_;
};

}  // namespace engine
