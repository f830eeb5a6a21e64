// The cost of a stereo frame with the window open: the waveform and the side panel's two analysers attached, the
// first of them on screen and the second hidden. The aim is at most 5 yardsticks, whatever the time window.
// It needs a display, since an analyser only analyses while it can be seen.

#include "Displays/Analyser/FFTVisualizer.h"
#include "Displays/Waveform/WaveformComponent.h"
#include "Support/ParameterAccess.h"
#include "Yardstick.h"

// JUCE's public way to run the queue for a while needs modal loops, which a plug-in is built without.
namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace fendracor
{
namespace
{

constexpr int passes = 40;

/** The displays of an open window, as the editor and the side panel attach them. */
class OpenWindow
{
public:
    OpenWindow (PluginProcessor& processorToShow, int timeWindowMs, bool analyserShown) : processor (processorToShow)
    {
        waveform->setSize (1000, 441);
        waveform->setSampleRate (processor.currentSampleRate);
        chooseTimeWindow (timeWindowMs);
        processor.setWaveformComponent (waveform);

        panel.setSize (532, 300);
        panelAnalyser.setSize (532, 300);
        panel.addAndMakeVisible (panelAnalyser);

        if (analyserShown)
        {
            panel.addToDesktop (juce::ComponentPeer::windowIsTemporary);
            panel.setVisible (true);
        }

        processor.mainAnalyser.set (&panelAnalyser);
        processor.sidechainAnalyser.set (&secondAnalyser);

        // Long enough for the analysers' timers to see whether they are on screen.
        deliverMessagesFor (100.0);
    }

    ~OpenWindow()
    {
        processor.detachAnalyser (panelAnalyser);
        processor.detachAnalyser (secondAnalyser);
        processor.setWaveformComponent (nullptr);
    }

    /** What the message thread does between two blocks. */
    void refresh()
    {
        waveform->timerCallback();
        deliverMessagesFor (0.0);
    }

private:
    /** The wheel sets how much audio the display keeps, and the parameter how much of it the drawing spans. */
    void chooseTimeWindow (int milliseconds)
    {
        const auto ctrl = juce::ModifierKeys::ctrlModifier;
        const auto& source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent event (source, {}, ctrl, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, waveform.get(), waveform.get(),
                                      now, {}, now, 1, false);

        // The display starts at 500 ms, and each notch moves it by 50.
        const auto notches = (milliseconds - 500) / 50;
        const juce::MouseWheelDetails notch { 0.0f, notches > 0 ? 1.0f : -1.0f, false, false, false };

        for (int i = 0; i < std::abs (notches); ++i)
            waveform->mouseWheelMove (event, notch);

        waveform->refreshDisplaySize();
        setParameterIfChanged (processor.parameters, ParamID::timeWindow, (float) milliseconds);
    }

    static void deliverMessagesFor (double milliseconds)
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;

        do
        {
            while (juce::detail::dispatchNextMessageOnSystemQueue (true))
            {
            }

            if (milliseconds > 0.0)
                juce::Thread::sleep (1);
        } while (juce::Time::getMillisecondCounterHiRes() < end);
    }

    PluginProcessor& processor;
    std::shared_ptr<WaveformComponent> waveform = std::make_shared<WaveformComponent> (processor);
    juce::Component panel;
    FFTVisualizer panelAnalyser, secondAnalyser; ///< The second is never shown
};

/** Arguments: the sample rate and the time window in milliseconds. */
void windowOpen (benchmark::State& state)
{
    DrumTrack track ((double) state.range (0));
    OpenWindow window (track.processor, (int) state.range (1), true);
    measureFrameCost<float> (state, { &track, 1 }, [&] { window.refresh(); });
}

/** The same with neither analyser on screen, which shows what the shown one costs. */
void windowOpenAnalyserHidden (benchmark::State& state)
{
    DrumTrack track ((double) state.range (0));
    OpenWindow window (track.processor, (int) state.range (1), false);
    measureFrameCost<float> (state, { &track, 1 }, [&] { window.refresh(); });
}

BENCHMARK (windowOpen)->ArgsProduct ({ { 48000 }, { 100, 500, 1200 } })->Args ({ 192000, 1200 })->Iterations (passes);
BENCHMARK (windowOpenAnalyserHidden)->Args ({ 48000, 500 })->Iterations (passes);

} // namespace
} // namespace fendracor
