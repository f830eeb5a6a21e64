/*
 * Carries out, on a timer, work that other threads have left as bits and values. Each pass takes
 * the waiting bits, runs the matching tasks in a fixed order, and then looks for a changed
 * sidechain state and for long blocks, which need no bit. Tasks read the processor's values when
 * they run, not when they were requested, so a late pass still shows the current state.
 */
#include "Processor/DeferredWork.h"

#include "Processor/PluginProcessor.h"
#include "Support/DisplayOptions.h"
#include "Support/Guard.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{

DeferredWork::DeferredWork (PluginProcessor& owner) : processor (owner)
{
    // One pass every 50 ms, which is roughly the longest that a request waits while the message
    // thread is free.
    startTimerHz (20);
}

DeferredWork::~DeferredWork()
{
    // The callback uses this object's members, so it must be stopped before they are destroyed.
    stopTimer();
}

void DeferredWork::run()
{
    // Taking and clearing the bits is one atomic step, so a request made during this pass is kept
    // for the next one. Repeats merge: two opacity changes between passes set the same bit and
    // cause one update.
    const auto tasks = pending.exchange (0);

    const auto ifRequested = [tasks] (Task task, auto work)
    {
        if ((tasks & task) != 0)
            guarded (silently(), work);
    };

    const auto& waveform = processor.waveformView;
    const auto setOpacity = [this] (WaveformFeed& display)
    {
        display.setFaderOpacity (
            faderOpacityForStep ((int) getParameterValue (processor.parameters, ParamID::faderOpacity)));
    };

    // Both bypass bits can be set in one pass. Each then logs the same current value, and the
    // playing one comes first whichever was requested first.
    ifRequested (bypassChangedWhilePlaying, [&] { announceBypass ("parameterChanged"); });
    ifRequested (bypassChangedWhileStopped, [&] { announceBypass ("parameterChanged (stopped)"); });
    ifRequested (faderOpacityChanged, [&] { waveform.use (setOpacity); });
    ifRequested (timeWindowChanged, [&] { waveform.use (std::mem_fn (&WaveformFeed::refreshDisplaySize)); });
    ifRequested (keySourceChanged, [&] { waveform.use (std::mem_fn (&WaveformFeed::markDirty)); });
    ifRequested (stateRestored, [&] { announceRestoredState(); });

    announceSidechainState();
    logLongBlocks();
}

void DeferredWork::announceBypass (const juce::String& source)
{
    const auto on = isParameterOn (processor.parameters, ParamID::bypass);
    juce::Logger::writeToLog (source + ": BYPASS changed to " + (on ? "ON" : "OFF"));

    if (auto* editor = processor.getEditorLink())
        editor->updateBypassButtonState (on);
}

void DeferredWork::announceRestoredState()
{
    juce::NullCheckedInvocation::invoke (processor.densityCallback, processor.currentDensity.load());
    juce::NullCheckedInvocation::invoke (processor.themeCallback, processor.currentTheme.load());
}

void DeferredWork::announceSidechainState()
{
    // Copied once, so that the comparison, the remembered state and the log line agree even if the
    // processor's flags change meanwhile. A change that is undone between two passes goes
    // unnoticed.
    const bool busExists = processor.busExists, hasValidBuffer = processor.hasValidBuffer;

    if (busExists == loggedBusExists && hasValidBuffer == loggedHasValidBuffer)
        return;

    loggedBusExists = busExists;
    loggedHasValidBuffer = hasValidBuffer;

    juce::Logger::writeToLog (juce::String ("Sidechain state changed - busExists: ") + (busExists ? "true" : "false")
                              + ", hasValidBuffer: " + (hasValidBuffer ? "true" : "false") + " (waveform continues)");
    processor.waveformView.use (std::mem_fn (&WaveformFeed::markDirty));
}

void DeferredWork::logLongBlocks()
{
    // Once for each precision in the whole process: a host that does this does it with every block.
    static std::array<std::atomic<bool>, 2> logged {};

    // Index 0 is single precision and 1 is double, as reportLongBlock stores them.
    for (size_t precision = 0; precision < logged.size(); ++precision)
    {
        const int numSamples = longBlocks[precision];

        // The zero test must come first, or the exchange would use up the one report before there
        // is a length to log. The stored length is not cleared, so it is the flag that stops a
        // repeat on the next pass.
        if (numSamples == 0 || logged[precision].exchange (true))
            continue;

        const auto length = " (" + juce::String (numSamples) + " samples) - ";
        juce::Logger::writeToLog ("processBlockImpl: buffer exceeds commercial guideline" + length
                                  + "processing in-place");
        juce::Logger::writeToLog ("Main buffer copy: buffer exceeds guideline" + length + "continuing");
    }
}

} // namespace fendracor
