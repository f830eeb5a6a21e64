#pragma once

#include <juce_graphics/juce_graphics.h>

// What a knob shows besides its value. Message thread.

namespace fendracor
{

enum class MeterStyle
{
    none,       ///< No ring
    threshold,  ///< A level, from green through yellow to red
    hysteresis, ///< Grey, growing backwards from the end
    gain,       ///< A level
    output,     ///< A level
    detection   ///< Five colours; the knob's texts name the detection modes
};

/** Where a preset that is being previewed would put a knob. Repaint the knob after a change. */
struct KnobPreview
{
    bool operator== (const KnobPreview&) const = default;

    bool previewActive = false; ///< Draws a bar beside the knob, unless previewColour is transparent black
    juce::Colour previewColour;

    double previewValue = 0.0;
    bool showPreviewTick = false;
    bool showPreviewValue = false; ///< Turns the text yellow and, while the tick shows, into previewValue
};

} // namespace fendracor
