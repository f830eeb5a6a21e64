/*
 * Keeps a copy of the parameter tree and writes its values back on request. A copy replaces the
 * previous one, and a paste leaves it in place, so it can be pasted repeatedly. Both run through
 * guardedWithNotice(), which is given the texts for a failure, and the paste also groups its
 * changes into one undo step.
 */
#include "Editor/PresetActions/ParameterClipboard.h"

#include "Processor/PluginProcessor.h"
#include "Support/ParameterAccess.h"

namespace fendracor
{

using Look = PresetDialogs::Look;

namespace
{

// What the boxes call the key held for copy and paste.
#if JUCE_MAC
constexpr auto commandKey = "Cmd";
#else
constexpr auto commandKey = "Ctrl";
#endif

} // namespace

// Keeps references only, so the processor, the history and the dialogs must outlive this object.
ParameterClipboard::ParameterClipboard (PluginProcessor& processorToCopy, UndoHistory& history,
                                        PresetDialogs& dialogsToUse)
    : processor (processorToCopy), undo (history), dialogs (dialogsToUse)
{
}

void ParameterClipboard::copyParameters()
{
    const FailureNotice failure { Look::warning, "Copy Failed", "An error occurred while copying parameters: ",
                                  "An unknown error occurred while copying parameters." };

    guardedWithNotice (dialogs, failureOf ("Copy parameters"), failure,
                       [this]
                       {
                           // copyState() returns an independent tree, so knobs moved later do not
                           // alter what will be pasted.
                           copiedState = processor.parameters.copyState();
                           juce::Logger::writeToLog ("Parameters copied to clipboard");
                           dialogs.showNotice (Look::information, "Parameters Copied",
                                               "Current parameters have been copied.\nUse " + juce::String (commandKey)
                                                   + "+V to paste.");
                       });
}

void ParameterClipboard::pasteParameters()
{
    // The tree is invalid until the first copy has succeeded.
    if (! copiedState.isValid())
    {
        juce::Logger::writeToLog ("No parameters to paste");
        dialogs.showNotice (Look::information, "No Parameters",
                            "No parameters have been copied. Use " + juce::String (commandKey)
                                + "+C to copy current parameters.");
        return;
    }

    const FailureNotice failure { Look::warning, "Paste Failed", "An error occurred while pasting parameters: ",
                                  "An unknown error occurred while pasting parameters." };

    // Parameters set before a failure keep their new values; the step still ends, so undo can take them back.
    const auto pasted =
        guardedWithNotice (dialogs, failureOf ("Paste"), failure,
                           [this]
                           {
                               // Opened before the first parameter changes and closed when the
                               // lambda is left, so afterPaste still runs inside the step.
                               const UndoHistory::ScopedStep step (undo);

                               // Only children with a value are parameters to set; other children,
                               // and properties on the tree itself, are passed over.
                               for (const auto& child : copiedState)
                                   if (child.hasProperty ("value"))
                                       setParameterIfChanged (processor.parameters, child["id"].toString(),
                                                              getFloatFromVar (child["value"], 0.0f));

                               // Waits until all values are in, so the gate does not start afresh
                               // on a half-pasted set.
                               processor.resetGateState();
                               processor.updateHostDisplay();

                               if (afterPaste)
                                   afterPaste();
                           });

    if (pasted)
        juce::Logger::writeToLog ("Parameters pasted successfully");
}

} // namespace fendracor
