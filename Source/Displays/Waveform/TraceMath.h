#pragma once

#include "Displays/Waveform/SampleRing.h"
#include "Processor/DisplayFeeds.h"
#include "Support/DisplayOptions.h"

#include <vector>

// The arithmetic that the waveform's traces share. Pure functions; decimate() allocates.

namespace fendracor
{

/** How finely a trace of that width is drawn: between one vertex for two pixels and two for each. */
int vertexCount (float width, VertexDensityMode mode);

/** Thins the samples out to at most two magnitudes per vertex. Samples that are few enough come back as they are. */
std::vector<float> decimate (Samples samples, int numVertices);
std::vector<float> decimate (const SampleView& samples, int numVertices);

/** How many magnitudes decimate() gives for that many samples. */
std::size_t decimatedSize (std::size_t numSamples, int numVertices);

/** The curve that the engine moves the fader along, level before 0 and after 1. */
float applySCurve (float t, float curve);

} // namespace fendracor
