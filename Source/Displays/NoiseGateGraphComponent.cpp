/*
 * Draws a gate's transfer curve on a grid from -80 to 0 dB, in a box that follows the mouse.
 * updateParameters() stores the two levels in atomics and asks for a repaint; paint() reads each
 * once and hands the copies on, so that the curve and the legend of one frame agree. The drawing
 * helpers share a Plot, which turns levels into pixels.
 */
#include "Displays/NoiseGateGraphComponent.h"

#include "Displays/TextFit.h"
#include "Support/Guard.h"

namespace fendracor
{
namespace
{

constexpr int defaultSize = 300, margin = 10;
constexpr int floorDb = -80, gridStepDb = 10, labelStepDb = 20;
constexpr float lowestParameterDb = -100.0f, fontHeight = 10.0f;
constexpr int labelBoxHeight = 12, legendHeight = 15, textInset = 3, edgeGap = 2;

const juce::Colour curveColour { 0xffe67514 }, gridColour { 0xff333333 }, unityColour { 0x80666666 };
const juce::Colour textColour { 0xff888888 };

/** Places levels in the plot: the input from left to right, the output from bottom to top. */
struct Plot
{
    // At the default size the area is 280 px wide from x = 10, so -20 dB lies at 10 + 60 * 280 /
    // 80 = 220. Nothing is limited here: -100 dB gives -60, left of the graph.
    float x (float inputDb) const { return area.getX() + (inputDb - floorDb) * area.getWidth() / -floorDb; }
    float y (float outputDb) const { return area.getY() + outputDb * area.getHeight() / floorDb; }
    juce::Point<float> at (float inputDb, float outputDb) const { return { x (inputDb), y (outputDb) }; }

