#pragma once

#include "Displays/Controls/CustomButtonLookAndFeel.h"
#include "Displays/KeyboardFocus.h"
#include "Displays/WindowLookAndFeel.h"
#include "Editor/Parts/EditorModes.h"
#include "Editor/Parts/HintRegistry.h"
#include "Editor/Parts/MakerImages.h"
#include "Editor/Parts/NoticeBar.h"
#include "Editor/Parts/ParameterWatch.h"
#include "Editor/Parts/PresetBarLink.h"
#include "Editor/Parts/ServerNotices.h"
#include "Editor/Parts/ToolBar.h"
#include "Settings/CallbackList.h"

namespace fendracor
{

/** The plug-in's window. It owns the parts that do the work, connects them to the processor, the settings and each
    other, lays them out in the full or the mini layout and refreshes them from a timer. Opening and closing it
    changes nothing that is heard, and every control shows the value in force.

    Message thread, except the two dialog functions, which any thread may call.
*/
class PluginEditor : public juce::AudioProcessorEditor, private juce::Timer, public EditorLink
{
public:
    explicit PluginEditor (PluginProcessor& processor);
    ~PluginEditor() override;

    //== EditorLink ====================================================================================================
    void updateBypassButtonState (bool on) override { modeButtons.updateBypassButtonState (on); }
    void syncDetectionSwitch() override { knobRow.syncDetectionSwitch(); }

    void presetInForceChanged() override
    {
        if (presetActions != nullptr)
            presetActions->inForce.changed();
    }

    //== What the processor, the parts and the tests reach =============================================================
    void buildPresetBar();
    void startServerMessageFetch() { serverNotices.startServerMessageFetch(); }
    void toggleFocusMode() { modes.toggleFocusMode(); }
    void toggleMiniMode() { modes.toggleMiniMode(); }

    /** Switches the layout without touching the miniMode parameter, which the caller has set. */
    void applyMiniMode (bool mini) { modes.applyMiniMode (mini); }

    void showMessageDialogAsync (const juce::String& title, const juce::String& message, const juce::String& link)
    {
        dialogs.showMessageDialogAsync (title, message, link);
    }

    void showConfirmationDialogAsync (const juce::String& title, const juce::String& message,
                                      const juce::String& confirmText, const juce::String& cancelText,
                                      std::function<void (bool)> onResult)
    {
        dialogs.showConfirmationDialogAsync (title, message, confirmText, cancelText, std::move (onResult));
    }

    //== Component =====================================================================================================
    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    bool keyPressed (const juce::KeyPress& key) override;

    //== Parts =========================================================================================================
    PluginProcessor& pluginProcessor;
    CustomButtonLookAndFeel buttonLookAndFeel;
    HintRegistry hints;

    SidePanelComponent sidePanel;
    std::shared_ptr<WaveformComponent> waveform = std::make_shared<WaveformComponent> (pluginProcessor);
    std::unique_ptr<NoiseGateGraphComponent> gateGraph = std::make_unique<NoiseGateGraphComponent>();

    ModeButtons modeButtons;
    KnobRow knobRow;
    Readouts readouts;
    PresetBar presetBar;
    ToolBar toolBar;
    NoticeBar noticeBar;
    SidePanelWindows sidePanelWindows;
    EditorModes modes;
    EditorDialogs dialogs;

    ServerNotices serverNotices;
    KeyCommands keyCommands;
    ParameterWatch parameterWatch;
    MakerImages images;
    FieldFocus fieldFocus { *this };

    /** What the preset bar, the undo and copy keys and the A and B buttons do; made with the preset bar. */
    std::unique_ptr<PresetBarController> presetActions;

    bool isInitialised = false;
    std::atomic<bool> isBeingDestroyed { false };
    LanguageIndex languageIndex = Language::english;
    juce::Rectangle<float> logoHotSpot;

private:
    void timerCallback() override;
    void runDeferredInitialisation();
    void followProcessor();
    void followParameters (juce::uint32 changes);
    void applyLanguage (LanguageIndex language);
    void applyLanguageCaptions (LanguageIndex language);
    void registerHints (LanguageIndex language, HintRound round);
    void applyThemeColours();
    void onTimeWindowChanged (int milliseconds, int longestMs, const juce::String& source);
    void showCursorFor (const juce::MouseEvent& event);

    /** Runs the function later, unless the editor has gone or is going by then. */
    void callLater (int milliseconds, std::function<void (PluginEditor&)> function);

    Subscription advancedOnlySubscription, languageSubscription, themeSubscription;
    int shownDensity = -1;
    float shownOpacity = -1.0f;

    // Last, so that it goes first: the window's top hears that its look has changed while every part is there.
    WindowPainting windowPainting { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginEditor)
};

} // namespace fendracor
