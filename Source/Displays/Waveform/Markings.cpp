/*
 * Paints the markings over the traces by way of a kept overlay. Markings::paint() gathers the
 * scene values that the drawing depends on into a Shown, and when these, the picture's bounds or
 * the scale have changed, it runs the paint functions once into the layer. Either way the layer is
 * then blended over the picture, within the given rectangles. The paint functions work in the
 * scene's points, and the layer scales them to pixels.
 */
#include "Displays/Waveform/Markings.h"

namespace fendracor
{
namespace
{

const juce::Colour scaleColour { 0x99ffffff }, referenceLineColour { 0xb2808080 };
const juce::Colour thresholdColour { 0xffff0000 }, kneeColour { 0xffffff00 }, markerTextColour { 0xe6ffffff };
const juce::Colour reverseCaptionColour { 0xffff4444 };

constexpr float markerOverhang = 20.0f, markerLength = 50.0f;

/** Half a step of the parameters, whose zero is not always exact. A marker for zero is left out. */
constexpr float nearlyZeroDb = -0.005f;

/** Returns the left end of the line. */
juce::Point<float> paintMarkerLine (juce::Graphics& g, const WaveformScene& scene, float db, juce::Colour colour,
                                    float thickness)
{
    const juce::Point start (scene.getReferenceX() - markerOverhang, scene.levelToY (db));

    g.setColour (colour);
    g.drawLine ({ start, start.translated (markerLength, 0.0f) }, thickness);
    return start;
}

void paintThresholdMarker (juce::Graphics& g, const WaveformScene& scene)
{
    const auto db = scene.gate.thresholdDb;

    // A threshold of 0 or -0.004 dB is skipped here, while -0.01 dB is still drawn.
    if (! scene.layers.showThresholdMarker || db > nearlyZeroDb)
        return;

    const auto start = paintMarkerLine (g, scene, db, thresholdColour, 2.0f);

    g.setColour (markerTextColour);
    g.setFont (juce::FontOptions (10.0f, juce::Font::bold));
    g.drawText (juce::String (db, 1) + " dB", (int) (start.x + markerLength), (int) (start.y + 5.0f), 60, 12,
                juce::Justification::centred);
}

void paintKneeMarker (juce::Graphics& g, const WaveformScene& scene)
{
    const auto kneeDb = scene.gate.kneeDb;

    if (kneeDb > nearlyZeroDb)
        return;

    // The knee counts from the threshold: with a threshold of -30 dB and a knee of -6 dB the line
    // lies at -36 dB, while the text says -6.0.
    const auto start = paintMarkerLine (g, scene, scene.gate.thresholdDb + kneeDb, kneeColour, 3.0f);

    g.setColour (markerTextColour);
    g.setFont (juce::FontOptions (12.0f));
    g.drawText ("KNEE: " + juce::String (kneeDb, 1) + "dB", (int) (start.x - 100.0f), (int) (start.y + 2.0f), 110, 20,
                juce::Justification::right);
}

void paintTicks (juce::Graphics& g, const WaveformScene& scene)
{
    constexpr int numDivisions = 5;
    constexpr float tickLength = 4.0f;

    g.setColour (scaleColour);

    // Both ends count, so five divisions give six ticks, the first and the last at the edges of
    // the scene.
    for (int i = 0; i <= numDivisions; ++i)
    {
        const auto x = (float) i / numDivisions * scene.width;
        g.drawLine (x, scene.height - tickLength, x, scene.height);
    }

    g.setColour (referenceLineColour);
    g.drawLine (scene.getReferenceX(), 0.0f, scene.getReferenceX(), scene.height, 2.0f);
}

void paintReverseCaption (juce::Graphics& g, const WaveformScene& scene)
{
    g.setColour (reverseCaptionColour);
    g.setFont (juce::FontOptions (16.0f, juce::Font::bold));

    // Fitted, because in some systems' fonts it is a little wider than its box.
    g.drawFittedText ("REVERSE MODE", 10, (int) scene.height - 30, 110, 20, juce::Justification::left, 1);
}

void paintMarkings (juce::Graphics& g, const WaveformScene& scene)
{
    // Later markings cover earlier ones, so the marker lines stay on top of the reference line
    // that they cross.
    paintTicks (g, scene);
    paintThresholdMarker (g, scene);
    paintKneeMarker (g, scene);

    if (scene.reverse)
        paintReverseCaption (g, scene);
}

} // namespace

void Markings::paint (juce::Image& picture, const WaveformScene& scene, float pixelsPerPoint,
                      std::span<const juce::Rectangle<int>> areaToWrite)
{
    // Whatever the paint functions read from the scene has to be part of this, or a change of it
    // would leave the old drawing in the layer.
    const Shown now { .width = scene.width,
                      .height = scene.height,
                      .thresholdDb = scene.gate.thresholdDb,
                      .kneeDb = scene.gate.kneeDb,
                      .showsThreshold = scene.layers.showThresholdMarker,
                      .reverse = scene.reverse };

    // At first shown is empty, which differs from every Shown, so the first call draws.
    if (shown != now || ! layer.isDrawnAt (picture.getBounds(), pixelsPerPoint))
    {
        shown = now;
        layer.draw (picture.getBounds(), pixelsPerPoint, [&] (juce::Graphics& g) { paintMarkings (g, scene); });
    }

    layer.layOver (picture, areaToWrite);
}

} // namespace fendracor
