#pragma once

#include <juce_graphics/juce_graphics.h>

/** Whether the window paints through a WindowGraphicsContext, which copies opaque rows by the byte order of JUCE's
    pixels on Linux and is only ever asked for by JUCE's X11 peer: the peers of other platforms draw through their
    own renderers and never ask the look and feel for a context. FENDRACOR_GENERIC_DRAWING builds Linux as those
    platforms, so that the tests show what their windows draw.
*/
#if (JUCE_LINUX || JUCE_BSD) && ! FENDRACOR_GENERIC_DRAWING
#define FENDRACOR_FAST_DRAWING 1
#else
#define FENDRACOR_FAST_DRAWING 0
#endif

namespace fendracor
{

/** Whether a picture's pixels lie as our own drawings write them: opaque ones in 3 bytes and 32-bit ones in 4, one
    after the other. JUCE's software images are so, but a picture that a window lends need not be: JUCE's software
    renderer on Windows lends opaque pixels of 4 bytes. Any thread.
*/
inline bool hasPlainPixels (const juce::Image::BitmapData& bitmap)
{
    return (bitmap.pixelFormat == juce::Image::RGB && bitmap.pixelStride == (int) sizeof (juce::PixelRGB))
           || (bitmap.pixelFormat == juce::Image::ARGB && bitmap.pixelStride == (int) sizeof (juce::PixelARGB));
}

} // namespace fendracor
