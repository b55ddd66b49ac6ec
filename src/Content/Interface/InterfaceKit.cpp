/*
 * Supplies the building blocks the screens are assembled from. Node and Fill make a child object
 * with a rectangle, Glass, Flat and Label add one drawn component to an object they are given, and
 * the reference returned lets the caller go on adjusting it. GlassButton combines them: a Node
 * with a Button, and a second Node inside it with a Label as caption.
 */
#include "Content/Interface/InterfaceKit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

#include <algorithm>

namespace Korvane::Content {

Engine::GameObject& InterfaceKit::Node(Engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 offset,
                                       glm::vec2 size) {
    auto& go = Engine::GameObject::Create(name);
    go.transform().SetParent(&parent.transform(), false);
    // Offsets count right and down, so a node at the top right corner {1, 0} needs a negative x to
    // come inside: {-48, 48} puts it 48 from both edges.
    go.AddComponent<Engine::RectTransform>().Place(at, offset, size);
    return go;
}

Engine::GameObject& InterfaceKit::Fill(Engine::GameObject& parent, const std::string& name) {
    auto& go = Engine::GameObject::Create(name);
    go.transform().SetParent(&parent.transform(), false);
    go.AddComponent<Engine::RectTransform>().Stretch();
    return go;
}

Engine::Image& InterfaceKit::Glass(Engine::GameObject& go, float cornerRadius) {
    auto& image = go.AddComponent<Engine::Image>();
    image.color = kGlass;
    image.style = {kBorder, 1.5f, cornerRadius};
    return image;
}

Engine::Image& InterfaceKit::Flat(Engine::GameObject& go, glm::vec4 color) {
    auto& image = go.AddComponent<Engine::Image>();
    image.color = color;
    return image;
}

Engine::Text& InterfaceKit::Label(Engine::GameObject& go, const std::string& key, float fontSize,
                                  Engine::TextAnchor alignment, glm::vec4 color, bool bold) {
    auto& label = go.AddComponent<Engine::Text>();
    if (!key.empty()) label.SetPhrase({key});
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    label.bold = bold;
    return label;
}

Engine::Text& InterfaceKit::Figure(Engine::GameObject& go, const std::string& text, float fontSize,
                                   Engine::TextAnchor alignment, glm::vec4 color, bool bold) {
    // The empty key keeps Label from attaching a phrase, so the text written next is not tied to
    // the string tables.
    auto& figure = Label(go, "", fontSize, alignment, color, bold);
    figure.text = text;
    return figure;
}

Engine::Button& InterfaceKit::GlassButton(Engine::GameObject& parent, const std::string& name, const std::string& captionKey,
                                          glm::vec2 at, glm::vec2 offset, glm::vec2 size, glm::vec4 fill) {
    auto& go = Node(parent, name, at, offset, size);
    auto& button = go.AddComponent<Engine::Button>();
    button.color = fill;
    // A radius of half the height makes the button's ends fully round.
    button.style = {kBorder, 1.5f, size.y * 0.5f};
    // The caption leaves 0.6 of the height free for the round ends but keeps at least 0.7 of the
    // width: 111.6 for a 150 x 64 button, 70 rather than 40 for 100 x 100. With an empty key there
    // is no caption child.
    if (!captionKey.empty()) Label(Node(go, "Caption", {0.5f, 0.5f}, {0, 0}, {std::max(size.x - size.y * 0.6f, size.x * 0.7f), size.y}), captionKey, size.y * 0.4f, Engine::TextAnchor::MiddleCenter).shrinkToFit = true;
    return button;
}

} // namespace Korvane::Content
