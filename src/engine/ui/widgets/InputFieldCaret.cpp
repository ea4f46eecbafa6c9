/*
 * Draws the selection highlight and the blinking caret of a text field on top of its label. Update
 * copies the field's state each frame and asks for a new mesh only when that copy differs from the
 * last one, and OnPopulateMesh builds the quads from the label's own character layout.
 */
#include "engine/ui/widgets/InputFieldCaret.hpp"

#include <algorithm>

#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/widgets/InputField.hpp"

namespace engine {

void InputFieldCaret::Update() {
    Graphic::Update();
    Shown now;
    if (auto* f = static_cast<InputField*>(field.get())) {
        now.focused = f->isFocused();
        now.blink = now.focused && f->caretVisible();
        now.caret = f->caret_;
        now.anchor = f->anchor_;
        // A changed text can shift the characters even when caret and anchor keep their values.
        now.text = f->text_;
    }
    if (!(now == shown_)) {
        shown_ = std::move(now);
        SetVerticesDirty();
    }
}

void InputFieldCaret::OnPopulateMesh(UIMesh& mesh) {
    auto* f = static_cast<InputField*>(field.get());
    if (!f || !f->isFocused()) return;
    Text* label = f->textComponent();
    if (!label) return;
    const int lo = std::min(f->anchor_, f->caret_), hi = std::max(f->anchor_, f->caret_);
    if (lo != hi) {
        const std::size_t loByte = f->LabelByteOf(lo), hiByte = f->LabelByteOf(hi);
        // One highlight per selected character, on its line.
        for (const Text::CharInfo& c : label->characters()) {
            if (c.byte < loByte || c.byte >= hiByte) continue;
            const Text::LineInfo& l = label->lines()[static_cast<std::size_t>(c.line)];
            // top minus height is the lower edge of the line, and the minimum width of 2 keeps
            // very narrow characters visible.
            mesh.AddQuad({c.x, l.top - l.height, std::max(c.width, 2.0f), l.height}, {0, 0, 1, 1},
                         f->selectionColor);
        }
    }
    if (f->caretVisible()) {
        float x, top, height;
        label->CaretRect(f->LabelByteOf(f->caret_), x, top, height);
        mesh.AddQuad({x - f->caretWidth / 2, top - height, f->caretWidth, height}, {0, 0, 1, 1},
                     f->caretColor);
    }
}

}  // namespace engine
