/*
 * Loads a named preset from the library and applies it to the processor step by step. The name is
 * checked first, then the library fills a tree, and only a successful load reaches applyPreset.
 * That sets the parameters, the view settings and the key source before it puts the gate at rest
 * and notifies the host. Nothing is rolled back: if a step throws, the earlier ones stay in force.
 */
#include "Processor/PresetApplication.h"

#include "Presets/PresetManager.h"
#include "Processor/PluginProcessor.h"
#include "Support/SafeRead.h"

namespace fendracor
{
namespace
{

constexpr auto logPrefix = "PluginProcessor::loadPreset() - ";
constexpr int maxNameLength = 100;
constexpr int defaultTimeWindowMs = 1000;

constexpr KeyDefault keyFilterDefaults[] { { ParamID::sidechainHPFFreq, 20.0f },
                                           { ParamID::sidechainLPFFreq, 20000.0f } };

void writeToLog (const juce::String& text)
{
    juce::Logger::writeToLog (logPrefix + text);
}

FailureTexts failure (const juce::String& text)
{
    return { logPrefix + text + " - ", logPrefix + text + " - unknown exception" };
}

/** Limited, since a file can hold a number that no int, and no display buffer, has room for. */
int readInteger (const juce::var& value, int fallback)
{
    // Clamping comes before the cast, which drops the fraction: 250000 becomes 100000, -5 becomes
    // 0 and 2.9 becomes 2.
    constexpr auto largest = 1.0e5f;
    return (int) std::clamp (getFloatFromVar (value, (float) fallback), 0.0f, largest);
}

void applyViewSettings (PluginProcessor& processor, const juce::ValueTree& preset)
{
    // A key that the preset lacks sets the fallback instead of keeping the current setting. The
    // fallbacks differ from the initial values in ViewSettings: without waveformTimeWindow the
    // window becomes 1000 ms, not 500.
    const auto readSwitch = [&] (const char* key, bool fallback) { return readFlag (preset[key], fallback); };

    processor.faderIsAdvanced = readSwitch ("faderIsAdvanced", false);
    processor.envButtonState = readSwitch ("envButtonState", true);
    processor.faderButtonState = readSwitch ("faderButtonState", false);
    processor.sidechainSoloMode = readSwitch ("sidechainSoloMode", false);
    processor.waveformTimeWindow = readInteger (preset["waveformTimeWindow"], defaultTimeWindowMs);
}

/** A preset that names no source leaves the one in use: with none at all the gate would never open. */
void applyKeySource (PluginProcessor& processor, const juce::ValueTree& preset)
{
    // The first flag that is set wins, so a preset with both selfKeySolo and extKeySolo selects
    // self.
    if (readFlag (preset["selfKeySolo"], false))
        processor.selectSidechainSource (SidechainSource::self);
    else if (readFlag (preset["extKeySolo"], false))
        processor.selectSidechainSource (SidechainSource::ext);
    else if (readFlag (preset["busKeySolo"], false))
        processor.selectSidechainSource (SidechainSource::bus);
}

void applyPreset (PluginProcessor& processor, const juce::String& name, const juce::ValueTree& preset)
{
    applyCoreKeys (processor.parameters, preset, userPresetDefaults);
    applyNumbers (processor.parameters, preset, keyFilterDefaults);
    // A preset that does not mention bypass switches it off.
    setParameterIfChanged (processor.parameters, ParamID::bypass,
                           readFlag (preset[ParamID::bypass], false) ? 1.0f : 0.0f);
    processor.currentDetectionMode = readInteger (preset[ParamID::detect], 0);
    applyViewSettings (processor, preset);
    applyKeySource (processor, preset);

    writeToLog (juce::String (u8"Reverse 모드 프리셋에서 로드: ") + (isReversed (preset) ? "ON" : "OFF")
                + juce::String (u8" (프리셋 값: ") + preset.getProperty (ParamID::reverse, false).toString() + ")");

    // Must follow all the changes above, or the gate would be put at rest while old settings were
    // still in force.
    processor.resetGateState();
    writeToLog ("Successfully loaded preset: " + name);
    processor.updateHostDisplay();
}

} // namespace

void applyStoredPreset (PluginProcessor& processor, const juce::String& name)
{
    // The inner guard gives an exception during application its own log text, distinct from one
    // thrown while the preset is being loaded.
    guarded (failure ("Complete preset load failed: " + name),
             [&]
             {
                 juce::ValueTree preset;

                 if (name.isEmpty() || name.length() > maxNameLength)
                     writeToLog ("Invalid preset name: " + name);
                 else if (! processor.presetManager.loadPreset (name, preset))
                     writeToLog ("Failed to load preset: " + name);
                 else
                     guarded (failure ("Parameter application failed for preset: " + name),
                              [&] { applyPreset (processor, name, preset); });
             });
}

} // namespace fendracor
