#include "Editor/PluginEditor.h"

#include "Displays/OnScreen.h"
#include "Displays/Theme.h"
#include "Editor/Parts/MakerLettering.h"
#include "Editor/Parts/MakerSite.h"
#include "Editor/Parts/XErrorShield.h"
#include "Processor/PluginProcessor.h"
#include "Settings/GlobalSettings.h"
#include "Settings/LocalizedHints.h"
#include "Support/Guard.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

constexpr int defaultWidth = 1000;
constexpr int firstTickMs = 33, refreshMs = 50, oneShotDelayMs = 10;
constexpr int shortestTimeWindowMs = 100;
constexpr int fullKnobRowFromBottom = 118, miniKnobRowHeight = 85;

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
      modes ({ *this, processorToShow, *waveform, *gateGraph, modeButtons, knobRow, presetBar.miniButton, sidePanel,
               sidePanelWindows }),
      dialogs (*this),
      serverNotices (noticeBar, dialogs),
      parameterWatch (processorToShow.parameters)
{
    // Before the window exists: the host need never hear of an X error that its own requests did not cause.
    shieldHostFromOurXErrors();

    addChildComponent (sidePanel);
    setSize (defaultWidth, EditorModes::fullHeight);
    setOpaque (true);
    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (true);
    images.loadMetalTexture (juce::File::getCurrentWorkingDirectory());
    setResizable (true, true);
    juce::Logger::writeToLog ("Window Mode: Integrated/Floating (DAW menu bar should be visible)");

    addAndMakeVisible (*waveform);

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

    keyCommands.showSidePanelInfo = [this] { sidePanelWindows.showSidePanelInfo(); };
    keyCommands.showCopyrightPopup = [] { MakerSite::showCopyrightPopup(); };
    modes.applyMiniMode (isParameterOn (processorToShow.parameters, ParamID::miniMode));
    modes.applySizeLimits();
    applyLanguageCaptions (languageIndex);
    registerHints (languageIndex, HintRound::languageChange);
    resized();

    startTimer (firstTickMs);
    callLater (oneShotDelayMs, [] (PluginEditor& editor) { editor.buildPresetBar(); });
    callLater (oneShotDelayMs, [] (PluginEditor& editor) { editor.startServerMessageFetch(); });
}

