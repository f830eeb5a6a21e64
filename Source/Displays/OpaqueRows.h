#pragma once

#include "Displays/PixelLayout.h"

#if FENDRACOR_FAST_DRAWING
namespace fendracor
{

/** Copies a row of opaque (RGB) pixels into a row of 32-bit (ARGB) ones, each fully opaque: the same pixels that
    JUCE's conversion gives, much faster. It relies on the byte order of JUCE's pixels on Linux. Any thread.
*/
void copyOpaqueRow (juce::uint8* dest, const juce::uint8* source, int width) noexcept;

} // namespace fendracor
#endif
