/*
 * Turns the live parameters into a tree of core values and writes such a tree back. Both ways of
 * making a tree share one builder, which fixes the key order and the defaults and asks a caller's
 * function for each value. Applying runs the other way, numbers first and then the reverse switch,
 * through the writer that the caller hands in.
 */
#include "Presets/Snapshots.h"

namespace fendracor
{
namespace
{

/** The core keys in the order that files hold them, each with readValue (key, default). */
template <typename ReadValue>
juce::ValueTree makeCoreTree (const juce::Identifier& type, ReadValue readValue)
{
    juce::ValueTree tree (type);

    for (const auto& [key, fallback] : userPresetDefaults)
    {
        tree.setProperty (key, readValue (key, juce::var ((double) fallback)), nullptr);

        // Reverse has a boolean default, so it cannot sit in the table of floats. It is slipped in
        // after detect, ahead of the two gains. The string_view makes this a comparison of text,
        // not of pointers.
        if (std::string_view (key) == ParamID::detect)
            tree.setProperty (ParamID::reverse, readValue (ParamID::reverse, juce::var (false)), nullptr);
    }

    return tree;
}

} // namespace

juce::ValueTree captureSnapshot (const juce::AudioProcessorValueTreeState& state)
{
    return makeCoreTree (snapshotType,
                         [&] (const char* key, const juce::var& fallback)
                         {
                             // Reverse alone arrives with a boolean fallback, so the fallback's
                             // type picks the getter.
                             return fallback.isBool() ? juce::var (isParameterOn (state, key))
                                                      : juce::var ((double) getParameterValue (state, key, fallback));
                         });
}

juce::ValueTree copyCoreKeys (const juce::Identifier& type, const juce::ValueTree& source)
{
    return makeCoreTree (type, [&] (const char* key, const juce::var& fallback)
                         { return source.getProperty (key, fallback); });
}

void applyNumbers (juce::AudioProcessorValueTreeState& state, const juce::ValueTree& tree,
                   std::span<const KeyDefault> keys, ParameterWriter write)
{
    for (const auto& [key, fallback] : keys)
        write (state, key, getFloatFromVar (tree[key], fallback));
}

bool isReversed (const juce::ValueTree& tree)
{
    const auto& value = tree[ParamID::reverse];

    if (value.isString())
        return value.toString() == "1" || value.toString().equalsIgnoreCase ("true");

    // A missing value is void and reads as false. A double does not count either: the integer 1
    // gives true, 1.0 gives false.
    return (value.isBool() || value.isInt() || value.isInt64()) && static_cast<bool> (value);
}

void applyCoreKeys (juce::AudioProcessorValueTreeState& state, const juce::ValueTree& tree,
                    std::span<const KeyDefault> numbers, ParameterWriter write)
{
    applyNumbers (state, tree, numbers, write);
    write (state, ParamID::reverse, isReversed (tree) ? 1.0f : 0.0f);
}

} // namespace fendracor
