#pragma once

#include "Displays/Waveform/WaveformScene.h"

// The lines and texts that go with the traces. Message thread.

namespace fendracor
{

/** The reference line with its level labels. They lie under the traces. Returns the span of x that they cover. */
juce::Range<float> paintLevelScale (juce::Graphics& g, const WaveformScene& scene);

/** The time ticks, the threshold and knee markers and the reverse caption. They lie over the traces. */
void paintMarkings (juce::Graphics& g, const WaveformScene& scene);

} // namespace fendracor
