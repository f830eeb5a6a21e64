/*
 * Gathers the input, output, fader gain and sidechain samples from the audio thread and draws them
 * as a waveform picture with a fader trace and, in focus mode, draggable control points. The push
 * methods fill a queue, which the message thread empties into the history on each timer tick. A
 * refresh then compares a fresh scene, a value holding the settings that the picture depends on,
 * with the one last shown, and asks for a repaint only if that or the dirty flag calls for it.
 * Painting reuses a kept picture while nothing has changed. The mouse handlers move control points
 * and change the time window.
 */
#include "Displays/Waveform/WaveformComponent.h"

#include "Displays/OnScreen.h"
#include "Displays/Waveform/LevelScale.h"
#include "Displays/Waveform/SignalTraces.h"
#include "Displays/WindowGraphicsContext.h"
#include "Processor/PluginProcessor.h"
#include "Settings/GlobalSettings.h"
#include "Support/Guard.h"

namespace fendracor
{
namespace
{

// About 60 ticks a second while recording, and about 30 otherwise.
constexpr int playingIntervalMs = 16, stoppedIntervalMs = 33;

constexpr int shortestWindowMs = 100, longestWindowMs = 1200, windowStepMs = 50, doubleClickWindowMs = 1000;
constexpr float smallestWheelMove = 0.1f;

// Being above zero, this also keeps a preview from ever being empty, which applyPreviewFaderTrace
// relies on when it reads the last value.
constexpr std::size_t shortestPreview = 100;

} // namespace

WaveformComponent::WaveformComponent (PluginProcessor& processorToShow)
    : processor (processorToShow), hostSampleRate (processor.currentSampleRate)
{
    // The timer passes on only a rate that differs from hostSampleRate, so the starting rate has
    // to be handed over here.
    history.setSampleRate (hostSampleRate);

    // Holds because paint covers the whole area each time, with black if there is nothing to show.
    setOpaque (true);
    startTimer (stoppedIntervalMs);
}

WaveformComponent::~WaveformComponent()
{
    // The base class would stop the timer only after the members that its callback uses are gone.
    stopTimer();
}

//== Audio thread ======================================================================================================
void WaveformComponent::pushInputSample (Samples inputPeaks)
{
    // Called even when nothing is recorded, so that whatever an earlier block left unpublished
    // becomes readable.
    queue.beginBlock (inputPeaks.size());

    if (isRecording())
        queue.add (Trace::input, inputPeaks);
}

void WaveformComponent::pushOutputSample (Samples output)
{
    if (isRecording())
        queue.add (Trace::output, output);

    queue.publish(); // A bypassed block ends here.
}

// In focus mode no gains are queued, so the fader trace in the history stays as it was or as a
// preview set it.
void WaveformComponent::pushFaderGain (Samples gains)
{
    if (isRecording() && ! focusMode)
        queue.add (Trace::faderGain, gains);
}

void WaveformComponent::pushSidechainSample (Samples key)
{
    if (isRecording() && ! focusMode && ! processor.selfKeySolo)
        queue.add (Trace::sidechain, key);

    // Outside the condition, because the fader gains of the block may be waiting even when the
    // sidechain is left out.
    queue.publish();
}

//== Settings ==========================================================================================================
void WaveformComponent::setSampleRate (double sampleRate)
{
    // The window is set in milliseconds, so its length in samples depends on the rate: 1000 ms are
    // 44100 samples at 44.1 kHz but 48000 at 48 kHz. The rate therefore goes in before the size is
    // worked out again.
    history.setSampleRate (sampleRate);
    refreshDisplaySize();
}

void WaveformComponent::refreshDisplaySize()
{
    history.updateDisplaySize (displayTimeWindowMs);
    markDirty();
}

void WaveformComponent::setFaderOpacity (float opacity)
{
    // Limits the opacity to between 0 and 1, so 1.5 becomes 1. A NaN fails the comparison and
    // becomes 0; kept as it is, it would make every scene differ from the last.
    traceOpacity = opacity > 0.0f ? std::min (opacity, 1.0f) : 0.0f;
    refresh();
}

void WaveformComponent::setVertexDensity (VertexDensityMode mode)
{
    densityMode = mode;
    // No dirty mark is needed, since the density is part of the scene and refresh notices the
    // difference.
    refresh();
}

void WaveformComponent::clearSidechainTrace()
{
    // Samples still in the queue must reach the history first, or the next tick would append them
    // to the trace just emptied.
    collectSamples();
    history.replace (Trace::sidechain, {});
    markDirty();
}

void WaveformComponent::setReverseMode (bool on)
{
    juce::Logger::writeToLog (juce::String ("WaveformComponent::setReverseMode: ") + (on ? "ON" : "OFF"));
    markDirty();
}

void WaveformComponent::setFocusMode (bool on)
{
    // What was queued before the switch is taken in under the old mode, so an attack among those
    // samples is not logged as one of focus mode.
    collectSamples();
    focusMode = on;

    if (on)
    {
        const auto gate = GateShape::from (processor.parameters);

        juce::Logger::writeToLog (history.sizeOf (Trace::output) > 0
                                      ? "Focus mode: Output waveform snapshot saved"
                                      : "Focus mode: Output buffer not ready for snapshot");
        juce::Logger::writeToLog ("Focus mode activated - fader parameters locked");
        juce::Logger::writeToLog ("Using threshold: " + juce::String (gate.thresholdDb, 1) + " dB");
        juce::Logger::writeToLog ("Using range: " + juce::String (gate.rangeDb, 1) + " dB");
    }
    else
    {
        juce::Logger::writeToLog ("Focus mode deactivated - fader parameters unlocked");
    }

    refresh();
}

void WaveformComponent::setControlPointsFromParameters (float threshold, float range, float attack, float hold,
                                                        float release, float curve)
{
    if (! focusMode)
        return;

    // Used only when the fader trace has no corners to place the points on; see
    // buildControlPoints.
    pointParameters = { threshold, range, attack, hold, release, curve };
    markDirty();

    const auto text = [] (float value) { return juce::String ((double) value); };
    juce::Logger::writeToLog ("Updated fader control points from parameters: threshold=" + text (threshold)
                              + ", range=" + text (range) + ", attack=" + text (attack) + ", hold=" + text (hold)
                              + ", release=" + text (release));
}

void WaveformComponent::applyPreviewFaderTrace (const std::vector<float>& gains)
{
    auto padded = gains;
    // Only ever lengthens, with zeros: 40 gains become 100, while 250 stay 250.
    padded.resize (std::max (gains.size(), shortestPreview));

    if (focusMode)
    {
        std::ranges::fill (padded, padded.back());
        juce::Logger::writeToLog ("Preview fader trace applied to freeze mode");
    }

    history.replace (Trace::faderGain, std::move (padded));
    markDirty();
}

//== Refreshing and drawing ============================================================================================
void WaveformComponent::timerCallback()
{
    // Restarted only when the interval changes, as each start begins the countdown anew.
    if (const auto interval = isRecording() ? playingIntervalMs : stoppedIntervalMs; interval != getTimerInterval())
        startTimer (interval);

    // The exchange stores the new rate and returns the old one, so each change is passed on once.
    if (const double rate = processor.currentSampleRate;
        ! juce::exactlyEqual (std::exchange (hostSampleRate, rate), rate))
        setSampleRate (rate);

    if (controlPoints.animate())
        markDirty();

    // Collecting comes before refreshing, so that new samples show in this tick's picture and not
    // the next one's.
    collectSamples();
    refresh();
}

// Message thread only. The attack is taken before the mode is tested, so that call is made in
// either mode.
void WaveformComponent::collectSamples()
{
    if (queue.drain ([this] (Trace trace, Samples samples) { history.append (trace, samples); }))
        markDirty();

    // One line for the lot: noise has thousands of such rises in a second.
    if (history.takeAttack() && focusMode)
        juce::Logger::writeToLog ("Focus mode: Attack triggered at index "
                                  + juce::String (history.sizeOf (Trace::output)) + " - page buffer initialized");
}

void WaveformComponent::refresh()
{
    const auto scene = getScene();

    // The flag is exchanged first so that it is cleared even if the scene has changed too. The
    // other way round, a changed scene would leave it set and cost a second repaint on the next
    // tick.
    if (! needsRepaint.exchange (false) && scene == shownScene)
        return;

    shownScene = scene;
    // Tells paint what the cleared flag no longer can. It stays set while the component is off
    // screen, so the first paint afterwards draws afresh.
    pictureIsStale = true;

    if (isOnScreen (*this))
        repaintUncovered (*this);
}

WaveformScene WaveformComponent::getScene() const
{
    // While suspended, each call gives the same default scene, so only a dirty mark leads to a
    // repaint.
    if (suspended)
        return {};

    // The window comes from the processor, not from displayTimeWindowMs, which sizes the history,
    // and is at least 1 ms so that it is never zero. Whatever affects the picture but is not
    // listed here needs markDirty to be seen.
    return { .width = (float) getWidth(),
             .height = (float) getHeight(),
             .gate = GateShape::from (processor.parameters),
             .timeWindowMs = (float) std::max (1, processor.waveformTimeWindow.load()),
             .playing = isPlaying,
             .focus = focusMode,
             .reverse = processor.reverseMode,
             .externalKey = processor.extKeySolo || processor.busKeySolo,
             .layers = static_cast<const WaveformLayers&> (*this),
             .theme = GlobalSettings::getInstance().globalTheme,
             .density = densityMode,
             .traceOpacity = traceOpacity };
}

// Reads needsRepaint without clearing it, so the next refresh still acts on it.
void WaveformComponent::paint (juce::Graphics& g)
{
    const auto scene = getScene();

    if (scene.width < 1.0f || scene.height < 1.0f)
    {
        g.fillAll (juce::Colours::black);
        return;
    }

    const auto pixelsPerPoint = g.getInternalContext().getPhysicalPixelScaleFactor();
    // In physical pixels, rounded: 333 points at a scale of 1.25 make 416 pixels.
    const juce::Rectangle<int> pixels (juce::roundToInt (scene.width * pixelsPerPoint),
                                       juce::roundToInt (scene.height * pixelsPerPoint));

    // Something may have changed that the timer has not yet seen.
    const auto isNew = std::exchange (pictureIsStale, false) || needsRepaint || scene != pictureScene;

    // Where the window's own picture lies open beneath, a new picture is drawn straight into it, which saves writing
    // it here and copying it there; the kept one is then drawn again only if a paint with nothing new asks for it.
    if (isNew)
        if (auto* window = dynamic_cast<WindowGraphicsContext*> (&g.getInternalContext());
            window != nullptr
            && window->drawStraightInto (getLocalBounds(),
                                         [&] (juce::Image& beneath, std::span<const juce::Rectangle<int>> clip)
                                         { drawPicture (beneath, scene, pixelsPerPoint, clip); }))
        {
            pictureScene = scene;
            // The kept picture still shows an older scene although pictureScene is the new one, so
            // the scenes alone would not reveal that it is out of date.
            keptPictureIsCurrent = false;
            ++numPicturesDrawn;
            return;
        }

    if (isNew || ! keptPictureIsCurrent || picture.getBounds() != pixels)
    {
        // Allocated only when the size changes, and not cleared, since drawing writes every pixel.
        // The software type gives the plain pixel layout without which TraceRenderer writes
        // nothing.
        if (picture.getBounds() != pixels)
            picture =
                juce::Image (juce::Image::RGB, pixels.getWidth(), pixels.getHeight(), false, juce::SoftwareImageType());

        pictureScene = scene;
        keptPictureIsCurrent = true;
        const auto whole = picture.getBounds();
        // Drawn whole whatever the clip of this paint, because later paints may need other parts
        // of it.
        drawPicture (picture, scene, pixelsPerPoint, { &whole, 1 });
        ++numPicturesDrawn;
    }

    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImage (picture, { scene.width, scene.height });
}

void WaveformComponent::drawPicture (juce::Image& target, const WaveformScene& scene, float pixelsPerPoint,
                                     std::span<const juce::Rectangle<int>> areaToWrite)
{
    juce::Graphics g (target);

    if (areaToWrite.size() != 1 || areaToWrite.front() != target.getBounds())
    {
        juce::RectangleList<int> clip;

        // Can skip merging because the rectangles do not overlap.
        for (const auto& rectangle : areaToWrite)
            clip.addWithoutMerging (rectangle);

        // Binds only what is drawn through the graphics context. The steps that write pixels
        // directly are given the rectangles themselves.
        g.reduceClipRegion (clip);
    }

    // Has to follow the clip, whose rectangles are in pixels. Scaled first by 1.5, an edge at
    // pixel 300 would end up at 450.
    g.addTransform (juce::AffineTransform::scale (pixelsPerPoint));

    // The traces lay down every pixel, so the picture is cleared only when drawing fails.
    if (! guarded (silently(), [&] { paintScene (g, target, scene, pixelsPerPoint, areaToWrite); }))
        g.fillAll (juce::Colours::black);
}

void WaveformComponent::paintScene (juce::Graphics& g, juce::Image& target, const WaveformScene& scene,
                                    float pixelsPerPoint, std::span<const juce::Rectangle<int>> areaToWrite)
{
    // Views into the history, which last only until it next changes: read afresh for each picture.
    const auto samples = WaveformSamples::from (history, scene);
    const FaderTrace faderTrace (scene, samples);

    auto shapes = makeSignalTraces (scene, samples);

    // Added last, so that the fader's area lies over the signal traces.
    if (auto area = faderTrace.getArea())
        shapes.push_back (std::move (*area));

    // Must come first, as it overwrites every pixel in the area, including anything drawn there
    // before.
    traceRenderer.paint (target, shapes, pixelsPerPoint, levelScale.getBackdrop (scene, pixelsPerPoint), areaToWrite);
    faderTrace.paintGlow (target, pixelsPerPoint, focusGlow, areaToWrite);
    faderTrace.paint (g);
    markings.paint (target, scene, pixelsPerPoint, areaToWrite);

    if (scene.focus)
    {
        buildControlPoints (scene, faderTrace);
        controlPoints.paint (g);
    }
}

void WaveformComponent::buildControlPoints (const WaveformScene& scene, const FaderTrace& faderTrace)
{
    if (const auto& corners = faderTrace.getCorners())
        controlPoints.placeOn (*corners);
    else
        controlPoints.placeFromParameters (pointParameters, scene, (float) displayTimeWindowMs);
}

//== Mouse =============================================================================================================
void WaveformComponent::mouseDown (const juce::MouseEvent& event)
{
    lastDragPosition = event.getPosition();
    // Ends a drag whose mouseUp never came, so that each start callback is matched by an end
    // before the next.
    endPointDrag();

    if (const auto scene = getScene(); scene.focus && ! getLocalBounds().isEmpty())
    {
        // Placed anew from the current history, so that the grab is tested against present
        // positions and not those of the last paint.
        buildControlPoints (scene, FaderTrace (scene, WaveformSamples::from (history, scene)));

        if (const auto point = controlPoints.grab (lastDragPosition->toFloat()))
        {
            pointDrag.emplace (processor.parameters, *point);
            juce::NullCheckedInvocation::invoke (onPointDragStart);
        }

        markDirty();
    }

    setMouseCursor (pointDrag.has_value() ? juce::MouseCursor::PointingHandCursor
                                          : juce::MouseCursor::DraggingHandCursor);
}

void WaveformComponent::mouseDrag (const juce::MouseEvent& event)
{
    const auto position = event.getPosition();
    // The distance since the last event: from x = 40 to 47 it is 7. Without an earlier position it
    // is zero, so nothing jumps.
    const auto step = position - std::exchange (lastDragPosition, position).value_or (position);

    if (focusMode && pointDrag.has_value())
        pointDrag->moveBy (step);
    else if (step.x != 0)
        scrub (step.x);

    refresh();
}

void WaveformComponent::scrub (int pixels)
{
    scrubOffset += (float) pixels;

    if (! focusMode && ! isPlaying)
        juce::Logger::writeToLog ("Normal mode: waveform and fader trace synced to "
                                  + juce::String ((double) scrubOffset));
}

void WaveformComponent::mouseUp (const juce::MouseEvent&)
{
    lastDragPosition.reset();
    endPointDrag();
    controlPoints.release();
    markDirty();
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

void WaveformComponent::endPointDrag()
{
    // Lets mouseDown and mouseUp both call this while the callback runs once per drag.
    if (! pointDrag.has_value())
        return;

    // The host's gesture ends first, so that whoever hears of the end finds the drag's last value in force.
    pointDrag.reset();
    juce::NullCheckedInvocation::invoke (onPointDragEnd);
}

void WaveformComponent::mouseExit (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

void WaveformComponent::mouseDoubleClick (const juce::MouseEvent&)
{
    // The traces, the fader trace and the wheel's next step all start from the new window.
    processor.waveformTimeWindow = doubleClickWindowMs;
    // Set before refreshDisplaySize, which reads it.
    displayTimeWindowMs = doubleClickWindowMs;
    refreshDisplaySize();
    announceTimeWindow (doubleClickWindowMs);
}

void WaveformComponent::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! event.mods.isCtrlDown() || std::abs (wheel.deltaY) < smallestWheelMove)
        return;

    const auto step = wheel.deltaY > 0.0f ? windowStepMs : -windowStepMs;
    // From 120 ms a step down gives 70, which is raised to 100. At 1200 a step up changes nothing,
    // and the comparison below then keeps the callback quiet.
    const auto window = std::clamp (displayTimeWindowMs + step, shortestWindowMs, longestWindowMs);

    if (displayTimeWindowMs.exchange (window) != window)
        announceTimeWindow (window);
}

void WaveformComponent::announceTimeWindow (int milliseconds)
{
    // An exception from the listener ends here and is logged, so the refresh below still runs.
    if (! guarded (silently(), [&] { juce::NullCheckedInvocation::invoke (onTimeWindowChanged, milliseconds); }))
        juce::Logger::writeToLog ("onTimeWindowChanged callback failed");

    refresh();
}

} // namespace fendracor
