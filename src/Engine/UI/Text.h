#pragma once
#include "Engine/Services/Localization.h"
#include "Engine/UI/Widget.h"

#include <string>

namespace Engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text in DejaVu Sans, sized in reference units and aligned in its rectangle; lines split at '\n'
// and, with `wrap`, at the rectangle's width. Texts let pointers through unless asked otherwise.
class Text : public Widget {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 36.0f;
    bool bold = false;
    bool wrap = false;
    // A line wider than the rectangle is drawn smaller to fit, down to half the size.
    bool shrinkToFit = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    glm::vec4 shadowColor{0.0f}; // drawn under the text, offset by shadowOffset, when visible
    glm::vec2 shadowOffset{2.0f, 2.0f};

    // The widest line's width in reference units, unwrapped; 0 while no font is loaded.
    float PreferredWidth() const;

    // Shows a phrase of the string tables in the language in use, and again after each change of
    // language, until `text` is set to anything else. An empty phrase empties the text.
    void SetPhrase(Phrase phrase);
    // The phrase the text still follows (empty once `text` was set to something else).
    const Phrase& phrase() const;

    // Horizontal (0, 0.5, 1) and vertical fractions of an alignment.
    static glm::vec2 AlignmentFractions(TextAnchor anchor);

protected:
    void OnDraw(const DrawContext& ctx) override;

private:
    void FollowLanguage() const;
    mutable Phrase phrase_;
    mutable std::string resolved_; // what the phrase gave, to notice a text set by hand
    mutable unsigned version_ = 0;
};

} // namespace Engine
