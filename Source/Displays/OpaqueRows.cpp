#include "Displays/OpaqueRows.h"

#if FENDRACOR_FAST_DRAWING
#include <bit>
#include <cstring>

#if JUCE_INTEL && (JUCE_GCC || JUCE_CLANG)
#include <immintrin.h>
#endif

namespace fendracor
{
namespace
{

constexpr int argbStride = 4, rgbStride = 3;

// Each 32-bit pixel holds the opaque pixel's three bytes in their order, below its alpha.
static_assert (juce::PixelRGB::indexB == 0 && juce::PixelRGB::indexG == 1 && juce::PixelRGB::indexR == 2);
static_assert (juce::PixelARGB::indexB == 0 && juce::PixelARGB::indexG == 1 && juce::PixelARGB::indexR == 2
               && juce::PixelARGB::indexA == 3);
static_assert (std::endian::native == std::endian::little);

constexpr juce::uint32 opaque = 0xff000000;

juce::uint32 wordAt (const juce::uint8* bytes) noexcept
{
    juce::uint32 word;
    std::memcpy (&word, bytes, sizeof (word));
    return word;
}

/** One row of opaque pixels into a row of 32-bit ones, fully opaque. Four opaque pixels are three whole words, and
    whole words go over much faster than the bytes one by one; the loop reads nothing past the row's end.
*/
void copyRowByWords (juce::uint8* dest, const juce::uint8* source, int width) noexcept
{
    constexpr int pixelsInABlock = 4;
    const auto numBlocks = width / pixelsInABlock;

    for (int block = 0; block < numBlocks; ++block)
    {
        const auto* from = source + pixelsInABlock * rgbStride * block;
        const auto first = wordAt (from), second = wordAt (from + 4), third = wordAt (from + 8);
        const juce::uint32 pixels[pixelsInABlock] { first | opaque, (first >> 24) | (second << 8) | opaque,
                                                    (second >> 16) | (third << 16) | opaque, (third >> 8) | opaque };
        std::memcpy (dest + pixelsInABlock * argbStride * block, pixels, sizeof (pixels));
    }

    for (int i = pixelsInABlock * numBlocks; i < width; ++i)
    {
        auto* to = dest + argbStride * i;
        std::memcpy (to, source + rgbStride * i, rgbStride);
        to[juce::PixelARGB::indexA] = 0xff;
    }
}

#if JUCE_INTEL && (JUCE_GCC || JUCE_CLANG)
/** The same with one byte shuffle for every four pixels, three times quicker again. Each load takes 16 bytes and
    uses 12, so the shuffles stop while 16 bytes are still left in the row, and words do the rest.
*/
__attribute__ ((target ("ssse3"))) void copyRowByShuffles (juce::uint8* dest, const juce::uint8* source,
                                                           int width) noexcept
{
    const auto spread = _mm_setr_epi8 (0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const auto alpha = _mm_set1_epi32 ((int) opaque);
    int i = 0;

    for (; (i + 4) * rgbStride + 4 <= width * rgbStride; i += 4)
    {
        const auto pixels = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (source + rgbStride * i));
        _mm_storeu_si128 (reinterpret_cast<__m128i*> (dest + argbStride * i),
                          _mm_or_si128 (_mm_shuffle_epi8 (pixels, spread), alpha));
    }

    copyRowByWords (dest + argbStride * i, source + rgbStride * i, width - i);
}
#endif

} // namespace

void copyOpaqueRow (juce::uint8* dest, const juce::uint8* source, int width) noexcept
{
#if JUCE_INTEL && (JUCE_GCC || JUCE_CLANG)
    static const bool canShuffle = juce::SystemStats::hasSSSE3();

    if (canShuffle)
        return copyRowByShuffles (dest, source, width);
#endif

    copyRowByWords (dest, source, width);
}

} // namespace fendracor
#endif