PluginEditor::~PluginEditor()
{
    isBeingDestroyed = true;
    stopTimer();

    // Let go of the keys without handing them on. Otherwise each focused child that goes, and then the editor
    // itself, passes the focus to its parent, which asks the window system about windows that a closing host may
    // have destroyed already: an error there is the host's to handle, and some hosts exit on it.
    giveAwayKeyboardFocus();
    dialogs.close();

    // Only what this editor registered: other editors keep following the settings.
    advancedOnlySubscription.reset();
    languageSubscription.reset();
    themeSubscription.reset();
    hints.removeAll();

    if (isInitialised)
        pluginProcessor.themeCallback = nullptr;

    waveform->onTimeWindowChanged = nullptr;
    waveform->onPointDragStart = waveform->onPointDragEnd = nullptr;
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

    if (juce::MessageManager::existsAndIsCurrentThread())
        juce::Typeface::clearTypefaceCache();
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

//== Deferred initialisation and refresh ===============================================================================
void PluginEditor::runDeferredInitialisation()
{
    pluginProcessor.setWaveformComponent (waveform);
    waveform->setSampleRate (pluginProcessor.currentSampleRate);
    followProcessor();

    addChildComponent (images.logoImage);
    images.loadLogo (juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory());

    knobRow.setUp (*this, buttonLookAndFeel);
    knobRow.onGateShapeChanged = [this]
    {
        modes.updateGateGraph();
        waveform->markDirty();
    };
    modeButtons.attachParameters();
    readouts.setUp (*this);

    sidePanel.toFront (false);
    sidePanel.presetManager = &pluginProcessor.presetManager;
    sidePanel.editorWaveform = waveform.get();
    sidePanelWindows.showTimeWindow (*sidePanel.getAnalyser());
    sidePanel.onTimeWindowChanged = [this] (int ms) { onTimeWindowChanged (ms, 1000, "sidePanel"); };
    sidePanelWindows.currentSidePanelSection = pluginProcessor.sidePanelSection;
    sidePanel.showSection (pluginProcessor.sidePanelSection);
    waveform->onTimeWindowChanged = [this] (int ms) { onTimeWindowChanged (ms, 1200, "waveform"); };
    pluginProcessor.mainAnalyser.set (sidePanel.getAnalyser());
    pluginProcessor.sidechainAnalyser.set (sidePanel.getSecondAnalyser());

    buildPresetBar();

    const auto callIfAlive = [editor = SafePointer (this)] (auto function)
    {
        return [editor, function] (auto value)
        {
            if (editor != nullptr && ! editor->isBeingDestroyed)
                function (*editor, value);
        };
    };

    advancedOnlySubscription = settings().advancedOnlyListeners.add (
        callIfAlive ([] (PluginEditor& editor, bool advancedOnly) { editor.modes.applyAdvancedOnly (advancedOnly); }));
    languageSubscription = settings().languageListeners.add (
        callIfAlive ([] (PluginEditor& editor, LanguageIndex language) { editor.applyLanguage (language); }));
    themeSubscription = settings().themeListeners.add (
        [this] (ThemeType theme)
        {
            pluginProcessor.currentTheme = theme;
            applyThemeColours();
        });
    pluginProcessor.themeCallback = [this] (int) { applyThemeColours(); };

    modes.applyAdvancedOnly (settings().globalAdvancedOnly);
    applyThemeColours();
    registerHints (languageIndex, HintRound::initialisation);

    keepKeyboardFocusOffControls (*this);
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

    followProcessor();
    followParameters (parameterWatch.take());
    serverNotices.countTick();

    // What only moves on screen waits while nobody can see it, and is brought up to date in the first tick after.
    const auto onScreen = isOnScreen (*this);
    sidePanelWindows.followEditor (onScreen);

    if (! onScreen)
        return;

    noticeBar.messageLabel.scrollStep();
    knobRow.updateMeterRings (waveform->isPlaying);
    readouts.updateReadouts();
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
        modes.updateGateGraph();
        modes.updateFaderControlPoints();
        waveform->markDirty();
    }

    if (const auto mini = isParameterOn (pluginProcessor.parameters, ParamID::miniMode);
        (changes & ParameterWatch::miniMode) != 0 && mini != modes.isMiniMode)
        modes.applyMiniMode (mini);
}

