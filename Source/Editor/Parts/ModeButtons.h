#pragma once

#include "Editor/Parts/HintRegistry.h"
#include "Settings/Language.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{

class PluginProcessor;

/** The switches of the bottom bar: BYPASS, REVERSE, BASIC, FOCUS, the hidden FREEZE, and the three that open the
    side panel's sections. BYPASS and REVERSE show their parameters; the editor gives the others their handlers.
    Message thread.
*/
class ModeButtons
{
public:
    explicit ModeButtons (PluginProcessor& processorToControl);
    ~ModeButtons();

    /** Adds the buttons to the editor with their looks. */
    void addTo (juce::Component& editor, juce::LookAndFeel& look);

    /** Attaches BYPASS to its parameter. */
    void attachParameters();
    void detachParameters();

    /** REVERSE's click: the parameter follows the button. */
    void updateReverseMode();
    void updateReverseButtonColours (bool on);

    /** Each refresh tick: REVERSE follows its parameter, whoever changed it. */
    void followProcessor();

    void updateBypassButtonState (bool on);

    /** Shows BASIC as on (ADVANCED) or off. */
    void showAdvanced (bool on);

    /** The bottom row; the three section buttons are placed with the rest of its right side. */
    void layOut (int width, int height, bool mini);

    void applyLanguage (LanguageIndex language);
    void registerHints (HintRegistry& hints, LanguageIndex language);
    void applyThemeColours (juce::LookAndFeel& look);

    /** Called after REVERSE has changed the parameter. */
    std::function<void (bool)> onReverseChanged;

    juce::TextButton bypassButton { "BYPASS" }, reverseButton { "REVERSE" }, basicButton { "BASIC" },
        focusButton { "FOCUS" }, freezeButton { "FREEZE" };
    juce::TextButton analyzerButton { "ANALYZER" }, sidechainButton { "SIDECHAIN" }, utilityButton { "UTILITY" };

private:
    bool isReverseOn() const;

    PluginProcessor& processor;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> bypassAttachment;
    LanguageIndex languageIndex = Language::english;

    JUCE_DECLARE_NON_COPYABLE (ModeButtons)
};

} // namespace fendracor
