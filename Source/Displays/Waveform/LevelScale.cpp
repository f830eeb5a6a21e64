/*
 * Keeps the reference line and its level labels as a ready-drawn strip, so that most pictures need
 * only a comparison of three numbers. getBackdrop() has the strip redrawn when the scene's width
 * or height or the pixel scale differs from those it was last drawn for, which drawStrip() notes.
 * The strip spans just the columns that the scale touches, and the Backdrop is given its first
 * column along with it.
 */
#include "Displays/Waveform/LevelScale.h"

namespace fendracor
{
namespace
{

const juce::Colour lineColour { 0xffff8c42 }, scaleColour { 0x99ffffff };

/** The labels have a slightly longer scale than the traces. */
constexpr float lowestLabelDb = -82.0f;

constexpr float labelOffset = 60.0f, labelWidth = 40.0f, labelHeight = 16.0f, tickLength = 15.0f, lineWidth = 1.0f;

void paintScale (juce::Graphics& g, const WaveformScene& scene)
{
    const auto x = scene.getReferenceX();

    g.setColour (lineColour);
    g.drawLine (x, 0.0f, x, scene.height, lineWidth);

    g.setColour (scaleColour);
    g.setFont (juce::FontOptions (10.0f));

    for (const auto db : { -60, -40, -20, 0 })
    {
        // Level 0 lies at the top edge and lowestLabelDb at the bottom: in a scene 410 points
        // high, -20 dB comes to 410 * -20 / -82 = 100.
        const auto y = scene.height * (float) db / lowestLabelDb;
        g.drawLine (x - tickLength, y, x, y);
        g.drawText (juce::String (db) + "dB", (int) (x - labelOffset), (int) (y - 1.0f), (int) labelWidth,
                    (int) labelHeight, juce::Justification::right);
    }
}

} // namespace

const Backdrop& LevelScale::getBackdrop (const WaveformScene& scene, float pixelsPerPoint)
{
    if (! juce::exactlyEqual (scene.width, stripWidth) || ! juce::exactlyEqual (scene.height, stripHeight)
        || ! juce::exactlyEqual (pixelsPerPoint, stripScale))
        drawStrip (scene, pixelsPerPoint);

    return backdrop;
}

void LevelScale::drawStrip (const WaveformScene& scene, float pixelsPerPoint)
{
    stripWidth = scene.width;
    stripHeight = scene.height;
    stripScale = pixelsPerPoint;

    // The labels' boxes start at whole points, up to one before their offset.
    const auto x = scene.getReferenceX();
    const juce::Range columns ((int) std::floor ((x - labelOffset - 1.0f) * pixelsPerPoint),
                               (int) std::ceil ((x + lineWidth) * pixelsPerPoint));

    juce::Image strip (juce::Image::RGB, columns.getLength(), juce::roundToInt (scene.height * pixelsPerPoint), true,
                       juce::SoftwareImageType());

    {
        juce::Graphics g (strip);
        // Scaled first and moved second, so the shift counts in pixels and the picture's column
        // columns.getStart() becomes the strip's column 0.
        g.addTransform (juce::AffineTransform::scale (pixelsPerPoint).translated ((float) -columns.getStart(), 0.0f));
        paintScale (g, scene);
    }

    backdrop = Backdrop (strip, columns.getStart());
}

} // namespace fendracor
