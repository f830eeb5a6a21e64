#pragma once

#include "Displays/Waveform/OverlayLayer.h"
#include "Displays/Waveform/WaveformScene.h"

#include <optional>

namespace fendracor
{

/** The time ticks, the threshold and knee markers and the reverse caption, which lie over the traces. They change
    only with the size, the threshold, the knee and the mode, and laying out their texts takes long, so they are kept
    as an overlay. Message thread.
*/
class Markings
{
public:
    /** Over a picture of the scene, opaque or of 32 bits that is opaque, with that many pixels to a point, within
        those rectangles of it.
    */
    void paint (juce::Image& picture, const WaveformScene& scene, float pixelsPerPoint,
                std::span<const juce::Rectangle<int>> areaToWrite);

private:
    /** What of a scene the markings show. */
    struct Shown
    {
        bool operator== (const Shown&) const = default;

        float width, height, thresholdDb, kneeDb;
        bool showsThreshold, reverse;
    };

    OverlayLayer layer;
    std::optional<Shown> shown;
};

} // namespace fendracor
