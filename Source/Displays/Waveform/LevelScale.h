#pragma once

#include "Displays/Waveform/WaveformScene.h"

namespace fendracor
{

/** The reference line with its level labels, which lie under the traces. They change only with the size, and
    laying out their texts takes longer than drawing all the rest, so they are drawn once into a strip of their own
    and copied from there. Message thread.
*/
class LevelScale
{
public:
    /** Copies the scale onto the picture, which is black beneath it, and returns the columns of pixels that it
        covers. The picture has that many pixels to a point of the scene.
    */
    juce::Range<int> paint (juce::Image& picture, const WaveformScene& scene, float pixelsPerPoint);

private:
    void drawStrip (const WaveformScene& scene, float pixelsPerPoint);

    juce::Image strip;
    juce::Range<int> columns;
    float stripWidth = 0.0f, stripHeight = 0.0f, stripScale = 0.0f;
};

} // namespace fendracor
