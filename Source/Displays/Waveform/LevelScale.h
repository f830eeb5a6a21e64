#pragma once

#include "Displays/Waveform/TraceRenderer.h"
#include "Displays/Waveform/WaveformScene.h"

namespace fendracor
{

/** The reference line with its level labels, which lie under the traces. They change only with the size, and
    laying out their texts takes longer than drawing all the rest, so they are drawn once into a strip of their own,
    whose lit pixels the traces are then laid over. Message thread.
*/
class LevelScale
{
public:
    /** The scale in the pixels of a picture with that many pixels to a point of the scene. */
    const Backdrop& getBackdrop (const WaveformScene& scene, float pixelsPerPoint);

private:
    void drawStrip (const WaveformScene& scene, float pixelsPerPoint);

    Backdrop backdrop;
    float stripWidth = 0.0f, stripHeight = 0.0f, stripScale = 0.0f;
};

} // namespace fendracor
