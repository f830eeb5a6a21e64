#pragma once

#include <juce_graphics/juce_graphics.h>

// How a text is made to fit its box whole: a smaller font for one line, or lines broken between words. Message thread.

namespace fendracor
{

/** The font, made smaller if it must be, in which the text fits the width on one line once JUCE has squeezed it by
    as much as it squeezes a text before it cuts it.
*/
juce::Font fontToFit (const juce::String& text, const juce::Font& font, float width);

/** How wide the text is on one line, in whole pixels, rounded up so that a box of that width holds it. */
int wholeWidthOf (const juce::String& text, const juce::Font& font);

/** The text's lines broken between words, or within a word that is wider than a line, so that each fits the width.
    Line breaks of the text are kept; an empty line stays.
*/
juce::StringArray wrapToWidth (const juce::String& text, const juce::Font& font, float width);

} // namespace fendracor
