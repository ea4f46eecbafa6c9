#pragma once
// One language in a language list (template "LanguageItemButton"): a button labelled with the
// language's own name ("ENGLISH" for the source language, that language's translation of "ENGLISH"
// for the others) in that language's font, whatever the current language. A tap hands the index to the
// window that holds the item: the language-selection window or the settings window's language page.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class Text;
}
struct DataListComponentOptions;

struct LanguageItemButtonOptions : UIBehaviourOptions {
    int languageindex = 0;
};

class LanguageItemButtonCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "LanguageItemButton";

    engine::Ref<engine::Text> Text;
    int languageIndex = 0;

    // The base, then the index and the label (name and font) of the record's language.
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void OnClickThis();

    // The list records of `count` languages: id and languageindex both the index, in order.
    static std::shared_ptr<DataListComponentOptions> ListOf(std::size_t count, const std::string& prefab);
    static void RegisterTemplate();
};
