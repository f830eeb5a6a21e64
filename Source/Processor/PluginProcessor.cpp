/*
 * Joins the host to the gate engine: it splits the host's buffer into main and key channels, reads
 * the settings once for a block and hands both to the engine with whatever displays are attached.
 * Activation prepares the engine and release lets it rest. Parameter changes may arrive on any
 * thread, the audio thread included, so they set flags or request deferred work rather than do it
 * on the spot. Whether the last block was playing decides how some of these changes are treated.
 */
#include "Processor/PluginProcessor.h"

#include "Presets/PresetManager.h"
#include "Processor/Engine/Ambience.h"
#include "Processor/Engine/GateEngine.h"
#include "Processor/PluginState.h"
#include "Processor/PresetApplication.h"
#include "Support/Guard.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

// prepareToPlay() turns away higher rates and leaves the engine as it was.
constexpr double maxSampleRate = 192000.0;

/** The engine reads every other parameter for itself, once for each block. */
constexpr std::array listenedParameters { ParamID::bypass, ParamID::reverse, ParamID::sidechainSource,
                                          ParamID::timeWindow, ParamID::faderOpacity };

/** Splits the host's buffer by bus. Nothing if it cannot be processed; one with missing channels is silenced. */
template <typename Sample>
std::optional<HostBlock<Sample>> splitBuses (const juce::AudioProcessor& processor, juce::AudioBuffer<Sample>& buffer)
{
    const std::span channels (buffer.getArrayOfWritePointers(), (size_t) buffer.getNumChannels());
    const auto size = (size_t) buffer.getNumSamples();
    // Capped by the channels really present, so the subtraction for the key cannot wrap below 0.
    // With stereo main and key buses, channels 0 and 1 are main, 2 and 3 the key; with the
    // sidechain off, the key is empty.
    const auto numMain = std::min ((size_t) processor.getMainBusNumInputChannels(), channels.size());
    const auto numKey = std::min ((size_t) processor.getChannelCountOfBus (true, 1), channels.size() - numMain);

    // A buffer refused here is left untouched, unlike one with missing channels.
    if (size == 0 || numMain == 0 || numMain > maxChannelsPerBus || numKey > maxChannelsPerBus)
        return {};

    if (std::ranges::find (channels, nullptr) != channels.end())
    {
        for (auto* channel : channels)
            if (channel != nullptr)
                std::fill_n (channel, size, Sample());

        return {};
    }

    // The spans point into the host's buffer, so the block must not be kept beyond the call.
    return HostBlock<Sample> { channels.first (numMain), channels.subspan (numMain, numKey), size };
}

bool isPlaying (const juce::AudioPlayHead* playHead)
{
    // Without a play head, or a position from it, the host counts as stopped.
    const auto position = playHead != nullptr ? playHead->getPosition() : juce::nullopt;
    return position.hasValue() && position->getIsPlaying();
}

/** Cached typefaces must not outlive the library that made them. The cache belongs to the message thread. */
void clearTypefaceCache()
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        guarded (silently(), juce::Typeface::clearTypefaceCache);
}

} // namespace

PluginProcessor::PluginProcessor() : PluginProcessor (PresetManager::getInstance()) {}

// The sidechain is input bus 1 and is off until the host enables it. splitBuses() and
// isBusesLayoutSupported() ask for it by that index.
PluginProcessor::PluginProcessor (PresetManager& presetLibrary)
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)
                          .withInput ("Sidechain", juce::AudioChannelSet::stereo(), false)),
      presetManager (presetLibrary),
      settingsReader (std::make_unique<SettingsReader> (parameters, *this)),
      engine (std::make_unique<GateEngine> (*this))
{
    guarded (failureOf ("PluginProcessor constructor"),
             [this]
             {
                 clearTypefaceCache();

                 // JUCE starts the values in force off their steps: the default release would be in force, and
                 // saved, as 49.999996 while the parameter holds 50. Once told, they take the parameters' values.
                 for (auto* parameter : getParameters())
                     parameter->sendValueChangedMessageToListeners (parameter->getValue());

                 // Registered after the values are sent, so the loop above does not reach
                 // parameterChanged().
                 for (const auto* id : listenedParameters)
                     parameters.addParameterListener (id, this);

                 programs.registerNativePresets();
             });
}

