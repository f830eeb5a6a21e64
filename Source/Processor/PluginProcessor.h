#pragma once

#include "Processor/ComparisonSlot.h"
#include "Processor/DeferredWork.h"
#include "Processor/DisplayLinks.h"
#include "Processor/HostPrograms.h"
#include "Processor/ProcessorFields.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{

class GateEngine;
class PresetManager;
class SettingsReader;

/** One instance of the plug-in, as the host and the window see it. It owns the parameters and the engine and
    does no signal processing itself. The fields that it shares with the window are in ProcessorFields.h.

    Unless a comment says otherwise, an operation may be called from any thread but the audio thread.
*/
class PluginProcessor : public juce::AudioProcessor,
                        public EngineControls,
                        public EngineReadings,
                        public ViewSettings,
                        private juce::AudioProcessorValueTreeState::Listener
{
public:
    PluginProcessor(); ///< With the preset library that the whole process shares
    explicit PluginProcessor (PresetManager& presetLibrary);
    ~PluginProcessor() override;

    using EngineControls::currentSampleRate; // Not JUCE's private member of that name.

    static constexpr auto stateType = "Parameters";
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    /** Write to these through Support/ParameterAccess.h or an attachment, never into their raw values. */
    juce::AudioProcessorValueTreeState parameters { *this, nullptr, stateType, createParameterLayout() };

    //== The host ======================================================================================================
    const juce::String getName() const override { return JucePlugin_Name; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override;
    bool supportsDoublePrecisionProcessing() const override { return true; }
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;
    juce::AudioProcessorParameter* getBypassParameter() const override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;

    // Audio thread.
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    void processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    int getNumPrograms() override { return programs.getNumPrograms(); }
    int getCurrentProgram() override { return programs.getCurrentProgram(); }
    void setCurrentProgram (int index) override { programs.setCurrentProgram (index); }
    const juce::String getProgramName (int index) override { return programs.getProgramName (index); }
    void changeProgramName (int, const juce::String&) override {}

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override; ///< Defined in Editor/PluginEntry.cpp

    //== The engine ====================================================================================================
    /** Puts the gate at rest after a change of settings, so that it does not finish a movement of the old ones. */
    void resetGateState();

    /** Chooses the key, a SidechainSource, at once: the flags, the index and the parameter. */
    void selectSidechainSource (int index);
    void resetSidechainToSelf() { selectSidechainSource (SidechainSource::self); }

    /** The two halves of selectSidechainSource: the flags with the index (any thread), and the parameter. */
    void updateSidechainSourceFlags (int index);
    void setSidechainSource (int index);

    /** The next block designs the key filters for these. From half its sample rate up, a frequency is kept as
        given but designed just below it.
    */
    void setSidechainHPFFreq (float hz);
    void setSidechainLPFFreq (float hz);

    /** Also puts ambienceWetLevel back to its default. */
    void setAmbienceMode (int mode);

    //== Presets and slots (message thread) ============================================================================
    PresetManager& presetManager;

    /** To and from the library's preset list. Failures are logged. */
    void savePreset (const juce::String& name);
    void loadPreset (const juce::String& name);

    void saveSlotA() { slotA.save(); }
    void saveSlotB() { slotB.save(); }
    void loadSlotA() { slotA.load(); }
    void loadSlotB() { slotB.load(); }

    //== The window (message thread) ===================================================================================
    /** Null detaches the waveform, which its owner must do before letting go of it. */
    void setWaveformComponent (const std::shared_ptr<WaveformFeed>& waveform) { waveformView.set (waveform); }

    /** Clears every link to this analyser. On return it may be destroyed. */
    void detachAnalyser (const AnalyserFeed& analyser);

    /** The open editor, or null. */
    EditorLink* getEditorLink() const { return dynamic_cast<EditorLink*> (getActiveEditor()); }

    /** The preset last loaded or saved through a window, or chosen from the host's list; empty until then. It
        outlives the window, so that the next one names it too.
    */
    juce::String presetInForceName;

    BlockFence blockFence;
    WaveformLink waveformView { blockFence };
    AnalyserLink mainAnalyser { blockFence }, sidechainAnalyser { blockFence }, windowAnalyser { blockFence };

    std::function<void (bool)> advancedOnlyCallback;
    std::function<void (int)> themeCallback, densityCallback; ///< Both are called after a state was restored.

private:
    /** Any thread, the audio thread included. */
    void parameterChanged (const juce::String& id, float value) override;

    template <typename Sample>
    void processBlockImpl (juce::AudioBuffer<Sample>& buffer);

    template <typename Sample>
    void processBypassedImpl (juce::AudioBuffer<Sample>& buffer, juce::MidiBuffer& midi);

    void resetDSPStateSafely();
    void applySidechainSourceParameter();

    const std::unique_ptr<SettingsReader> settingsReader;
    const std::unique_ptr<GateEngine> engine;

    juce::CriticalSection stateLock;
    std::atomic<bool> isPrepared { false }, lastBlockWasPlaying { false }, updatingSidechainSource { false };
    std::atomic<int> activationCounter { 0 };

    DeferredWork deferredWork { *this };
    HostPrograms programs { *this };
    ComparisonSlot slotA { *this, ComparisonSlot::Letter::a }, slotB { *this, ComparisonSlot::Letter::b };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};

} // namespace fendracor
