#include "Editor/PresetActions/ParameterClipboard.h"

#include "Processor/PluginProcessor.h"
#include "Support/ParameterAccess.h"

namespace fendracor
{

using Look = PresetDialogs::Look;

ParameterClipboard::ParameterClipboard (PluginProcessor& processorToCopy, UndoHistory& history,
                                        PresetDialogs& dialogsToUse)
    : processor (processorToCopy), undo (history), dialogs (dialogsToUse)
{
}

void ParameterClipboard::copyParameters()
{
    try
    {
        copiedState = processor.parameters.copyState();
        juce::Logger::writeToLog ("Parameters copied to clipboard");
        dialogs.showNotice (Look::information, "Parameters Copied",
                            "Current parameters have been copied.\nUse Cmd+V to paste.");
    }
    catch (const std::exception& reason)
    {
        juce::Logger::writeToLog ("Copy parameters exception: " + juce::String (reason.what()));
        dialogs.showNotice (Look::warning, "Copy Failed",
                            "An error occurred while copying parameters: " + juce::String (reason.what()));
    }
}

void ParameterClipboard::pasteParameters()
{
    if (! copiedState.isValid())
    {
        juce::Logger::writeToLog ("No parameters to paste");
        dialogs.showNotice (Look::information, "No Parameters",
                            "No parameters have been copied. Use Cmd+C to copy current parameters.");
        return;
    }

    try
    {
        {
            const UndoHistory::ScopedStep step (undo);

            for (const auto& child : copiedState)
                if (child.hasProperty ("value"))
                    setParameterIfChanged (processor.parameters, child["id"].toString(),
                                           getFloatFromVar (child["value"], 0.0f));

            processor.resetGateState();
            processor.updateHostDisplay();

            if (afterPaste)
                afterPaste();
        }

        juce::Logger::writeToLog ("Parameters pasted successfully");
    }
    catch (const std::exception& reason)
    {
        juce::Logger::writeToLog ("Paste exception: " + juce::String (reason.what()));
        dialogs.showNotice (Look::warning, "Paste Failed",
                            "An error occurred while pasting parameters: " + juce::String (reason.what()));
    }
}

} // namespace fendracor
