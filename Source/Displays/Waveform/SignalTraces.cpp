/*
 * Turns a scene's samples into closed shapes. plot() thins a trace's samples, spreads them across
 * the scene's width and adds a corner at either end of the bottom edge. In focus mode the output's
 * points then pass through boundByEnvelope(), which relies on those corners being the first and
 * last points. Shapes are added in the order in which they overlap, the input first and the output
 * last.
 */
#include "Displays/Waveform/SignalTraces.h"

#include "Displays/Theme.h"
#include "Displays/Waveform/Envelopes.h"
#include "Displays/Waveform/TraceMath.h"

namespace fendracor
{
namespace
{

using Points = std::vector<juce::Point<float>>;

const juce::Colour sidechainColour { 0xff757575 };
constexpr float inputThickness = 1.5f, sidechainThickness = 2.0f, outputThickness = 2.0f;
constexpr float silentKeyLevel = 0.001f;

enum class LastPoint
{
    onRightEdge,
    oneStepShort
};

/** The trace's points, between the corners at the bottom that close its area; none without two levels. */
Points plot (const WaveformScene& scene, const SampleView& samples, LastPoint lastPoint)
{
    const Decimation levels (samples, vertexCount (scene.width, scene.density));

    // A single level meant for the right edge would leave no steps to divide by below.
    if (levels.size() < 2)
        return {};

    // Five levels over a width of 100 lie at 0, 25, 50, 75 and 100 with the last on the right
    // edge, but at 0, 20, 40, 60 and 80 when it stops one step short.
    const auto numSteps = (float) (levels.size() - (lastPoint == LastPoint::onRightEdge ? 1 : 0));
    Points points;
    points.reserve (levels.size() + 2);
    points.emplace_back (0.0f, scene.height);

    for (std::size_t i = 0; i < levels.size(); ++i)
        points.emplace_back ((float) (std::int64_t) i * scene.width / numSteps, scene.sampleToY (levels[i]));

    points.emplace_back (scene.width, scene.height);
    return points;
}

/** Keeps the output under the gate's envelope, or over it in reverse; the corners stay where they are. */
Points boundByEnvelope (const WaveformScene& scene, Points points)
{
    if (points.size() < 2)
        return points;

    for (auto& point : std::span (points).subspan (1, points.size() - 2))
    {
        // A point at 200 of 800 reads a window of 1000 ms at 250 ms. Heights grow downward, so the
        // larger y is the lower level.
        const auto bound = scene.levelToY (getFocusEnvelopeDb (scene, point.x / scene.width * scene.timeWindowMs));
        point.y = scene.reverse ? std::min (point.y, bound) : std::max (point.y, bound);
    }

    return points;
}

bool carriesSignal (const SampleView& key)
{
    return key.findMagnitude (0, [] (float level) { return level > silentKeyLevel; }).has_value();
}

} // namespace

std::vector<TraceShape> makeSignalTraces (const WaveformScene& scene, const WaveformSamples& samples)
{
    std::vector<TraceShape> shapes;

    const auto add = [&] (Points points, juce::Colour colour, float thickness)
    {
        // Too few samples give no points, and so no shape at all.
        if (! points.empty())
            shapes.push_back ({ std::move (points), colour, thickness });
    };

    if (scene.layers.showInputTrace)
        add (plot (scene, samples.input, LastPoint::oneStepShort), getThemeTraceColour (scene.theme), inputThickness);

    if (scene.externalKey && carriesSignal (samples.sidechain))
        add (plot (scene, samples.sidechain, LastPoint::onRightEdge), sidechainColour, sidechainThickness);

    if (scene.layers.showOutputTrace)
    {
        auto points = plot (scene, samples.output, LastPoint::onRightEdge);
        add (scene.focus ? boundByEnvelope (scene, std::move (points)) : std::move (points),
             getThemeAccentColour (scene.theme), outputThickness);
    }

    return shapes;
}

} // namespace fendracor
