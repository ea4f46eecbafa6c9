#pragma once
// The caret and selection of an InputField, drawn over its label. Made by the field when it is
// first focused, as a child of the label stretched over it.

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/graphics/Graphic.hpp"

namespace engine {

class InputField;

class InputFieldCaret : public Graphic {
public:
    Ref<Component> field;
    void Update() override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    struct Shown {
        bool focused = false, blink = false;
        int caret = -1, anchor = -1;
        std::string text;
        bool operator==(const Shown&) const = default;
    };
    Shown shown_;
};

}  // namespace engine
