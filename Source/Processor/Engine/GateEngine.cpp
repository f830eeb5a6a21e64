/*
 * Runs one block through the gate's stages in a fixed order and passes the results to the displays
 * and readings. The input copies feed the detector, its levels drive the fader, and the fader's
 * track drives the output stage. Inputs, detector and output exist once for float and once for
 * double, while levels and fader track are shared by both. The host's buffer is overwritten on the
 * way, so what needs the input either reads it first or uses the copy.
 */
#include "Processor/Engine/GateEngine.h"

namespace fendracor
{

void GateEngine::prepare (double sampleRate, float rangeDb)
{
    std::apply ([&] (auto&... path) { (path.detector.prepare (sampleRate), ...); }, paths);
    ambience.prepare (sampleRate);
    meters.prepare (sampleRate);
    restAt (toGain (rangeDb));
}

void GateEngine::release()
{
    restAt (1.0f);
    readings.keyLevelMeter = 0.0f;
    readings.outputLevelMeter = 0.0f;
}

void GateEngine::requestReset (float rangeDb)
{
    // The reading changes at once, even if no block is running, but the fader is left to the audio
    // thread, which takes the flag in process.
    readings.currentFaderGain = toGain (rangeDb);
    resetRequested = true;
}

void GateEngine::restAt (float gain)
{
    fader.reset (gain);
    readings.currentFaderGain = gain;
}

template <typename Sample>
void GateEngine::process (const HostBlock<Sample>& block, const BlockSettings& settings, const BlockDisplays& displays)
{
    if (auto* waveform = displays.waveform)
    {
        feeder.feedPeaks (*waveform, &WaveformFeed::pushInputSample, block, settings.inputGain);
        waveform->setPlaying (settings.hostIsPlaying);
        waveform->clampDisplaySettings();
    }

    // The stages' arrays hold maxBlockSize samples. A longer block keeps its audio as it came, and
    // a pending reset waits for the next block that fits.
    if (block.size > maxBlockSize)
        return;

    if (resetRequested.exchange (false))
        fader.reset (toGain (settings.rangeDb));

    auto& [inputs, detector, output] = std::get<Path<Sample>> (paths);

    inputs.process (block, settings.externalKey);
    detector.process (inputs, block.size, settings, levels);
    fader.process (levels, block.size, settings, faderTrack);
    output.process (inputs.mainInputCopy, faderTrack, settings, block);

    // Before the ambience, which the waveform does not show.
    if (auto* waveform = displays.waveform)
        feeder.feedTraces (*waveform, output.getGatedFirstChannel(), faderTrack, inputs.sidechainInputCopy, block.size,
                           settings);

    ambience.process (block, settings);
    // Taking the first channel requires a main bus with at least one channel.
    meters.process (inputs.mainInputCopy.getChannels()[0], levels, faderTrack, block, settings);
    feedAnalysers (inputs, block.size, settings, displays);

    readings.currentFaderGain = fader.getGain();
    readings.currentDetectionMode = settings.detectionMode;
    readings.busExists = inputs.busExists;
    readings.hasValidBuffer = inputs.hasValidBuffer;
}

template <typename Sample>
void GateEngine::feedAnalysers (const InputCopies<Sample>& inputs, std::size_t size, const BlockSettings& settings,
                                const BlockDisplays& displays)
{
    const auto main = inputs.mainInputCopy.getChannels();
    // With the main output off, the analysers' output curve falls silent while their input curve
    // goes on.
    const auto outputGain = settings.mainOutput ? settings.outputGain : 0.0f;

    for (auto* analyser : { displays.mainAnalyser, displays.windowAnalyser })
        if (analyser != nullptr)
            feeder.feedAnalyser (*analyser, main, settings.inputGain, outputGain, faderTrack, size,
                                 settings.sampleRate);

    if (auto* analyser = displays.sidechainAnalyser)
    {
        const auto key = settings.externalKey ? inputs.sidechainInputCopy.getChannels() : main;
        // An external key with no sample found above the signal floor is drawn as silence. The
        // main signal, when it is the key, is shown without the input gain.
        const auto keyGain = settings.externalKey && ! inputs.hasValidBuffer ? 0.0f : 1.0f;
        feeder.feedAnalyser (*analyser, key, keyGain, 1.0f, faderTrack, size, settings.sampleRate);
    }
}

template <typename Sample>
void GateEngine::processBypassed (const HostBlock<Sample>& block, float inputDb, float outputDb, WaveformFeed* waveform)
{
    const auto inputGain = juce::Decibels::decibelsToGain ((Sample) inputDb);
    const auto outputGain = juce::Decibels::decibelsToGain ((Sample) outputDb);

    if (waveform != nullptr)
        feeder.feedPeaks (*waveform, &WaveformFeed::pushInputSample, block, (float) inputGain);

    // Works on the same block that is measured before and after it, so these three steps must keep
    // their order. The fader and detector do not advance here.
    OutputStage<Sample>::passThrough (block, inputGain, outputGain);

    if (waveform != nullptr)
        feeder.feedPeaks (*waveform, &WaveformFeed::pushOutputSample, block, 1.0f);
}

// The template bodies are visible only in this source file, so both precisions must be
// instantiated here for other callers to link.
template void GateEngine::process (const HostBlock<float>&, const BlockSettings&, const BlockDisplays&);
template void GateEngine::process (const HostBlock<double>&, const BlockSettings&, const BlockDisplays&);
template void GateEngine::processBypassed (const HostBlock<float>&, float, float, WaveformFeed*);
template void GateEngine::processBypassed (const HostBlock<double>&, float, float, WaveformFeed*);

} // namespace fendracor
