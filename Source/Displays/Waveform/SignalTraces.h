#pragma once

#include "Displays/Waveform/TraceRenderer.h"
#include "Displays/Waveform/WaveformScene.h"

namespace fendracor
{

/** Those of the input, sidechain and output traces that are to be seen, from back to front. Not for the audio thread.
 */
std::vector<TraceShape> makeSignalTraces (const WaveformScene& scene, const WaveformSamples& samples);

} // namespace fendracor
