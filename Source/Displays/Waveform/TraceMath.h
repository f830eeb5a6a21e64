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

/** What decimate() gives, worked out one at a time where it is read, which saves a vector for each trace. It reads
    the samples in place, so it lasts only as long as they do.
*/
class Decimation
{
public:
    Decimation (const SampleView& samples, int numVertices);

    std::size_t size() const { return count; }

    float operator[] (std::size_t index) const
    {
        // Through signed integers, which convert to and from float in one instruction each, to the same values.
        const auto sampleIndex = (std::int64_t) ((float) (std::int64_t) index * stride);
        return thinned ? samples.peakOfPairAt ((std::size_t) sampleIndex) : samples[index];
    }

private:
    SampleView samples;
    std::size_t count;
    bool thinned;
    float stride = 1.0f;
};

/** The curve that the engine moves the fader along, level before 0 and after 1. */
float applySCurve (float t, float curve);

} // namespace fendracor
