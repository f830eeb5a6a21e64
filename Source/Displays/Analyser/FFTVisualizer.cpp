#include "Displays/Analyser/FFTVisualizer.h"

#include "Displays/OnScreen.h"
#include "Displays/TextFit.h"

namespace fendracor
{
namespace
{

constexpr int timerIntervalMs = 16;
constexpr int margin = 10, extraBottomMargin = 8, labelHeight = 12, labelWidth = 40, labelGap = 3;
constexpr int timeDivisions = 4;
constexpr std::array gridFrequenciesHz { 31.5,   63.0,   125.0,  250.0,   500.0,  1000.0,
                                         2000.0, 4000.0, 8000.0, 16000.0, 20000.0 };

const juce::Colour gridColour { 0x33ffffff }, labelColour { 0xffd3d3d3 };

void drawGridLine (juce::Graphics& g, juce::Line<float> line)
{
    g.setColour (gridColour);
    g.drawLine (line);
}

void drawLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                juce::Justification justification)
{
    g.setColour (labelColour);
    g.drawText (text, area, justification);
}

void drawTimeGrid (juce::Graphics& g, juce::Rectangle<int> plot, int timeWindowMs)
{
    for (int line = 0; line <= timeDivisions; ++line)
    {
        const auto fraction = (double) line / timeDivisions;
        const auto y = (float) (plot.getY() + plot.getHeight() * fraction);

        if (! plot.isEmpty())
            drawGridLine (g, { (float) plot.getX(), y, (float) plot.getRight(), y });

        if (line > 0)
            drawLabel (g, juce::String ((int) (timeWindowMs * fraction)) + " ms",
                       { plot.getRight() - 50, (int) y - labelHeight / 2, 48, labelHeight },
                       juce::Justification::right);
    }
}

void drawFrequencyGrid (juce::Graphics& g, juce::Rectangle<int> plot, const Spectrogram& spectrogram)
{
    struct Label
    {
        juce::String text;
        int left, inkWidth; ///< Of its box, and of the text centred in it
    };

    std::vector<Label> labels;

    for (const auto hz : gridFrequenciesHz)
    {
        const auto position = spectrogram.getPositionOf (hz);

        if (! position)
            continue;

        const auto x = (float) plot.getX() + (float) plot.getWidth() * *position;

        if (! plot.isEmpty())
            drawGridLine (g, { x, (float) plot.getY(), x, (float) plot.getBottom() });

        const auto text = hz < 1000.0 ? juce::String ((int) hz) : juce::String ((int) hz / 1000) + "k";
        const auto width = wholeWidthOf (text, g.getCurrentFont());
        labels.push_back ({ text, (int) x - labelWidth / 2, width });
    }

    // The highest lines lie close together: each label, from the right, keeps clear of the one after it, and the
    // last stays inside the margin, so that each is read whole.
    auto limit = plot.getRight() + margin - 2;

    for (auto label = labels.rbegin(); label != labels.rend(); ++label)
    {
        const auto inkLeft = (labelWidth - label->inkWidth) / 2;
        label->left = std::min (label->left, limit - inkLeft - label->inkWidth);
        limit = label->left + inkLeft - labelGap;
    }

    for (const auto& label : labels)
        drawLabel (g, label.text, { label.left, plot.getBottom() + 4, labelWidth, labelHeight },
                   juce::Justification::centred);
}

} // namespace

FFTVisualizer::FFTVisualizer()
{
    setOpaque (true);
    startTimer (timerIntervalMs);
}

FFTVisualizer::~FFTVisualizer()
{
    stopTimer();
}

void FFTVisualizer::setTimeWindow (int milliseconds)
{
    if (milliseconds == getTimeWindow())
        return;

    spectrogram.setTimeWindow (milliseconds);

    // The time labels change, and they are part of the kept picture.
    gridOverPlot.forget();
    plotPicture.forget();
    repaint();

    if (onTimeWindowChanged)
        onTimeWindowChanged (milliseconds);
}

void FFTVisualizer::setDrawingsOverPlot (std::vector<PlotOverlay::Drawing> drawings)
{
    drawingsOverPlot.clear();

    for (auto& draw : drawings)
        drawingsOverPlot.push_back ({ std::move (draw), {} });

    plotPicture.forget();
    repaint();
}

