/*
 * Decides how many vertices a trace gets and thins its samples to suit. Both decimate() overloads
 * read through Decimation, whose size comes from decimatedSize(), so the copied and the in-place
 * results agree.
 */
#include "Displays/Waveform/TraceMath.h"

#include "Processor/Engine/SCurve.h"

namespace fendracor
{

int vertexCount (float width, VertexDensityMode mode)
{
    constexpr int countWithoutWidth = 32;

    if (width < 1.0f)
        return countWithoutWidth;

    const auto per800Pixels = mode == VertexDensityMode::High  ? 1000.0f
                              : mode == VertexDensityMode::Low ? 200.0f
                                                               : 500.0f;
    // At a width of 800, high density gives 1000, within 400 to 1600, while low density gives 200
    // and is raised to 400.
    return std::clamp ((int) (width / 800.0f * per800Pixels), (int) (width * 0.5f), (int) (width * 2.0f));
}

std::vector<float> decimate (Samples samples, int numVertices)
{
    return decimate (SampleView (samples), numVertices);
}

std::vector<float> decimate (const SampleView& samples, int numVertices)
{
    const Decimation decimation (samples, numVertices);
    std::vector<float> peaks (decimation.size());

    for (std::size_t i = 0; i < peaks.size(); ++i)
        peaks[i] = decimation[i];

    return peaks;
}

Decimation::Decimation (const SampleView& samplesToRead, int numVertices)
    : samples (samplesToRead),
      count (decimatedSize (samples.size(), numVertices)),
      thinned (numVertices > 0 && samples.size() > (std::size_t) numVertices)
{
    // 1000 samples for 300 vertices give 600 magnitudes and a stride of about 1.67, so index 3
    // reads from sample 5. Being thinned implies a count above zero.
    if (thinned)
        stride = (float) samples.size() / (float) count;
}

std::size_t decimatedSize (std::size_t numSamples, int numVertices)
{
    if (numVertices <= 0)
        return 0;

    // 500 samples for 300 vertices stay at 500, as doubling must not exceed what there is.
    return numSamples <= (std::size_t) numVertices ? numSamples : std::min (numSamples, 2 * (std::size_t) numVertices);
}

float applySCurve (float t, float curve)
{
    return std::clamp (sCurve (std::max (t, 0.0f), curve), 0.0f, 1.0f);
}

} // namespace fendracor