//== Preset bar and time window ========================================================================================
void PluginEditor::buildPresetBar()
{
    const auto wasBuilt = presetBar.isBuilt();
    presetBar.build (*this, buttonLookAndFeel);
    toolBar.build (*this, buttonLookAndFeel);

    if (wasBuilt)
        return;

    presetActions = connectPresetBar ({ *this, pluginProcessor, *waveform, modeButtons, knobRow, readouts, presetBar,
                                        keyCommands, dialogs, modes, [this] { followProcessor(); } });
    callLater (0, [] (PluginEditor& editor) { editor.presetActions->refreshNewPresetSystem(); });
    applyLanguageCaptions (languageIndex);
    registerHints (languageIndex, isInitialised ? HintRound::initialisation : HintRound::languageChange);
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

//== Layout ============================================================================================================
void PluginEditor::resized()
{
    // A host may keep the window smaller than the layout needs: the layout keeps its least size then, and the window
    // cuts it off, rather than lay its controls over each other.
    const auto layout = modes.getLayoutBounds();
    const int w = layout.getWidth(), h = layout.getHeight();
    const auto mini = modes.isMiniMode;

    if (waveform != nullptr)
    {
        waveform->setVisible (! mini);

        if (! mini)
            waveform->setBounds (0, 30, w, (int) ((h - 150) * 0.98));
    }

    presetBar.layOut (w, h, mini);
    noticeBar.layOut (w);
    sidePanel.setBounds (w - 420, h - 450, 400, 250);
    knobRow.layOut (w, mini ? (h - miniKnobRowHeight) / 2 : std::max (0, h - fullKnobRowFromBottom), mini);
    modeButtons.layOut (w, h, mini);
    toolBar.layOut (w, h);
    readouts.layOut (mini);
    readouts.setVisible (! mini && isInitialised);

    if (gateGraph != nullptr && gateGraph->isVisible())
        modes.placeGateGraph();
}

void PluginEditor::paint (juce::Graphics& g)
{
    g.fillAll (background);
    logoHotSpot = MakerLettering::paint (g, modes.getLayoutBounds().getHeight());

    // No frame is drawn along the waveform's edges: it would lie under the waveform, which covers all of its area,
    // and show only at a content scale that puts an edge between two rows of pixels, as a hairline in the row that
    // the waveform covers in part.
}

//== Texts and colours =================================================================================================
void PluginEditor::applyLanguage (LanguageIndex language)
{
    languageIndex = validLanguageOrEnglish (language);
    applyLanguageCaptions (languageIndex);
    sidePanel.applyLanguage (languageIndex);

    for (auto* panel : sidePanelWindows.getWindowPanels())
        panel->applyLanguage (languageIndex);

    registerHints (languageIndex, HintRound::languageChange);
    repaint();
    resized();
}

void PluginEditor::applyLanguageCaptions (LanguageIndex language)
{
    modeButtons.applyLanguage (language);
    knobRow.applyLanguage (language);
    readouts.applyLanguage (language);
    presetBar.applyLanguage (language);
    toolBar.applyLanguage (language);
}

void PluginEditor::registerHints (LanguageIndex language, HintRound round)
{
    modeButtons.registerHints (hints, language);
    knobRow.registerHints (hints, language, round);
    readouts.registerHints (hints, language);
    presetBar.registerHints (hints, language);
    toolBar.registerHints (hints, language);
    noticeBar.registerHints (hints, language);

    if (waveform != nullptr)
        hints.add (*waveform, getLocalizedHints (language)[HintSlot::faderTrace]);
}

void PluginEditor::applyThemeColours()
{
    modeButtons.applyThemeColours (buttonLookAndFeel);
    toolBar.applyThemeColours (buttonLookAndFeel);
    knobRow.applyThemeColours();
    readouts.applyThemeColours();
    repaint();

    if (waveform != nullptr)
        waveform->repaint();
}

//== Mouse and keys ====================================================================================================
void PluginEditor::mouseEnter (const juce::MouseEvent& event)
{
    showCursorFor (event);
}

void PluginEditor::mouseMove (const juce::MouseEvent& event)
{
    showCursorFor (event);
}

// The editor's cursor is the one of its whole background, so it is the hand only while over the painted name.
void PluginEditor::showCursorFor (const juce::MouseEvent& event)
{
    if (event.eventComponent == this)
        setMouseCursor (logoHotSpot.contains (event.position) ? juce::MouseCursor::PointingHandCursor
                                                              : juce::MouseCursor::NormalCursor);
}

void PluginEditor::mouseExit (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

void PluginEditor::mouseDown (const juce::MouseEvent& event)
{
    // The keyboard stays with the editor, where the shortcuts are.
    guarded ({ "PluginEditor::mouseDown error: ", "PluginEditor::mouseDown unknown error" },
             [&]
             {
                 if ((event.eventComponent == this && logoHotSpot.contains (event.position))
                     || event.eventComponent == &noticeBar.makerNameLabel)
                     MakerSite::openMakerSite();
             });
}

bool PluginEditor::keyPressed (const juce::KeyPress& key)
{
    return keyCommands.keyPressed (key);
}

} // namespace fendracor