PluginProcessor::~PluginProcessor()
{
    // Done first, so that no parameter change calls into an object whose members are being
    // destroyed.
    for (const auto* id : listenedParameters)
        parameters.removeParameterListener (id, this);

    clearTypefaceCache();
}

bool PluginProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto isMonoOrStereo = [] (const juce::AudioChannelSet& set)
    { return set == juce::AudioChannelSet::mono() || set == juce::AudioChannelSet::stereo(); };

    const auto main = layout.getMainInputChannelSet();
    const auto sidechain = layout.getChannelSet (true, 1);

    // Input and output must match because the block is processed in place: stereo in and out with
    // a mono key is accepted, mono in with stereo out is not.
    return main == layout.getMainOutputChannelSet() && isMonoOrStereo (main)
           && (sidechain.isDisabled() || isMonoOrStereo (sidechain));
}

// A host reads the tail when it activates the plug-in and cannot be told of a change in between: VST3 has no
// word for it, and JUCE's wrapper asks a host to activate again only when the latency changes. So the figure
// holds for every room that the window offers, whether the ambience is on or not; only a saved state can ask for
// a larger room. The layout, which shortens the tail, changes only while the plug-in is inactive.
double PluginProcessor::getTailLengthSeconds() const
{
    return Ambience::getTailSeconds (std::max (ambienceMode.load(), AmbienceMode::mediumRoom),
                                     getMainBusNumOutputChannels());
}

juce::AudioProcessorParameter* PluginProcessor::getBypassParameter() const
{
    // With this, a host's bypass switch moves the parameter and processBlock() goes on running, so
    // the bypass is carried out from the block's settings.
    return parameters.getParameter (ParamID::bypass);
}

//== Activation ========================================================================================================
void PluginProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    const juce::String operation = "PluginProcessor::prepareToPlay";

    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (! (sampleRate > 0.0 && sampleRate <= maxSampleRate) || samplesPerBlock < 1
        || samplesPerBlock > (int) maxBlockSize)
    {
        juce::Logger::writeToLog (operation + " - Invalid parameters: sampleRate=" + juce::String (sampleRate)
                                  + ", samplesPerBlock=" + juce::String (samplesPerBlock));
        return;
    }

    // Guarded apart from the preparation below, which goes ahead even if this part throws.
    guarded (failureOf (operation + " parameter initialization"),
             [&]
             {
                 juce::Logger::writeToLog (operation + " - Parameters initialized for VST3 activation");
                 resetDSPStateSafely();
                 juce::Logger::writeToLog (operation + " - VST3 ACTIVATED (Counter: " + juce::String (activationCounter)
                                           + ")");
             });

    const auto prepared = guarded (failureOf (operation),
                                   [&]
                                   {
                                       currentSampleRate = sampleRate;
                                       engine->prepare (sampleRate, getParameterValue (parameters, ParamID::range));
                                       // A source changed during playback was passed over by
                                       // parameterChanged(), so the flags are brought into line
                                       // here.
                                       applySidechainSourceParameter();
                                       // Set last, so an exception on the way here does not mark
                                       // the processor as prepared.
                                       isPrepared = true;
                                   });

    // Half prepared, the gate rests open rather than in a state that no one chose.
    if (! prepared)
        engine->release();
}

void PluginProcessor::resetDSPStateSafely()
{
    // releaseResources() raises the same counter, so one activation and its release add 2.
    ++activationCounter;
    // Until the next block, parameterChanged() treats the host as stopped.
    lastBlockWasPlaying = false;

    waveformView.use (
        [] (WaveformFeed& waveform)
        {
            waveform.setPlaying (false);
            waveform.markDirty();
        });

    juce::Logger::writeToLog ("PluginProcessor::resetDSPStateSafely - VST3 ACTIVATED - WaveformComponent state reset");
}