    juce::Rectangle<float> area;
};

void drawGrid (juce::Graphics& g, const Plot& plot)
{
    g.setColour (gridColour);

    for (int db = floorDb; db <= 0; db += gridStepDb)
    {
        g.drawHorizontalLine ((int) plot.y ((float) db), plot.area.getX(), plot.area.getRight());
        g.drawVerticalLine ((int) plot.x ((float) db), plot.area.getY(), plot.area.getBottom());
    }
}

void drawTransferCurve (juce::Graphics& g, const Plot& plot, float threshold, float range)
{
    // Below the threshold the output is the input plus the range, at the threshold it jumps, and
    // above it output equals input. With -20 and -60 dB the corners are (-80, -140), (-20, -80),
    // (-20, -20) and (0, 0); the first lies far below the plot, and the component's clipping cuts
    // the line off.
    const std::array corners { plot.at (floorDb, floorDb + range), plot.at (threshold, threshold + range),
                               plot.at (threshold, threshold), plot.at (0.0f, 0.0f) };

    g.setColour (curveColour);

    for (std::size_t i = 1; i < corners.size(); ++i)
        g.drawLine ({ corners[i - 1], corners[i] }, 3.0f);

    g.setColour (unityColour);
    g.drawLine ({ plot.area.getBottomLeft(), plot.area.getTopRight() });
}

/** The top of the row of input labels: under the plot where the graph has room, else just inside its bottom edge. */
int inputLabelsTop (const Plot& plot, int height)
{
    // In a graph 300 px high the plot ends at 290, so this takes the smaller of 295 and 286.
    return std::min ((int) plot.area.getBottom() + 5, height - labelBoxHeight - edgeGap);
}

void drawAxes (juce::Graphics& g, const Plot& plot, juce::Rectangle<int> bounds)
{
    const juce::Font font { juce::FontOptions (fontHeight) };
    const auto bottomRow = inputLabelsTop (plot, bounds.getHeight());
    g.setColour (textColour);
    g.setFont (font);

    for (int db = floorDb; db <= 0; db += labelStepDb)
    {
        const auto text = juce::String (db) + " dB";
        const auto width = wholeWidthOf (text, font) + 1;

        // An output label keeps above the row of input labels, and an input label within the graph's edges.
        g.drawText (text, 5, std::min ((int) plot.y ((float) db) - 6, bottomRow - labelBoxHeight), 50, labelBoxHeight,
                    juce::Justification::left);
        g.drawText (
            text, std::clamp ((int) plot.x ((float) db) - width / 2, textInset, bounds.getWidth() - textInset - width),
            bottomRow, width, labelBoxHeight, juce::Justification::centred);
    }

    // Beside the 0 dB label, which shares its corner.
    const juce::Font bold (juce::FontOptions (fontHeight, juce::Font::bold));
    g.setFont (bold);
    g.drawText ("Output (dB)", 5 + wholeWidthOf ("0 dB", font) + 8, 5, 80, 15, juce::Justification::left);
}

void drawLegend (juce::Graphics& g, const Plot& plot, float threshold, float range, juce::Rectangle<int> bounds)
{
    const juce::Font font (juce::FontOptions (fontHeight, juce::Font::bold));
    const auto lowest = inputLabelsTop (plot, bounds.getHeight()) - legendHeight;

    // Each stays inside the graph, above the row of input labels, however far its level lies outside the plot.
    const auto draw = [&] (const juce::String& text, int x, int y)
    {
        // std::clamp needs a lower bound that is not above the upper one, so the graph must be at
        // least 6 px wider than this box, and 32 px high.
        const auto width = wholeWidthOf (text, font) + 10;
        g.drawText (text, std::clamp (x, textInset, bounds.getWidth() - textInset - width),
                    std::clamp (y, textInset, lowest), width, legendHeight, juce::Justification::centred);
    };

    g.setColour (textColour);
    g.setFont (font);

    const auto thresholdText = "THRESHOLD " + juce::String (threshold, 1) + "dBFS";
    draw (thresholdText, std::max (5, (int) plot.x (threshold) - wholeWidthOf (thresholdText, font) / 2),
          (int) plot.y (threshold) - 20);

    const auto rangeText = "RANGE " + juce::String (range, 1) + "dB";
    // With -20 and -60 dB the range text asks for y = 290 + 10 = 300 and is held at 271 in a graph
    // 300 px high.
    draw (rangeText,
          std::min ((int) plot.x (-24.0f) + 5, (int) plot.area.getRight() - wholeWidthOf (rangeText, font) - 5),
          (int) plot.y (threshold + range) + 10);
}

void storeLevel (std::atomic<float>& level, float newDb)
{
    // Tested first, because std::clamp would let a NaN through; an infinite level ends at the
    // nearer limit.
    if (! std::isnan (newDb))
        level = std::clamp (newDb, lowestParameterDb, 0.0f);
}

} // namespace

NoiseGateGraphComponent::NoiseGateGraphComponent()
{
    setSize (defaultSize, defaultSize);
}

void NoiseGateGraphComponent::updateParameters (float newThresholdDb, float newRangeDb)
{
    storeLevel (thresholdDb, newThresholdDb);
    storeLevel (rangeDb, newRangeDb);
    guarded ({ "Error in NoiseGateGraphComponent::updateParameters: ", {} }, [this] { repainter.repaint(); });
}

void NoiseGateGraphComponent::setActive (bool shouldBeActive)
{
    active = shouldBeActive;
    // The graph is opaque only while paint() fills all of it. An inactive one draws nothing, so
    // the parent has to paint what lies behind.
    setOpaque (active);
    repaint();
}

void NoiseGateGraphComponent::paint (juce::Graphics& g)
{
    if (! active)
        return;

    const Plot plot { getLocalBounds().reduced (margin).toFloat() };
    const float threshold = thresholdDb, range = rangeDb;

    g.fillAll (juce::Colours::black);
    g.setColour (curveColour);
    g.drawRect (getLocalBounds().reduced (1), 2);

    drawGrid (g, plot);
    drawTransferCurve (g, plot, threshold, range);
    drawAxes (g, plot, getLocalBounds());
    drawLegend (g, plot, threshold, range, getLocalBounds());
}

void NoiseGateGraphComponent::mouseDown (const juce::MouseEvent& event)
{
    dragStart = event.getPosition();
}

void NoiseGateGraphComponent::mouseDrag (const juce::MouseEvent& event)
{
    // Event positions are relative to the graph, which moves along, so the difference is just the
    // step still to make: held at (30, 40) with the pointer now at (35, 38), it moves by (5, -2).
    auto position = getPosition() + event.getPosition() - dragStart;

    if (const auto* parent = getParentComponent())
    {
        const auto area = dragArea.value_or (parent->getLocalBounds());
        // The upper limit is applied last and wins when the graph is larger than the area: 300 px
        // in an area from 0 to 200 gives x = -100. std::clamp would not allow such crossed limits.
        position = { std::min (std::max (position.x, area.getX()), area.getRight() - getWidth()),
                     std::min (std::max (position.y, area.getY()), area.getBottom() - getHeight()) };
    }

    setTopLeftPosition (position);
}

} // namespace fendracor
