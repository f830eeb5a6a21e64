#pragma once

#include "Displays/Analyser/PlotOverlay.h"
#include "Displays/Analyser/Spectrogram.h"
#include "Displays/Analyser/SpectrumStream.h"
#include "Displays/Analyser/StretchedPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The analyser: a spectrogram of the output under a grid of times and frequencies. It scrolls by the audio that
    passes, at the speed that its time labels say. While it is not on screen it neither analyses nor scrolls; when it
    is back, what it showed before stands as far in the past as it is.

    The audio thread calls the AnalyserFeed; the rest is for the message thread. Whoever links it to a processor
    calls PluginProcessor::detachAnalyser before destroying it.
*/
class FFTVisualizer : public juce::Component, public AnalyserFeed, private juce::Timer
{
public:
    FFTVisualizer();
    ~FFTVisualizer() override;

    void setSampleRate (double sampleRate) override { output.setSampleRate (sampleRate); }
    void pushOutputSample (Samples samples) override { output.push (samples); }

    /** The input is never drawn, and its frames end where the output's do, so there is nothing to take from it. */
    void pushInputSample (Samples) override {}

    /** Sets the time that the picture spans. A new value is passed on to onTimeWindowChanged. */
    void setTimeWindow (int milliseconds);
    int getTimeWindow() const { return spectrogram.getTimeWindow(); }

    std::function<void (int)> onTimeWindowChanged;

    /** Drawings over the plot, such as a caption, in the analyser's coordinates, laid in this order over the grid.
        Each is drawn again only when the plot's size or scale changes.
    */
    void setDrawingsOverPlot (std::vector<PlotOverlay::Drawing> drawings);

    void paint (juce::Graphics& g) override;

    /** Keeps the wheel from the parent. */
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

private:
    void timerCallback() override;
    void updateSpectrogram();
    void scrollIn (int newRows);
    void updatePlotPicture (int newRows);
    void drawGrid (juce::Graphics& g, juce::Rectangle<int> plot) const;
    juce::Rectangle<int> getPlotArea() const;
    juce::Point<int> getPlotPixels (juce::Rectangle<int> plot) const;

    SpectrumStream output;
    Spectrogram spectrogram;
    double lastStepSeconds = 0.0;
    bool wasOnScreen = false;

    // The spectrogram at the plot's size in the display's pixels, as the last paint found them, with the grid over it,
    // kept up to date at each step, so that a paint copies it unscaled.
    StretchedPicture plotPicture;
    PlotOverlay gridOverPlot;
    float pixelScale = 1.0f;

    // Each drawing over the plot is a layer of its own, so that where they overlap they blend one over the other as
    // drawing them would.
    struct DrawingOverPlot
    {
        PlotOverlay::Drawing draw;
        PlotOverlay layer;
    };

    std::vector<DrawingOverPlot> drawingsOverPlot;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FFTVisualizer)
};

} // namespace fendracor
