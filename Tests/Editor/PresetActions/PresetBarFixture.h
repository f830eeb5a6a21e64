#pragma once

#include "Editor/PresetActions/ParametersInForce.h"
#include "Editor/PresetActions/PresetBarController.h"
#include "Harness/PresetHome.h"
#include "Processor/PluginProcessor.h"

#include <deque>

// A preset bar on a real processor and a library of the test's own, with dialogs that a test answers.

namespace fendracor
{

/** Records what the user would see, and gives the answers that a test has queued. An unanswered question waits in
    `pending` until the test answers it, as a user who has not clicked yet.
*/
struct ScriptedDialogs : PresetDialogs
{
    struct Notice
    {
        Look look;
        juce::String title, message;
    };

    void showNotice (Look look, const juce::String& title, const juce::String& message) override
    {
        notices->push_back ({ look, title, message });
    }

    void askToConfirm (Look look, const juce::String& title, const juce::String& message, const juce::String&,
                       const juce::String&, std::function<void (bool)> onAnswer) override
    {
        notices->push_back ({ look, title, message });

        if (confirmations->empty())
            pending->push_back ([onAnswer] (bool yes) { onAnswer (yes); });
        else
        {
            const auto answer = confirmations->front();
            confirmations->pop_front();
            onAnswer (answer);
        }
    }

    void askForName (const juce::String& title, const juce::String&, const juce::String& proposedName,
                     std::function<void (std::optional<juce::String>)> onAnswer) override
    {
        notices->push_back ({ Look::question, title, proposedName });

        if (names->empty())
            pending->push_back ([onAnswer] (bool yes)
                                { onAnswer (yes ? std::optional<juce::String> ("Later") : std::nullopt); });
        else
        {
            const auto answer = names->front();
            names->pop_front();
            onAnswer (answer);
        }
    }

    // Shared, so that they outlive the bar that owns the dialogs.
    std::shared_ptr<std::vector<Notice>> notices = std::make_shared<std::vector<Notice>>();
    std::shared_ptr<std::deque<bool>> confirmations = std::make_shared<std::deque<bool>>();
    std::shared_ptr<std::deque<std::optional<juce::String>>> names =
        std::make_shared<std::deque<std::optional<juce::String>>>();
    std::shared_ptr<std::vector<std::function<void (bool)>>> pending =
        std::make_shared<std::vector<std::function<void (bool)>>>();
};

struct PresetBarTest : testing::Test, PresetHome
{
    PresetBarTest() { makeBar ({}); }

    /** Its dialogs are copies of `dialogs`, and share what they record and answer. */
    void makeBar (PresetBarHooks hooks)
    {
        bar.reset();
        bar = std::make_unique<PresetBarController> (processor, std::make_unique<ScriptedDialogs> (dialogs),
                                                     std::move (hooks));
    }

    void set (const Values& values)
    {
        for (const auto& [id, value] : values)
            setParameterValueWithGesture (processor.parameters, id, value);
    }

    /** A change as the user makes it: the control tells the history first. */
    void edit (const Values& values)
    {
        bar->undo.noteEdit();
        set (values);
    }

    void expectValues (const Values& values) { expectParametersInForce (processor, values); }

    /** Every parameter's value in force. */
    Values allValues() const
    {
        Values values;

        for (const auto* parameter : processor.getParameters())
            if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (parameter))
                values[ranged->getParameterID()] = ranged->convertFrom0to1 (ranged->getValue());

        return values;
    }

    std::vector<juce::String> titles() const
    {
        std::vector<juce::String> result;

        for (const auto& notice : *dialogs.notices)
            result.push_back (notice.title);

        return result;
    }

    juce::String lastTitle() const { return dialogs.notices->empty() ? juce::String() : dialogs.notices->back().title; }

    juce::String fileText (const juce::File& file) const { return file.loadFileAsString(); }

    LogCapture log;
    PresetManager library { folders };
    PluginProcessor processor { library };

    ScriptedDialogs dialogs;
    std::unique_ptr<PresetBarController> bar;
};

} // namespace fendracor
