#pragma once

#include <juce_core/juce_core.h>

namespace fendracor
{

/** The three places from which every preset store finds its files. Any thread but the audio thread. */
struct PresetFolders
{
    static PresetFolders ofThisUser()
    {
        return { juce::File::getSpecialLocation (juce::File::userDocumentsDirectory),
                 juce::File::getSpecialLocation (juce::File::userHomeDirectory),
                 juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory() };
    }

    juce::File documents;
    juce::File profile;
    juce::File plugIn; ///< The folder of the plug-in's own library file, inside its bundle
};

} // namespace fendracor
