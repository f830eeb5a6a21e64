/*
 * Gives the text of each parameter ID one named constant, to be passed wherever a String or
 * StringRef ID is taken, as by the functions of ParameterAccess.h. A misspelt constant fails to
 * compile, whereas a misspelt text would be an unknown ID, which setParameterValueWithGesture
 * passes over without a word. Each constant is a plain const char pointer, so == between two of
 * them compares addresses; wrap one in a juce::String to compare the text.
 */
#pragma once

// The IDs under which hosts, saved projects and preset files know the parameters. They never change.

namespace fendracor::ParamID
{

inline constexpr auto knee = "knee";
inline constexpr auto threshold = "threshold";
inline constexpr auto range = "range";
inline constexpr auto attack = "attack";
inline constexpr auto accent = "accent";
inline constexpr auto hysteresis = "hysteresis";
inline constexpr auto hold = "hold";
inline constexpr auto release = "release";
inline constexpr auto curve = "curve";
inline constexpr auto actGain = "actGain";
inline constexpr auto saturation = "saturation";
inline constexpr auto detect = "detect";
inline constexpr auto reverse = "reverse";
inline constexpr auto inputGain = "inputGain";
inline constexpr auto outputGain = "outputGain";
inline constexpr auto sidechainSource = "sidechainSource";
inline constexpr auto bypass = "bypass";
inline constexpr auto timeWindow = "timeWindow";
inline constexpr auto sidechainHPFFreq = "sidechainHPFFreq";
inline constexpr auto sidechainLPFFreq = "sidechainLPFFreq";
inline constexpr auto theme = "theme";
inline constexpr auto vertexDensity = "vertexDensity";
inline constexpr auto faderOpacity = "faderOpacity";
inline constexpr auto bufferSize = "bufferSize";
inline constexpr auto sidechainSolo = "sidechainSolo";
inline constexpr auto mainOutput = "mainOutput";
inline constexpr auto advancedOnly = "advancedOnly";
inline constexpr auto miniMode = "miniMode";
inline constexpr auto sidechainCutoff = "sidechainCutoff";
inline constexpr auto sidechainLevel = "sidechainLevel";
inline constexpr auto sidechainGain = "sidechainGain";
// A different text from sidechainHPFFreq, and so a different ID; the same goes for sidechainLpf
// and sidechainLPFFreq.
inline constexpr auto sidechainHpf = "sidechainHpf";
inline constexpr auto sidechainLpf = "sidechainLpf";
inline constexpr auto duration = "duration";
inline constexpr auto balance = "balance";

} // namespace fendracor::ParamID
