#pragma once

#include <array>

// Display choices that the settings, the processor and the displays all speak of.

namespace fendracor
{

/** Index of a colour theme. The settings store keeps any value; the displays decide what it means. */
using ThemeType = int;

enum class VertexDensityMode
{
    High,
    Medium,
    Low
};

/** Opacity of the fader trace for a value of the faderOpacity parameter. */
constexpr float faderOpacityForStep (int step)
{
    constexpr std::array opacities { 1.0f, 0.8f, 0.6f, 0.4f, 0.2f };
    return step >= 0 && step < (int) opacities.size() ? opacities[(std::size_t) step] : 0.8f;
}

} // namespace fendracor
