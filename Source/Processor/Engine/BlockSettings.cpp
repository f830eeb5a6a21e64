/*
 * Gathers parameters and engine controls into one plain settings value for a block. The
 * constructor finds the parameters by ID, and read then fills the key, gate and output groups in
 * turn, converting decibels to levels and steps to modes on the way. The groups write separate
 * fields and do not depend on each other, but within the gate group later fields are built from
 * earlier ones.
 */
#include "Processor/Engine/BlockSettings.h"

#include "Support/ParameterIDs.h"

namespace fendracor
{

// Each lookup result is dereferenced at once, and an unknown ID yields a null pointer. So these
// parameters must already be registered in the state when the reader is built.
SettingsReader::SettingsReader (const juce::AudioProcessorValueTreeState& parameters,
                                const EngineControls& controlsToRead)
    : controls (controlsToRead),
      detect (*parameters.getRawParameterValue (ParamID::detect)),
      threshold (*parameters.getRawParameterValue (ParamID::threshold)),
      knee (*parameters.getRawParameterValue (ParamID::knee)),
      hysteresis (*parameters.getRawParameterValue (ParamID::hysteresis)),
      range (*parameters.getRawParameterValue (ParamID::range)),
      attack (*parameters.getRawParameterValue (ParamID::attack)),
      hold (*parameters.getRawParameterValue (ParamID::hold)),
      release (*parameters.getRawParameterValue (ParamID::release)),
      curve (*parameters.getRawParameterValue (ParamID::curve)),
      bypass (*parameters.getRawParameterValue (ParamID::bypass)),
      mainOutput (*parameters.getRawParameterValue (ParamID::mainOutput)),
      inputGain (*parameters.getRawParameterValue (ParamID::inputGain)),
      outputGain (*parameters.getRawParameterValue (ParamID::outputGain)),
      actGain (*parameters.getRawParameterValue (ParamID::actGain)),
      accent (*parameters.getRawParameterValue (ParamID::accent)),
      saturation (*parameters.getRawParameterValue (ParamID::saturation))
{
}

// The flags are ranked, not combined: bypass beats both others, and high-pass wins if both "only"
// flags are set. With none set the key gets the band-pass.
KeyFilterType keyFilterInForce (const EngineControls& controls)
{
    if (controls.sidechainFilterBypass)
        return KeyFilterType::none;

    if (controls.sidechainHPFOnly)
        return KeyFilterType::highPass;

    return controls.sidechainLPFOnly ? KeyFilterType::lowPass : KeyFilterType::bandPass;
}

BlockSettings SettingsReader::read (double sampleRate, bool hostIsPlaying)
{
    BlockSettings settings { .sampleRate = (float) sampleRate, .hostIsPlaying = hostIsPlaying };
    readKey (settings);
    readGate (settings);
    readOutput (settings);
    return settings;
}

void SettingsReader::readKey (BlockSettings& settings)
{
    settings.externalKey = ! controls.selfKeySolo;
    settings.keyFilter = keyFilterInForce (controls);
    settings.keyHighPassHz = controls.sidechainHPFHz;
    settings.keyLowPassHz = controls.sidechainLPFHz;
    settings.keyGain = toKeyGain (controls.sidechainGainDb);
    // The cast drops any fraction, so a stored 1.9 selects step 1.
    settings.detectionMode = DetectionMode::forStep ((int) detect);
}

void SettingsReader::readGate (BlockSettings& settings)
{
    settings.thresholdDb = threshold;
    settings.hysteresisDb = hysteresis;
    settings.rangeDb = range;
    // Built on the threshold just stored, not on a second read, so the two agree even if the
    // parameter moves meanwhile. A threshold of -20, a knee of 6 and a hysteresis of -4 open at
    // -14 dB and close at -18 dB. A positive hysteresis would put the closing point above the
    // opening one.
    settings.openDb = settings.thresholdDb + knee;
    settings.closeDb = settings.openDb + settings.hysteresisDb;
    settings.openLevel = toOpenLevel (settings.openDb);
    settings.closeLevel = toCloseLevel (settings.closeDb);
    settings.attackMs = attack;
    settings.holdMs = hold;
    settings.releaseMs = release;
    settings.curve = curve;
    // Taken from the engine controls, not from a parameter, so a change of the reverse switch must
    // reach that control to take effect here.
    settings.reverse = controls.reverseMode;
}

void SettingsReader::readOutput (BlockSettings& settings)
{
    // Copied to locals because each is used more than once below, and the test and the result must
    // see the same value.
    const float accentDb = accent;
    const int saturationMode = controls.saturationMode;

    settings.bypassed = bypass > 0.5f;
    settings.mainOutput = mainOutput > 0.5f;
    settings.inputGain = toInputGain (inputGain);
    settings.outputGain = toOutputGain (outputGain);
    settings.aGain = toAGain (actGain);
    // An accent of 0.001 dB or less, negative ones included, becomes a gain of exactly 1 and skips
    // the conversion.
    settings.accentGain = accentDb > 0.001f ? toAccentGain (accentDb) : 1.0f;
    // Just these two modes switch the stage on. The amount is copied below in any mode, so
    // saturates has to be checked before it is used.
    settings.saturates = saturationMode == SaturationMode::saturation || saturationMode == SaturationMode::overdrive;
    settings.saturation = saturation;
    settings.ambienceMode = controls.ambienceMode;
    settings.ambienceWetLevel = controls.ambienceWetLevel;
}

} // namespace fendracor
