#pragma once

#include "Displays/Waveform/WaveformScene.h"

// The lines and texts that go with the traces. Message thread.

namespace fendracor
{

/** The time ticks, the threshold and knee markers and the reverse caption. They lie over the traces. */
void paintMarkings (juce::Graphics& g, const WaveformScene& scene);

} // namespace fendracor
