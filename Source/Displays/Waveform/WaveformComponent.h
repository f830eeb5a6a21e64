#pragma once

#include "Displays/Waveform/ControlPoints.h"
#include "Displays/Waveform/LevelScale.h"
#include "Displays/Waveform/Markings.h"
#include "Displays/Waveform/PointDrag.h"
#include "Displays/Waveform/StrokeLayer.h"
#include "Displays/Waveform/TraceHistory.h"
#include "Displays/Waveform/TraceRenderer.h"

namespace fendracor
{

class PluginProcessor;

/** The scrolling display of the input, the output, the key and the fader trace. In focus mode the trace has
    control points that edit the gate. It notices by itself when a parameter, the theme or the sample rate changes.

    Message thread, except where WaveformFeed says otherwise. Detach it from the processor before destroying it.
*/
class WaveformComponent : public juce::Component, public juce::Timer, public WaveformFeed, public WaveformLayers
{
public:
    /** There are no traces until setSampleRate() or refreshDisplaySize() has been called. */
    explicit WaveformComponent (PluginProcessor& processorToShow);
    ~WaveformComponent() override;

    /** Called with milliseconds when the wheel or a double-click has chosen a time window. */
    std::function<void (int)> onTimeWindowChanged;

    /** Called when a control point is taken hold of, and when it is let go: all that the drag changes is one edit. */
    std::function<void()> onPointDragStart, onPointDragEnd;

    /** While set, the feeds are ignored and the display is black. */
    std::atomic<bool> suspended { false };

    /** For reading: see setFocusMode() and setPlaying(). */
    std::atomic<bool> focusMode { false }, isPlaying { false };

    void setSampleRate (double sampleRate);
    void setVertexDensity (VertexDensityMode mode);
    void clearSidechainTrace();

    /** Only logs and redraws: the direction that is drawn is the processor's. */
    void setReverseMode (bool on);

    void setFocusMode (bool on);

    /** Places the control points for as long as there is no fader trace. Does nothing outside focus mode. */
    void setControlPointsFromParameters (float threshold, float range, float attack, float hold, float release,
                                         float curve);

    /** Replaces the recorded fader gains. */
    void applyPreviewFaderTrace (const std::vector<float>& gains);

    const TraceHistory& getHistory() const { return history; }

    /** A paint that finds nothing new only copies the last picture, once it is kept. This counts the others. */
    int getNumPicturesDrawn() const { return numPicturesDrawn; }

    //== WaveformFeed ==================================================================================================
    void pushInputSample (Samples inputPeaks) override;
    void setPlaying (bool hostIsPlaying) override { isPlaying.store (hostIsPlaying, std::memory_order_relaxed); }
    void pushOutputSample (Samples output) override;
    void pushFaderGain (Samples gains) override;
    void pushSidechainSample (Samples key) override;

    /** The window and the length are limited where they are set, which leaves nothing to do here but answer. */
    int clampDisplaySettings() override { return displayTimeWindowMs; }

    void markDirty() override { needsRepaint = true; }
    void refreshDisplaySize() override;
    void setFaderOpacity (float opacity) override;

    //== Component and Timer ===========================================================================================
    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

    /** Takes in what was fed, and repaints if anything has changed. */
    void timerCallback() override;

private:
    bool isRecording() const { return isPlaying && ! suspended; }
    void collectSamples();
    void refresh();

    WaveformScene getScene() const;
    /** Writes only within those rectangles of the target, as the graphics context that lends it asks. */
    void drawPicture (juce::Image& target, const WaveformScene& scene, float pixelsPerPoint,
                      std::span<const juce::Rectangle<int>> areaToWrite);
    void paintScene (juce::Graphics& g, juce::Image& target, const WaveformScene& scene, float pixelsPerPoint,
                     std::span<const juce::Rectangle<int>> areaToWrite);
    void buildControlPoints (const WaveformScene& scene, const FaderTrace& faderTrace);

    void endPointDrag();
    void scrub (int pixels);
    void announceTimeWindow (int milliseconds);

    PluginProcessor& processor;

    TraceQueue queue;
    TraceHistory history;
    double hostSampleRate;

    /** How much audio is kept. The fader trace is scaled by another window, the processor's. */
    std::atomic<int> displayTimeWindowMs { 500 };

    VertexDensityMode densityMode = VertexDensityMode::Low;
    float traceOpacity = 1.0f;
    WaveformScene shownScene;
    std::atomic<bool> needsRepaint { true };

    /** What paint() copies: opaque, so that the copy is cheap, and drawn again only once something has changed. */
    juce::Image picture;
    bool keptPictureIsCurrent = false; ///< Not when the last picture went straight into the window's
    LevelScale levelScale;
    TraceRenderer traceRenderer;
    StrokeLayer focusGlow;
    Markings markings;
    WaveformScene pictureScene;
    bool pictureIsStale = true;
    int numPicturesDrawn = 0;

    ControlPoints controlPoints;
    GateShape pointParameters;
    std::optional<PointDrag> pointDrag;
    std::optional<juce::Point<int>> lastDragPosition;
    float scrubOffset = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformComponent)
};

} // namespace fendracor
