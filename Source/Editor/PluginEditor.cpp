#include "Editor/PluginEditor.h"

#include "Presets/PresetManager.h"
#include "Processor/PluginProcessor.h"
#include "Settings/GlobalSettings.h"
#include "Settings/LocalizedLabels.h"
#include "Support/Guard.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"
#include "Support/WebLinks.h"

namespace fendracor
{
namespace
{

constexpr int defaultWidth = 1000, fullHeight = 600, miniHeight = 180;
constexpr int firstTickMs = 33, refreshMs = 50, oneShotDelayMs = 10;
constexpr int shortestTimeWindowMs = 100;

const juce::Colour background { 0xff2c2c2c };

GlobalSettings& settings()
{
    return GlobalSettings::getInstance();
}

VertexDensityMode densityOfParameter (const PluginProcessor& processor)
{
    const auto value = (int) getParameterValue (processor.parameters, ParamID::vertexDensity, 1.0f);
    return (VertexDensityMode) juce::jlimit (0, (int) VertexDensityMode::Low, value);
}

} // namespace

PluginEditor::PluginEditor (PluginProcessor& processorToShow)
    : AudioProcessorEditor (processorToShow),
      pluginProcessor (processorToShow),
      sidePanel (processorToShow.parameters, &processorToShow),
      modeButtons (processorToShow),
      knobRow (processorToShow),
      readouts (processorToShow),
      toolBar (processorToShow),
      sidePanelWindows (processorToShow, sidePanel, modeButtons),
      dialogs (*this),
      serverNotices (noticeBar, dialogs),
      parameterWatch (processorToShow.parameters)
{
    addChildComponent (sidePanel);
    setSize (defaultWidth, fullHeight);
    setOpaque (true);
    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (true);
    images.loadMetalTexture (juce::File::getCurrentWorkingDirectory());
    setResizable (true, true);
    juce::Logger::writeToLog ("Window Mode: Integrated/Floating (DAW menu bar should be visible)");

    waveform = std::make_shared<WaveformComponent> (processorToShow);
    addAndMakeVisible (*waveform);

    gateGraph = std::make_unique<NoiseGateGraphComponent>();
    gateGraph->setSize (300, 300);
    gateGraph->setOpaque (true);
    addChildComponent (*gateGraph);

    modeButtons.addTo (*this, buttonLookAndFeel);
    noticeBar.addTo (*this, *this);

    const auto storedLanguage = settings().globalLanguageIndex;
    juce::Logger::writeToLog ("PluginEditor: Loaded global language index = " + juce::String (storedLanguage));

    if (! isValidLanguage (storedLanguage))
    {
        juce::Logger::writeToLog ("PluginEditor: Invalid language index, forcing to English (0)");
        settings().setLanguageIndex (Language::english);
    }
    else
    {
        juce::Logger::writeToLog ("PluginEditor: Using loaded language index: " + juce::String (storedLanguage) + " ("
                                  + languageCodes[storedLanguage] + ")");
    }

    languageIndex = validLanguageOrEnglish (storedLanguage);
    toolBar.addLanguageButton (*this, buttonLookAndFeel, languageIndex);

    installModeButtonHandlers();
    keyCommands.showSidePanelInfo = [this] { showSidePanelInfo(); };
    keyCommands.showCopyrightPopup = [this] { showCopyrightPopup(); };
    applyMiniMode (isParameterOn (processorToShow.parameters, ParamID::miniMode));
    applyLanguageCaptions (languageIndex);
    registerHints (languageIndex);
    resized();

    startTimer (firstTickMs);
    callLater (oneShotDelayMs, [] (PluginEditor& editor) { editor.buildPresetBar(); });
    callLater (oneShotDelayMs, [] (PluginEditor& editor) { editor.startServerMessageFetch(); });
}

PluginEditor::~PluginEditor()
{
    isBeingDestroyed = true;
    stopTimer();
    dialogs.close();

    // Only what this editor registered: other editors keep following the settings.
    advancedOnlySubscription.reset();
    languageSubscription.reset();
    themeSubscription.reset();
    hints.removeAll();

    if (isInitialised)
        pluginProcessor.themeCallback = nullptr;

    waveform->onTimeWindowChanged = nullptr;
    sidePanel.onTimeWindowChanged = nullptr;
    sidePanel.onAdvancedOnlyClicked = nullptr;
    sidePanel.setVisible (false);

    knobRow.detachParameters();
    modeButtons.detachParameters();

    // Each returns once the audio thread can no longer reach the display: no sleep, a hand-shake.
    pluginProcessor.setWaveformComponent (nullptr);

    for (auto* analyser : { sidePanel.getAnalyser(), sidePanel.getSecondAnalyser() })
        pluginProcessor.detachAnalyser (*analyser);

    serverNotices.stop();
}

void PluginEditor::callLater (int milliseconds, std::function<void (PluginEditor&)> function)
{
    juce::Timer::callAfterDelay (milliseconds,
                                 [editor = SafePointer (this), function = std::move (function)]
                                 {
                                     if (editor != nullptr && ! editor->isBeingDestroyed)
                                         function (*editor);
                                 });
}

void PluginEditor::installModeButtonHandlers()
{
    auto& buttons = modeButtons;

    // Each click is a step that undo can go back over. The preset bar keeps the state at every press, before a
    // button acts on its release: an attached button has already moved its parameter when onClick runs.
    buttons.reverseButton.onClick = [this] { modeButtons.updateReverseMode(); };
    buttons.onReverseChanged = [this] (bool on) { waveform->setReverseMode (on); };
    buttons.focusButton.onClick = [this] { toggleFocusMode(); };

    buttons.basicButton.onClick = [this]
    {
        const auto advanced = modeButtons.basicButton.getToggleState();
        pluginProcessor.faderButtonState = advanced;
        pluginProcessor.faderIsAdvanced = advanced;
        modeButtons.showAdvanced (advanced, languageIndex);
        knobRow.setAdvancedControlsEnabled (advanced);
    };

    // The side panel's advanced-only switch and BASIC show one state, whichever was used.
    buttons.onAdvancedShown = [this] (bool on) { sidePanelWindows.showAdvancedOnly (on); };
    sidePanel.onAdvancedOnlyClicked = [this] (bool on) { applyAdvancedOnly (on); };

    buttons.analyzerButton.onClick = [this]
    {
        isMiniMode ? sidePanelWindows.toggleAnalyzerWindow()
                   : sidePanelWindows.showSidePanelSection (SidePanelComponent::analyserSection);
    };
    buttons.sidechainButton.onClick = [this]
    {
        isMiniMode ? sidePanelWindows.toggleSidechainWindow()
                   : sidePanelWindows.showSidePanelSection (SidePanelComponent::sidechainSection);
    };
    buttons.utilityButton.onClick = [this]
    {
        isMiniMode ? sidePanelWindows.toggleUtilityWindow()
                   : sidePanelWindows.showSidePanelSection (SidePanelComponent::utilitySection);
    };

    // The panel lies over the waveform; the controls that it may reach stay above it.
    sidePanelWindows.onPanelShown = [this]
    {
        for (auto* button : { &modeButtons.bypassButton, &modeButtons.reverseButton, &modeButtons.basicButton,
                              &modeButtons.analyzerButton, &modeButtons.sidechainButton, &modeButtons.utilityButton })
            if (button->isVisible())
                button->toFront (false);

        for (int id = 0; id < KnobRow::numKnobs; ++id)
            if (auto& knob = knobRow.getKnob ((KnobRow::Id) id); knob.isVisible())
                knob.toFront (false);
    };
}

//== Deferred initialisation and refresh ===============================================================================
void PluginEditor::runDeferredInitialisation()
{
    auto& shown = pluginProcessor;

    shown.setWaveformComponent (waveform);
    waveform->setSampleRate (shown.currentSampleRate);
    followProcessor();

    addChildComponent (images.logoImage);
    images.loadLogo (juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory());

    knobRow.setUp (*this, buttonLookAndFeel);
    knobRow.onGateShapeChanged = [this]
    {
        updateGateGraph();
        waveform->markDirty();
    };
    modeButtons.attachParameters();
    readouts.setUp (*this);

    sidePanel.toFront (false);
    sidePanel.presetManager = &shown.presetManager;
    sidePanel.editorWaveform = waveform.get();
    sidePanel.onTimeWindowChanged = [this] (int ms) { onTimeWindowChanged (ms, 1000, "sidePanel"); };
    sidePanelWindows.currentSidePanelSection = shown.sidePanelSection;
    sidePanel.showSection (shown.sidePanelSection);
    waveform->onTimeWindowChanged = [this] (int ms) { onTimeWindowChanged (ms, 1200, "waveform"); };
    shown.mainAnalyser.set (sidePanel.getAnalyser());
    shown.sidechainAnalyser.set (sidePanel.getSecondAnalyser());

    buildPresetBar();

    const auto callIfAlive = [editor = SafePointer (this)] (auto member)
    {
        return [editor, member] (auto value)
        {
            if (editor != nullptr && ! editor->isBeingDestroyed)
                ((*editor).*member) (value);
        };
    };

    advancedOnlySubscription = settings().advancedOnlyListeners.add (callIfAlive (&PluginEditor::applyAdvancedOnly));
    languageSubscription = settings().languageListeners.add (callIfAlive (&PluginEditor::applyLanguage));
    themeSubscription = settings().themeListeners.add (
        [this] (ThemeType theme)
        {
            pluginProcessor.currentTheme = theme;
            applyThemeColours();
        });
    shown.themeCallback = [this] (int) { applyThemeColours(); };

    applyAdvancedOnly (settings().globalAdvancedOnly);
    applyThemeColours();
    registerHints (languageIndex);

    isInitialised = true;
    startTimer (refreshMs);
    modeButtons.bypassButton.setEnabled (true);
    resized();
}

void PluginEditor::timerCallback()
{
    if (! isInitialised)
    {
        runDeferredInitialisation();
        return;
    }

    noticeBar.messageLabel.scrollStep();
    followProcessor();
    followParameters (parameterWatch.take());
    knobRow.updateMeterRings (waveform->isPlaying);
    readouts.updateReadouts();

    serverNotices.countTick();
}

/** Whatever changed the processor, a host, a preset or another window, the controls show it now. */
void PluginEditor::followProcessor()
{
    // A preview holds the controls that it shows; they follow again once it ends.
    if (isInitialised && (presetActions == nullptr || ! presetActions->preview.isPreviewMode()))
    {
        knobRow.followProcessor();
        modeButtons.followProcessor();
        toolBar.followProcessor();
    }

    if (const auto density = densityOfParameter (pluginProcessor); (int) density != shownDensity)
    {
        shownDensity = (int) density;
        waveform->setVertexDensity (density);
    }

    const auto opacity =
        faderOpacityForStep ((int) getParameterValue (pluginProcessor.parameters, ParamID::faderOpacity, 2.0f));

    if (! juce::exactlyEqual (opacity, shownOpacity))
    {
        shownOpacity = opacity;
        waveform->setFaderOpacity (opacity);
    }
}

/** What the parameter listener has flagged since the last tick, from whatever thread. */
void PluginEditor::followParameters (juce::uint32 changes)
{
    if ((changes & ParameterWatch::gateShape) != 0)
    {
        updateGateGraph();
        updateFaderControlPoints();
        waveform->markDirty();
    }

    if (const auto mini = isParameterOn (pluginProcessor.parameters, ParamID::miniMode);
        (changes & ParameterWatch::miniMode) != 0 && mini != isMiniMode)
        applyMiniMode (mini);
}

//== Modes =============================================================================================================
void PluginEditor::buildPresetBar()
{
    const auto wasBuilt = presetBar.isBuilt();
    presetBar.build (*this, buttonLookAndFeel);
    toolBar.build (*this, buttonLookAndFeel);

    if (wasBuilt)
        return;

    presetBar.miniButton.onClick = [this] { toggleMiniMode(); };
    connectPresetBar();
    applyLanguageCaptions (languageIndex);
    registerHints (languageIndex);
    resized();
}

void PluginEditor::toggleFocusMode()
{
    const auto on = ! waveform->focusMode;
    waveform->setFocusMode (on);
    modeButtons.focusButton.setToggleState (on, juce::dontSendNotification);

    gateGraph->setVisible (on);
    gateGraph->setActive (on);

    if (on)
    {
        gateGraph->setBounds (getWidth() - 290, (getHeight() - 240) / 2, 240, 240);
        callLater (0, [] (PluginEditor& editor) { editor.updateGateGraph(); });
        updateFaderControlPoints();
    }

    gateGraph->repaint();
    juce::Logger::writeToLog (juce::String ("Focus Mode: ") + (on ? "ON" : "OFF"));
}

void PluginEditor::updateGateGraph()
{
    if (! waveform->focusMode || ! gateGraph->isVisible())
        return;

    const auto value = [this] (KnobRow::Id id) { return (float) knobRow.getKnob (id).getValue(); };
    gateGraph->updateParameters (value (KnobRow::threshold), value (KnobRow::range));
    juce::Logger::writeToLog ("Gate Graph Parameters Updated - Threshold: "
                              + juce::String (value (KnobRow::threshold), 1)
                              + "dB, Range: " + juce::String (value (KnobRow::range), 1)
                              + "dB, Release: " + juce::String (value (KnobRow::release), 1) + "ms");
}

/** Until a fader trace gives them its corners, the control points stand where the parameters in force put them. */
void PluginEditor::updateFaderControlPoints()
{
    if (! waveform->focusMode)
        return;

    const auto gate = GateShape::from (pluginProcessor.parameters);
    waveform->setControlPointsFromParameters (gate.thresholdDb, gate.rangeDb, gate.attackMs, gate.holdMs,
                                              gate.releaseMs, gate.curve);
}

void PluginEditor::toggleMiniMode()
{
    setParameterValueWithGesture (pluginProcessor.parameters, ParamID::miniMode, isMiniMode ? 0.0f : 1.0f);
    applyMiniMode (! isMiniMode);
}

void PluginEditor::applyMiniMode (bool mini)
{
    if (mini == isMiniMode && getHeight() == (mini ? miniHeight : fullHeight))
        return;

    isMiniMode = mini;
    presetBar.miniButton.setToggleState (mini, juce::dontSendNotification);
    sidePanelWindows.hideWindows();

    if (mini)
    {
        if (waveform->focusMode)
            toggleFocusMode();

        sidePanel.setVisible (false);
    }

    waveform->suspended = mini;
    waveform->setVisible (! mini);
    waveform->markDirty();
    setSize (getWidth(), mini ? miniHeight : fullHeight);
    resized();
}

void PluginEditor::applyAdvancedOnly (bool advancedOnly)
{
    modeButtons.basicButton.setVisible (true);
    modeButtons.showAdvanced (advancedOnly, languageIndex);
    pluginProcessor.faderButtonState = advancedOnly;
    pluginProcessor.faderIsAdvanced = advancedOnly;
    knobRow.setAdvancedControlsEnabled (advancedOnly);
    setParameterIfChanged (pluginProcessor.parameters, ParamID::advancedOnly, advancedOnly ? 1.0f : 0.0f);
    resized();
}

void PluginEditor::onTimeWindowChanged (int milliseconds, int longestMs, const juce::String& source)
{
    if (milliseconds < shortestTimeWindowMs || milliseconds > longestMs)
    {
        juce::Logger::writeToLog ("PluginEditor::" + source
                                  + ".onTimeWindowChanged - Invalid value: " + juce::String (milliseconds));
        return;
    }

    guarded ({ "PluginEditor::" + source + ".onTimeWindowChanged - Error", {} },
             [&]
             {
                 setParameterIfChanged (pluginProcessor.parameters, ParamID::timeWindow, (float) milliseconds);
                 pluginProcessor.waveformTimeWindow = milliseconds;

                 if (source == "waveform")
                     sidePanel.getAnalyser()->setTimeWindow (milliseconds);
                 else
                     waveform->refreshDisplaySize();
             });
}

} // namespace fendracor
