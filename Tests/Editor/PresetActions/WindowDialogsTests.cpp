#include "Editor/PresetActions/PresetBarController.h"
#include "Harness/PresetHome.h"
#include "Processor/PluginProcessor.h"

namespace fendracor
{
namespace
{

/** A plain window on the screen, as a dialog's owner. */
struct OnScreen : juce::Component
{
    OnScreen()
    {
        setSize (600, 400);
        addToDesktop (0);
        setVisible (true);
    }
};

int openModalWindows()
{
    return juce::ModalComponentManager::getInstance()->getNumModalComponents();
}

TEST (WindowPresetDialogs, WhatIsTypedIntoSaveAsReplacesTheProposedName)
{
    OnScreen window;

    std::optional<juce::String> answer;
    WindowPresetDialogs dialogs (window, nullptr, nullptr);
    dialogs.askForName ("Save Preset As", "Enter preset name:", "My Preset",
                        [&] (std::optional<juce::String> typed) { answer = std::move (typed); });
    pumpMessages (50);

    // Whether the system hands the window the keyboard at once is its own affair; what the dialog decides is which
    // of its controls takes the keys when it has them.
    auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (alert, nullptr);
    auto* field = alert->getTextEditor ("presetName");
    ASSERT_NE (field, nullptr);
    EXPECT_EQ (alert->createKeyboardFocusTraverser()->getDefaultComponent (alert), field);

    field->setText ("Kick");
    static_cast<juce::Component*> (alert)->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (pumpUntil ([&] { return answer.has_value(); }));
    EXPECT_EQ (*answer, "Kick");
}

TEST (WindowPresetDialogs, ClosingTheWindowDuringSaveAsOrDeleteIsSafe)
{
    PresetHome home;
    PresetManager library { home.folders };
    PluginProcessor processor { library };
    ASSERT_TRUE (library.savePresetToFile ("Mine", captureSnapshot (processor.parameters), {}));
    const auto file = library.findPresetFile ("Mine");

    OnScreen window;

    std::function<void (bool)> heldAnswer;
    const auto keepQuestion = [&] (const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                                   std::function<void (bool)> onResult) { heldAnswer = std::move (onResult); };

    auto bar = std::make_unique<PresetBarController> (
        processor, std::make_unique<WindowPresetDialogs> (window, nullptr, keepQuestion), PresetBarHooks {});
    bar->inForce.setName ("Mine");

    bar->actions.deletePreset();
    ASSERT_TRUE (heldAnswer != nullptr);
    bar->actions.showSaveAsDialog();
    EXPECT_EQ (openModalWindows(), 1);

    bar.reset();
    pumpMessages (100);
    EXPECT_EQ (openModalWindows(), 0);

    heldAnswer (true); // The user answers a question whose window has gone.
    pumpMessages (50);
    EXPECT_TRUE (file.existsAsFile());
}

} // namespace
} // namespace fendracor
