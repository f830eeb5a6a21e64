/*
 * Styles, places and labels the widgets of the top row, the preset tree and the name field.
 * build() runs first and once: it adds them to the editor and gives them their looks, which the
 * destructor takes off again. After that, layOut() and applyLanguage() set only places, stacking
 * and texts, so they can run again at a resize or a change of language. Most of these steps go
 * through widgets(), which leaves out the tree and the name field because they start hidden and
 * are set up on their own.
 */
#include "Editor/Parts/PresetBar.h"

#include "Editor/Parts/ButtonColours.h"
#include "Settings/LocalizedHints.h"
#include "Settings/LocalizedLabels.h"

namespace fendracor
{
namespace
{

constexpr int top = 10, rowHeight = 15;
// In a window 200 high the tree gets 200 - 35 - 10 = 155; at a height of 40 the result is -5,
// which layOut() raises to 0.
constexpr int treeTop = 35, treeHeight = 300, treeMargin = 10;

} // namespace

PresetBar::PresetBar() = default;

PresetBar::~PresetBar()
{
    // The bar's own two looks are declared after the widgets and so are destroyed before them.
    // JUCE asserts in debug builds when a look goes while a component still refers to it.
    presetTree.setLookAndFeel (nullptr);

    for (auto* component : widgets())
        component->setLookAndFeel (nullptr);
}

std::vector<juce::Component*> PresetBar::widgets()
{
    return { &miniButton,          &undoButton,       &slotAButton,          &slotBButton,
             &copySlotButton,      &presetComboBox,   &previousPresetButton, &nextPresetButton,
             &defaultPresetButton, &savePresetButton, &deletePresetButton };
}

void PresetBar::build (juce::Component& editor, juce::LookAndFeel& look)
{
    // Sets the flag and reads its old value in one step, so a second call leaves before it touches
    // a widget.
    if (std::exchange (built, true))
        return;

    for (auto* component : widgets())
    {
        // This shows Save and Delete as well, so hiding them has to come after the loop.
        editor.addAndMakeVisible (*component);

        component->setLookAndFeel (component != &presetComboBox ? &look : &presetBoxLook);
    }

    editor.addChildComponent (presetTree);
    presetTree.setLookAndFeel (&treeLookAndFeel);

    miniButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff4a90e2));
    // The button flips its own toggle state at a click, and the on colour set above follows it.
    miniButton.setClickingTogglesState (true);

    for (auto* button : { &slotAButton, &slotBButton, &undoButton, &deletePresetButton, &savePresetButton })
        setButtonColours (*button, 0xff2a2a2a, 0xff404040, 0xffff8800, 0xffffffff);

    for (auto* button : { &previousPresetButton, &nextPresetButton })
        setButtonColours (*button, 0xff2a2a2a, 0xffff8800, 0xffffffff, 0xff000000);

    presetComboBox.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff2a2a2a));
    presetComboBox.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff404040));
    presetComboBox.setColour (juce::ComboBox::textColourId, juce::Colours::white);

    // Shown by the preset actions when they need them.
    savePresetButton.setVisible (false);
    deletePresetButton.setVisible (false);

    editor.addChildComponent (newPresetNameEditor);
    newPresetNameEditor.setText ("New Preset", false);
    newPresetNameEditor.setMultiLine (false);
    newPresetNameEditor.setFont (juce::FontOptions (15.0f));
}

// The top row has fixed places whatever the window's size; width and height move only the tree,
// whose right edge stays 20 from the window's.
void PresetBar::layOut (int width, int height, bool mini)
{
    miniButton.setBounds (10, top, 50, rowHeight);
    undoButton.setBounds (65, top, 40, rowHeight);
    slotAButton.setBounds (110, top, 30, rowHeight);
    slotBButton.setBounds (145, top, 30, rowHeight);
    copySlotButton.setBounds (180, top, 30, rowHeight);
    presetComboBox.setBounds (215, top, 120, rowHeight);
    previousPresetButton.setBounds (340, top, 20, rowHeight);
    nextPresetButton.setBounds (360, top, 20, rowHeight);
    defaultPresetButton.setBounds (380, top, 80, rowHeight);

    // The tree scrolls, so a short window, such as the mini layout, only makes it shorter.
    presetTree.setBounds (width - 220, treeTop, 200, std::clamp (height - treeTop - treeMargin, 0, treeHeight));

    // Passing false raises a widget without giving it the keyboard focus. Hidden ones, such as
    // Save and Delete at the start, are left where they are.
    if (mini)
        for (auto* component : widgets())
            if (component->isVisible())
                component->toFront (false);
}

// The copy, step and Default buttons are not translated and keep the texts they were constructed
// with.
void PresetBar::applyLanguage (LanguageIndex language)
{
    const auto labels = getLocalizedLabels (language);

    miniButton.setButtonText (labels[LabelSlot::mini]);
    undoButton.setButtonText (labels[LabelSlot::undo]);
    slotAButton.setButtonText (labels[LabelSlot::slotA]);
    slotBButton.setButtonText (labels[LabelSlot::slotB]);
    savePresetButton.setButtonText (labels[LabelSlot::save]);
    deletePresetButton.setButtonText (labels[LabelSlot::deletePreset]);
}

void PresetBar::registerHints (HintRegistry& hints, LanguageIndex language)
{
    const auto texts = getLocalizedHints (language);

    hints.add (miniButton, texts[HintSlot::miniFull]);
    hints.add (undoButton, texts[HintSlot::undo]);
    hints.add (slotAButton, texts[HintSlot::slotA]);
    hints.add (slotBButton, texts[HintSlot::slotB]);
    hints.add (copySlotButton, texts[HintSlot::copySlot]);
    hints.add (previousPresetButton, texts[HintSlot::previousPreset]);
    hints.add (nextPresetButton, texts[HintSlot::nextPreset]);
    hints.add (defaultPresetButton, texts[HintSlot::presetMenu]);
    hints.add (savePresetButton, texts[HintSlot::save]);
    hints.add (deletePresetButton, texts[HintSlot::deletePreset]);
    hints.add (newPresetNameEditor, texts[HintSlot::presetManager]);
}

} // namespace fendracor
