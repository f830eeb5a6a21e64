#pragma once

#include <juce_core/juce_core.h>

namespace fendracor::host
{

/** What the command line asks for. */
struct Options
{
    /** Throws Error. Paths are taken from the working directory. */
    static Options parse (const juce::StringArray& arguments);
    static const char* const usage;

    std::optional<juce::File> input, sidechain, output;
    std::optional<juce::String> program;
    std::vector<std::pair<juce::String, juce::String>> parameterValues;
    int instances = 1;
    float scale = 1.0f; ///< The content scale that the windows are shown at
    bool stopped = false, verbose = false, help = false;
};

} // namespace fendracor::host