void PluginProcessor::releaseResources()
{
    const juce::String operation = "PluginProcessor::releaseResources";

    guarded (failureOf (operation + " parameter reset"),
             [&]
             {
                 juce::Logger::writeToLog (operation + " - Parameters reset for VST3 deactivation");
                 juce::Logger::writeToLog (
                     operation + " - VST3 DEACTIVATED (Counter: " + juce::String (++activationCounter) + ")");
             });

    // These lines stand outside the guard, so they run even if the logging above throws. The solo
    // flag is cleared, but its parameter keeps its value.
    isPrepared = false;
    lastBlockWasPlaying = false;
    sidechainSoloMode = false;
    engine->release();
}

//== Blocks ============================================================================================================
template <typename Sample>
void PluginProcessor::processBlockImpl (juce::AudioBuffer<Sample>& buffer)
{
    // Decaying values sink towards 0 and would become denormals, which many processors handle very
    // slowly.
    const juce::ScopedNoDenormals noDenormals;
    const auto block = splitBuses (*this, buffer);

    if (! block.has_value())
        return;

    // The block is still processed; the report is left to deferred work.
    if (block->size > maxBlockSize)
        deferredWork.reportLongBlock (buffer.getNumSamples(), std::is_same_v<Sample, double>);

    const auto hostIsPlaying = isPlaying (getPlayHead());
    lastBlockWasPlaying = hostIsPlaying && isPrepared;

    // JUCE's rate is 0 until a host has set one, so the last rate accepted by prepareToPlay()
    // stands in.
    const auto sampleRate = getSampleRate() > 0.0 ? getSampleRate() : currentSampleRate.load();
    // Read once, so the whole block works with one set of values and a change made meanwhile waits
    // for the next block.
    const auto settings = settingsReader->read (sampleRate, hostIsPlaying);

    // Locals are destroyed in reverse order: the waveform's lock is given up first, then the
    // fence, then the denormal setting. Keep the fence above the lock.
    const BlockFence::Scope insideBlock (blockFence);
    const auto waveform = waveformView.lockForBlock();
    const BlockDisplays displays { waveform.get(), mainAnalyser.get(), sidechainAnalyser.get(), windowAnalyser.get() };

    // After an exception the buffer may be half processed, so silence goes out instead.
    if (! guarded (silently(), [&] { engine->process (*block, settings, displays); }))
        buffer.clear();
}

template <typename Sample>
void PluginProcessor::processBypassedImpl (juce::AudioBuffer<Sample>& buffer, juce::MidiBuffer& midi)
{
    const auto block = splitBuses (*this, buffer);

    if (! block.has_value())
        return;

    const BlockFence::Scope insideBlock (blockFence);
    // The temporary from lockForBlock() lives until the end of this whole statement, so the
    // waveform stays locked for the engine's call. Taking the pointer out in a statement of its
    // own would let the lock go too early.
    engine->processBypassed (*block, getParameterValue (parameters, ParamID::inputGain),
                             getParameterValue (parameters, ParamID::outputGain), waveformView.lockForBlock().get());
    midi.clear();
}

void PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    processBlockImpl (buffer);
}

void PluginProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    processBlockImpl (buffer);
}

void PluginProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    processBypassedImpl (buffer, midi);
}

void PluginProcessor::processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi)
{
    processBypassedImpl (buffer, midi);
}

//== State =============================================================================================================
void PluginProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // Keeps a save from running in the middle of a restore on another thread.
    const juce::ScopedLock lock (stateLock);
    saveState (*this, destData);
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    {
        const juce::ScopedLock lock (stateLock);

        if (data == nullptr || sizeInBytes <= 0
            || ! restoreState (*this, { static_cast<const char*> (data), (size_t) sizeInBytes }))
            return;

        // Done directly, because parameterChanged() ignores the source while the host plays.
        applySidechainSourceParameter();
    }

    // Comes after the inner scope has released stateLock, so the deferred work does not run under
    // it. On the message thread it is done before the host's call returns; on another thread it is
    // just requested.
    deferredWork.request (DeferredWork::stateRestored);

    if (juce::MessageManager::existsAndIsCurrentThread())
        deferredWork.run();
}

//== Presets ===========================================================================================================
void PluginProcessor::savePreset (const juce::String& name)
{
    guarded (failureOf ("Preset save"), [&] { presetManager.savePreset (name, captureSnapshot (parameters)); });
}