void FFTVisualizer::timerCallback()
{
    // Polled, because a component is not told when a parent is hidden, its window is minimised or the host hides it.
    const auto canBeSeen = isOnScreen (*this);

    // What was analysed before it went out of sight moves back by the time that it was away, or out of the picture.
    if (canBeSeen && ! wasOnScreen)
        scrollIn (spectrogram.skipTo (output.getNumPushed()));

    wasOnScreen = canBeSeen;
    output.setWanted (canBeSeen);

    if (canBeSeen)
        updateSpectrogram();
}

void FFTVisualizer::updateSpectrogram()
{
    const auto now = juce::Time::getMillisecondCounterHiRes() / 1000.0;

    if (now - lastStepSeconds < spectrogram.getStepSeconds() || ! output.advance())
        return;

    lastStepSeconds = now;
    const auto newRows = spectrogram.add (output.getSpectrum());

    // A spectrum at another rate moves the frequency lines.
    if (newRows >= spectrogram.getImage().getHeight())
        gridOverPlot.forget();

    scrollIn (newRows);
}

void FFTVisualizer::scrollIn (int newRows)
{
    if (newRows == 0)
        return;

    updatePlotPicture (newRows);

    // What lies outside the plot, the frequency labels and the part of a time label that sticks out, stays the same.
    repaint (getPlotArea());
}

void FFTVisualizer::updatePlotPicture (int newRows)
{
    const auto plot = getPlotArea();
    const auto pixels = getPlotPixels (plot);
    const auto& image = spectrogram.getImage();

    if (plot.isEmpty())
        return;

    if (newRows < image.getHeight() && plotPicture.fits (image, pixels.x, pixels.y))
        plotPicture.scrollUp (image, newRows);
    else
        plotPicture.redraw (image, pixels.x, pixels.y);

    // Each layer is drawn again only for a plot of another size or scale; the drawing is made into a function only
    // then.
    const auto layOver = [&] (PlotOverlay& layer, auto&& draw)
    {
        if (! layer.isFor (plot, pixels, pixelScale))
            layer.redraw (plot, pixels, pixelScale, draw);

        layer.layOver (plotPicture.getImage());
    };

    layOver (gridOverPlot, [this, plot] (juce::Graphics& g) { drawGrid (g, plot); });

    for (auto& [draw, layer] : drawingsOverPlot)
        layOver (layer, draw);
}

juce::Rectangle<int> FFTVisualizer::getPlotArea() const
{
    return { margin, margin, std::max (0, getWidth() - 2 * margin),
             std::max (0, getHeight() - 2 * margin) - extraBottomMargin };
}

juce::Point<int> FFTVisualizer::getPlotPixels (juce::Rectangle<int> plot) const
{
    return { juce::roundToInt ((float) plot.getWidth() * pixelScale),
             juce::roundToInt ((float) plot.getHeight() * pixelScale) };
}

void FFTVisualizer::paint (juce::Graphics& g)
{
    const auto plot = getPlotArea();

    if (plot.isEmpty())
        g.fillAll (juce::Colours::black);
    else
    {
        const auto& image = spectrogram.getImage();

        // The picture has the display's pixels, so that on a display with more of them it stays as sharp.
        pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();
        const auto pixels = getPlotPixels (plot);

        // A new size or scale, or a new time window.
        if (! plotPicture.fits (image, pixels.x, pixels.y))
            updatePlotPicture (image.getHeight());

        g.drawImage (plotPicture.getImage(), plot.toFloat());

        // The grid inside the plot is part of the picture, and a step repaints the plot alone.
        g.excludeClipRegion (plot);

        if (g.isClipEmpty())
            return;

        g.fillAll (juce::Colours::black);
    }

    drawGrid (g, plot);

    for (const auto& drawing : drawingsOverPlot)
        drawing.draw (g);
}

void FFTVisualizer::drawGrid (juce::Graphics& g, juce::Rectangle<int> plot) const
{
    g.setFont (juce::FontOptions ((float) labelHeight));
    drawTimeGrid (g, plot, getTimeWindow());
    drawFrequencyGrid (g, plot, spectrogram);
}

} // namespace fendracor
