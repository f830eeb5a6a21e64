#pragma once

#include <algorithm>
#include <cmath>

// The shape of an attack and a release, for the engine and for the displays that draw them. Any thread.

namespace fendracor
{

/** The fader's travel, from 0 to 1, at some progress of an attack or a release. A curve of 0 is a straight line. */
inline float sCurve (float progress, float curve)
{
    const auto s = std::min (progress, 1.0f);

    if (std::abs (curve) < 0.001f)
        return s;

    // The cubic from 0 to 1 that has this slope at both ends.
    const auto slope = 1.0f - curve / 12.0f;
    return (3.0f - 3.0f * slope) * s * s + (2.0f * slope - 2.0f) * s * s * s + slope * s;
}

} // namespace fendracor
