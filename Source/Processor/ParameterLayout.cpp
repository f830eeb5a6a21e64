/*
 * Builds the parameter list that the processor's value tree is made from. Small helpers give the
 * entries the same version hint and fix the step, so the list itself holds just IDs, names, limits
 * and defaults. Saved projects and automation depend on the IDs and the ranges, so changing these
 * alters what existing projects mean.
 */
#include "Processor/PluginProcessor.h"

#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

constexpr int parameterVersion = 1;
// A step of 0 tells the range not to snap.
constexpr float continuous = 0.0f;

// Values snap to steps counted from min, and the host sees them on a linear scale from 0 to 1: a
// release of 50 between 1 and 1500 is 49 / 1499, about 0.0327.
auto number (const char* id, const char* name, float min, float max, float defaultValue, float step = 0.01f)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID (id, parameterVersion), name,
                                                        juce::NormalisableRange (min, max, step), defaultValue);
}

// Listeners receive this as a float too, which is why the processor casts it back to int.
auto integer (const char* id, const char* name, int min, int max, int defaultValue)
{
    return std::make_unique<juce::AudioParameterInt> (juce::ParameterID (id, parameterVersion), name, min, max,
                                                      defaultValue);
}

auto toggle (const char* id, const char* name, bool defaultValue)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID (id, parameterVersion), name, defaultValue);
}

// The first choice is the default. The value is the index in the list, so reordering the choices
// changes what a stored index selects.
auto choice (const char* id, const char* name, const juce::StringArray& choices)
{
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID (id, parameterVersion), name, choices, 0);
}

} // namespace

// Hosts show the parameters in this order. Those from sidechainCutoff on drive nothing, but projects hold them.
juce::AudioProcessorValueTreeState::ParameterLayout PluginProcessor::createParameterLayout()
{
    // The order of the sidechain sources must match the indices in SidechainSource, with which the
    // processor compares the value. Two pairs of parameters share the names "Sidechain HPF" and
    // "Sidechain LPF"; the IDs tell them apart. The pair ending in Freq has no step, the other
    // snaps to 0.01.
    return { number (ParamID::knee, "Knee", -20, 0, 0),
             number (ParamID::threshold, "Thresh", -60, 0, -12),
             number (ParamID::range, "Range", -75, 0, 0),
             number (ParamID::attack, "Attack", 0.1f, 50, 1),
             number (ParamID::accent, "Accent", 0, 12, 0),
             number (ParamID::hysteresis, "Hyst", -20, 0, 0),
             number (ParamID::hold, "Hold", 0, 500, 50),
             number (ParamID::release, "Release", 1, 1500, 50),
             number (ParamID::curve, "S-Curve", -12, 12, 0),
             number (ParamID::actGain, "A-GAIN", -20, 20, 0),
             number (ParamID::saturation, "SATURATION", 0, 10, 0),
             number (ParamID::detect, "Detect", 1, 5, 1),
             toggle (ParamID::reverse, "Reverse", false),
             number (ParamID::inputGain, "Input", -24, 24, 0),
             number (ParamID::outputGain, "Output", -24, 24, 0),
             choice (ParamID::sidechainSource, "Sidechain Source", { "Self", "EXT", "Bus" }),
             toggle (ParamID::bypass, "Bypass", false),
             integer (ParamID::timeWindow, "TimeWindow", 100, 1200, 1000),
             number (ParamID::sidechainHPFFreq, "Sidechain HPF", 20, 20000, 20, continuous),
             number (ParamID::sidechainLPFFreq, "Sidechain LPF", 20, 20000, 20000, continuous),
             integer (ParamID::theme, "Theme", 0, 6, 0),
             integer (ParamID::vertexDensity, "Vertex Density", 0, 3, 1),
             integer (ParamID::faderOpacity, "Fader Opacity", 0, 4, 2),
             integer (ParamID::bufferSize, "Buffer Size", 256, 2048, 256),
             toggle (ParamID::sidechainSolo, "Sidechain Solo", false),
             toggle (ParamID::mainOutput, "Main Output", true),
             toggle (ParamID::advancedOnly, "Advanced Only", false),
             toggle (ParamID::miniMode, "Mini Mode", false),
             number (ParamID::sidechainCutoff, "Sidechain Cutoff", 20, 20000, 1000),
             number (ParamID::sidechainLevel, "Sidechain Level", -60, 12, 0),
             number (ParamID::sidechainGain, "Sidechain Gain", -24, 24, 0),
             number (ParamID::sidechainHpf, "Sidechain HPF", 20, 20000, 20),
             number (ParamID::sidechainLpf, "Sidechain LPF", 20, 20000, 20000),
             number (ParamID::duration, "Duration", 1, 200, 50),
             number (ParamID::balance, "Balance", -100, 100, 0) };
}

} // namespace fendracor
