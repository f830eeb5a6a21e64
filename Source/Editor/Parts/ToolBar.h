#pragma once

#include "Editor/Parts/AccordionDropdown.h"
#include "Editor/Parts/HintRegistry.h"
#include "Settings/Language.h"

namespace fendracor
{

class PluginProcessor;

/** The right-hand end of the bottom bar: the ambience and oversampling choices, the language, the hint switch and the
    "!" button of the plug-in information. Message thread.
*/
class ToolBar
{
public:
    explicit ToolBar (PluginProcessor& processorToControl);
    ~ToolBar();

    /** The language button and its list, which exist from the start. */
    void addLanguageButton (juce::Component& editor, juce::LookAndFeel& look, LanguageIndex language);

    /** The other buttons. Only the first call does anything. */
    void build (juce::Component& editor, juce::LookAndFeel& look);

    void layOut (int width, int height);

    /** Each refresh tick: the ambience caption follows the processor's mode. */
    void followProcessor();

    void updateOversamplingButtonText();
    void updateAmbienceButtonText();

    /** Opens the window of plug-in information beside the editor. */
    void showPluginInfoWindow (juce::Component& editor);

    void applyLanguage (LanguageIndex language);
    void registerHints (HintRegistry& hints, LanguageIndex language);
    void applyThemeColours (juce::LookAndFeel& look);

    juce::TextButton languageButton, hintButton { "?" }, infoButton { "!" }, oversamplingButton, ambienceButton;
    AccordionDropdown languageDropdown, oversamplingDropdown, ambienceDropdown;

private:
    PluginProcessor& processor;
    LanguageIndex languageIndex = Language::english;
    int shownAmbienceMode = -1;
    bool built = false;
    juce::Component::SafePointer<juce::Component> infoWindow;

    JUCE_DECLARE_NON_COPYABLE (ToolBar)
};

} // namespace fendracor