void PluginProcessor::loadPreset (const juce::String& name)
{
    const int previousTimeWindow = waveformTimeWindow;
    applyStoredPreset (*this, name);

    // Compared across the load, so a preset that leaves the time window alone requests nothing
    // here.
    if (waveformTimeWindow != previousTimeWindow)
        deferredWork.request (DeferredWork::timeWindowChanged);
}

//== Between blocks ====================================================================================================
void PluginProcessor::parameterChanged (const juce::String& id, float value)
{
    // Read once, so that a block starting meanwhile cannot change the answer between the branches.
    // Changes of the source and of the fader's opacity are passed over during playback. The time
    // window goes on to deferred work only if its whole number differs from the stored one.
    const bool playing = lastBlockWasPlaying;

    if (id == ParamID::reverse)
        reverseMode = value > 0.5f;
    else if (id == ParamID::bypass)
        deferredWork.request (playing ? DeferredWork::bypassChangedWhilePlaying
                                      : DeferredWork::bypassChangedWhileStopped);
    else if (id == ParamID::timeWindow && waveformTimeWindow.exchange ((int) value) != (int) value)
        deferredWork.request (DeferredWork::timeWindowChanged);
    else if (id == ParamID::faderOpacity && ! playing)
        deferredWork.request (DeferredWork::faderOpacityChanged);
    else if (id == ParamID::sidechainSource && ! playing && ! updatingSidechainSource)
        updateSidechainSourceFlags ((int) value);
}

void PluginProcessor::resetGateState()
{
    // Passes on the range in force at this moment, so a caller that changes parameters must do so
    // first, as HostPrograms::loadProgram() does.
    engine->requestReset (getParameterValue (parameters, ParamID::range));
}

void PluginProcessor::selectSidechainSource (int index)
{
    // The flags come first and take effect even during playback; the parameter then follows
    // without setting them a second time.
    updateSidechainSourceFlags (index);
    setSidechainSource (index);
}

void PluginProcessor::applySidechainSourceParameter()
{
    updateSidechainSourceFlags ((int) getParameterValue (parameters, ParamID::sidechainSource));
}

void PluginProcessor::updateSidechainSourceFlags (int index)
{
    // At most one flag is on: for ext they become false, true, false. An index that matches none
    // turns all three off but is still stored.
    selfKeySolo = index == SidechainSource::self;
    extKeySolo = index == SidechainSource::ext;
    busKeySolo = index == SidechainSource::bus;
    sidechainSourceIndex = index;
    deferredWork.request (DeferredWork::keySourceChanged);
}

void PluginProcessor::setSidechainSource (int index)
{
    // Tells parameterChanged() that the change comes from here. The earlier value is put back, not
    // plain false, so a nested call does not end the outer one's protection, and the guard does so
    // after an exception too.
    const auto wasUpdating = updatingSidechainSource.exchange (true);
    const juce::ScopeGuard restore { [&] { updatingSidechainSource = wasUpdating; } };
    setParameterIfChanged (parameters, ParamID::sidechainSource, (float) index);
}

void PluginProcessor::setSidechainHPFFreq (float hz)
{
    // NaN and infinity are ignored and the last frequency stays. Finite values are stored as
    // given, without limiting them to the parameter's range.
    if (std::isfinite (hz))
        sidechainHPFHz = hz;
}

void PluginProcessor::setSidechainLPFFreq (float hz)
{
    if (std::isfinite (hz))
        sidechainLPFHz = hz;
}

void PluginProcessor::setAmbienceMode (int mode)
{
    // Choosing a mode puts the wet level back to its default, so a caller that wants another level
    // must set it after this call.
    ambienceWetLevel = defaultAmbienceWetLevel;
    ambienceMode = mode;
}

void PluginProcessor::detachAnalyser (const AnalyserFeed& analyser)
{
    // Clears a link only while it still points to this analyser, so one that goes away late does
    // not cut off its successor.
    for (auto* link : { &mainAnalyser, &sidechainAnalyser, &windowAnalyser })
        if (link->get() == &analyser)
            link->set (nullptr);
}

} // namespace fendracor
