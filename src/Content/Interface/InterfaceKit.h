#pragma once
#include <glm/glm.hpp>

#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
enum class TextAnchor;
} // namespace Engine

namespace Korvane::Content {

// The interface's look (ART.md "Interface"): translucent dark glass with a thin bright border,
// DejaVu Sans, cyan and white with magenta accents. Builders for the content's screens; sizes in
// the canvas's 1920x1080 reference units.
struct InterfaceKit {
    static constexpr glm::vec4 kGlass{0.04f, 0.05f, 0.13f, 0.74f};
    static constexpr glm::vec4 kBorder{0.45f, 0.95f, 1.0f, 0.85f};
    static constexpr glm::vec4 kCyan{0.45f, 0.95f, 1.0f, 1.0f};
    static constexpr glm::vec4 kMagenta{0.95f, 0.25f, 0.8f, 1.0f};
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kDim{0.75f, 0.8f, 0.95f, 0.7f};

    // A child with a rectangle of `size` whose pivot sits at `at` of the parent (fractions, y down),
    // moved by `offset`.
    static Engine::GameObject& Node(Engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 offset,
                                    glm::vec2 size);
    // A child filling its parent.
    static Engine::GameObject& Fill(Engine::GameObject& parent, const std::string& name);
    static Engine::Image& Glass(Engine::GameObject& go, float cornerRadius = 18.0f);
    static Engine::Image& Flat(Engine::GameObject& go, glm::vec4 color);
    // `key`: the text's key in the string tables, so it follows the language; "" leaves the text
    // empty for its owner to fill.
    static Engine::Text& Label(Engine::GameObject& go, const std::string& key, float fontSize, Engine::TextAnchor alignment,
                               glm::vec4 color = kWhite, bool bold = false);
    // A text that is no words (a number, an arrow): the same in every language.
    static Engine::Text& Figure(Engine::GameObject& go, const std::string& text, float fontSize, Engine::TextAnchor alignment,
                                glm::vec4 color = kWhite, bool bold = false);
    // A glass button with its centred caption (a key of the string tables) as a child; a caption too
    // long for the button is drawn smaller.
    static Engine::Button& GlassButton(Engine::GameObject& parent, const std::string& name, const std::string& captionKey,
                                       glm::vec2 at, glm::vec2 offset, glm::vec2 size, glm::vec4 fill = kGlass);
};

} // namespace Korvane::Content
