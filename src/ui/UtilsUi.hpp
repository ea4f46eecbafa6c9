#pragma once
// The shared helpers that touch scene objects, labels, textures and the platform: placing template
// objects and clearing them, a real-time wait, setting a label's text, a blur, the support mail link and
// network reachability.
//
// They are static members of UtilsUi, which the Utils facade (app/Utils.hpp) takes in as a base (as it
// takes UtilsProgress), so that every caller writes Utils::ChangeText and the like. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
class Text;
class Texture;
struct Template;
}  // namespace engine

struct UtilsUi {
    // The support address of the mail link.
    static std::string senderMail;

    // Builds the template as the last child of `parent`, keeping the template's local placement
    // (relative to the parent from then on), with the active flag `isActive`. Returns the new object.
    static engine::GameObject& CreateInstance(const engine::Template& prefab, engine::GameObject& parent,
                                              bool isActive);
    // The same by template name; null (logged) when no template has that name.
    static engine::GameObject* CreateInstance(std::string_view templateName, engine::GameObject& parent,
                                              bool isActive);
    // Destroys every child of `parent`. Destruction takes effect at the end of the frame: the children
    // still count until then.
    static void ClearAllChildren(engine::GameObject& parent);

    // A routine that ends once `delay` seconds of real time have passed since it started, tested once a
    // frame; the game's time scale does not slow it (it also runs out while the battle is paused). A delay
    // of 0 or less ends at once, without waiting a frame. Await it from another routine:
    // `co_await UtilsUi::WaitForRealTime(1.5f);`
    static engine::Routine WaitForRealTime(float delay);

    // Sets a label's text: nothing for null; through its LocalizationLabel when the label has one (the
    // text is then shown in the current language); otherwise directly.
    static void ChangeText(engine::Text* textComponent, std::string_view text);

    // A new texture of the same size: each pixel the mean of the 21 x 21 square around it (coordinates
    // clamped to the edges), summed from (0, 0, 0, 1), so opaque areas stay opaque. The input is not
    // changed.
    static std::shared_ptr<engine::Texture> BlurImage(const engine::Texture& image);

    // Opens the mail client with a message to `senderMail` with that subject and an empty body.
    static void OpenMailApp(std::string_view subject);
    static void OpenMailAppAndroid(std::string_view subject);
    // The link OpenMailApp opens: "mailto:" + senderMail + "?subject=" + escaped subject + "&body=".
    static std::string MailLink(std::string_view subject);
    // URL escaping of the UTF-8 bytes: letters, digits and - _ . ! * ( ) stay, a space becomes "+",
    // every other byte "%XX" (upper-case hex).
    static std::string EscapeURL(std::string_view text);

    // True when the platform reports any internet reachability (mobile data or a local network).
    static bool IsNetworkConnected();
};
