#include "Displays/Waveform/FaderTrace.h"

#include "Displays/Waveform/Envelopes.h"
#include "Displays/Waveform/TraceMath.h"

namespace fendracor
{
namespace
{

constexpr float highestDb = -0.1f;

const juce::Colour cornsilk { 0xfffff8dc };
constexpr float lineThickness = 3.0f, fillAlpha = 0.3f;

/** At or below this threshold the trace is left out while the host plays. */
constexpr float hidingThresholdDb = -40.0f;

const std::array<Stroke, 4> focusGlow { { { juce::Colour (0x1a00ff00), 8.0f },
                                          { juce::Colour (0x4c00ff00), 5.0f },
                                          { juce::Colour (0x9900ff00), 3.5f },
                                          { juce::Colour (0xff00ff00), 2.0f } } };

float visibleY (const WaveformScene& scene, float db)
{
    return std::clamp (scene.levelToY (db), 0.0f, scene.height);
}

std::optional<FaderCorners> findCorners (const WaveformScene& scene, const OpeningEnvelope& envelope,
                                         const std::vector<juce::Point<float>>& points, const std::vector<float>& times)
{
    const auto window = scene.timeWindowMs;

    if (envelope.attackEnd >= window + window / (float) points.size())
        return {};

    // The last point before the moment, or before the right edge if the moment lies beyond it.
    const auto pointBefore = [&] (float ms)
    {
        const auto step = window / (float) (points.size() - 1);
        const auto time = std::ranges::lower_bound (times, std::min (ms, window) - step);
        return points[(std::size_t) (time - times.begin())];
    };

    return FaderCorners { .attackStart = pointBefore (envelope.attackStart),
                          .attackMarker = { scene.width * envelope.attackEnd / window,
                                            visibleY (scene, scene.gate.thresholdDb + scene.gate.accentDb) },
                          .holdEnd = pointBefore (envelope.holdEnd),
                          .releaseMiddle = pointBefore (envelope.releaseMiddle),
                          .releaseEnd = pointBefore (envelope.releaseEnd) };
}

} // namespace

FaderTrace::FaderTrace (const WaveformScene& sceneToDraw, const WaveformSamples& samples) : scene (sceneToDraw)
{
    const auto count = decimatedSize (samples.faderGain.size(), vertexCount (scene.width, scene.density));

    if (count < 2 || samples.input.size() < 2)
        return;

    const OpeningEnvelope opening (scene, samples.input);
    const auto ducking = scene.reverse ? std::make_optional<DuckingEnvelope> (scene, samples) : std::nullopt;
    const auto lastSample = (float) (samples.input.size() - 1);
    std::vector<float> times (count);
    points.resize (count);

    for (std::size_t i = 0; i < count; ++i)
    {
        // From a whole sample: the position is never below 0, where cutting it to a whole number rounds it down as
        // std::floor() does, only more quickly.
        const auto position = (float) i / (float) (count - 1);
        const auto ms = (float) (std::int64_t) (position * lastSample) / lastSample * scene.timeWindowMs;
        const auto db = ducking.has_value() ? ducking->getLevelDb (position) : opening.getLevelDb (ms);

        times[i] = ms;
        points[i] = { (float) i * scene.width / (float) count,
                      visibleY (scene, std::min (std::max (db, scene.gate.getFloorDb()), highestDb)) };
    }

    corners = findCorners (scene, opening, points, times);
}

juce::Path FaderTrace::makePath() const
{
    const auto isLevel = [this] (std::size_t i) { return juce::exactlyEqual (points[i].y, points[i + 1].y); };

    juce::Path path;
    path.startNewSubPath (points.front());

    // Most points lie inside a level stretch, where they would only slow the stroking down.
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        if (! (isLevel (i - 1) && isLevel (i)))
            path.lineTo (points[i]);

    path.lineTo (points.back());
    path.lineTo (scene.width, scene.height);
    return path;
}

bool FaderTrace::showsPaleLine() const
{
    return ! points.empty() && ! scene.focus && scene.layers.showFaderTrace
           && ! (scene.playing && scene.gate.thresholdDb <= hidingThresholdDb);
}

std::optional<TraceShape> FaderTrace::getArea() const
{
    if (! showsPaleLine())
        return {};

    // The line ends in the bottom right corner, and the area is closed along the bottom and the left edge.
    std::vector<juce::Point<float>> outline;
    outline.reserve (points.size() + 1);
    outline.insert (outline.end(), points.begin(), points.end());
    outline.emplace_back (scene.width, scene.height);
    return TraceShape { std::move (outline), cornsilk.withAlpha (scene.traceOpacity * fillAlpha), 0.0f, 1.0f };
}

void FaderTrace::paint (juce::Graphics& g) const
{
    if (showsPaleLine())
    {
        g.setColour (cornsilk.withAlpha (scene.traceOpacity));
        g.strokePath (makePath(), juce::PathStrokeType (lineThickness));
    }
}

void FaderTrace::paintGlow (juce::Image& picture, float pixelsPerPoint, StrokeLayer& glow,
                            std::span<const juce::Rectangle<int>> areaToWrite) const
{
    if (scene.focus && ! points.empty())
        glow.paint (picture, pixelsPerPoint, makePath(), focusGlow, areaToWrite);
}

} // namespace fendracor
