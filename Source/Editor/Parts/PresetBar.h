#pragma once

#include "Displays/Controls/FittedLabelLookAndFeel.h"
#include "Editor/Parts/HintRegistry.h"
#include "Editor/PresetActions/PresetMenuBox.h"
#include "Settings/Language.h"

namespace fendracor
{

/** The preset bar along the top of the window: MINI, UNDO, the A and B slots with their copy button, the preset
    menu with its two step buttons, "Default", and the preset tree, name field, Save and Delete that the preset
    actions show when they need them. It builds and places the widgets; what they do is wired by the preset actions.
    Message thread.
*/
class PresetBar
{
public:
    PresetBar();
    ~PresetBar();

    /** Adds the widgets to the editor. Only the first call does anything. */
    void build (juce::Component& editor, juce::LookAndFeel& look);
    bool isBuilt() const { return built; }

    void layOut (int width, int height, bool mini);

    void applyLanguage (LanguageIndex language);
    void registerHints (HintRegistry& hints, LanguageIndex language);

    juce::TextButton miniButton { "MINI" }, undoButton { "UNDO" }, slotAButton { "A" }, slotBButton { "B" },
        copySlotButton { "->" };
    PresetMenuBox presetComboBox;
    juce::TextButton previousPresetButton { "<" }, nextPresetButton { ">" }, defaultPresetButton { "Default" };
    juce::TextButton savePresetButton { "Save" }, deletePresetButton { "Delete" };
    juce::TextEditor newPresetNameEditor;
    juce::TreeView presetTree;

private:
    /** Draws the tree's open and closed boxes as triangles. */
    struct CustomTreeViewLookAndFeel : juce::LookAndFeel_V4
    {
        void drawTreeviewPlusMinusBox (juce::Graphics& g, const juce::Rectangle<float>& area,
                                       juce::Colour backgroundColour, bool isOpen, bool isMouseOver) override
        {
            juce::LookAndFeel_V3().drawTreeviewPlusMinusBox (g, area, backgroundColour, isOpen, isMouseOver);
        }
    };

    std::vector<juce::Component*> widgets();

    CustomTreeViewLookAndFeel treeLookAndFeel;
    FittedLabelLookAndFeel presetBoxLook; ///< A long preset name is drawn smaller rather than cut
    bool built = false;

    JUCE_DECLARE_NON_COPYABLE (PresetBar)
};

} // namespace fendracor
