/*
 * Sets the bounds and visibility of the editor's parts, paints the background and the maker's
 * lettering, and passes language and theme changes on to the parts. Every position is worked out
 * in resized() from the current width, height and isMiniMode, so code that changes the mode has to
 * bring about another layout pass. paint() records in logoHotSpot where the lettering landed, and
 * the mouse handlers compare against that area. The waveform and the gate graph may be null, so
 * each use tests the pointer first.
 */
#include "Editor/PluginEditor.h"

#include "Displays/Theme.h"
#include "Editor/Parts/MakerLettering.h"
#include "Processor/PluginProcessor.h"
#include "Settings/GlobalSettings.h"
#include "Settings/LocalizedHints.h"
#include "Support/Guard.h"
#include "Support/WebLinks.h"

// The editor's looks: layout, painting, texts, and the mouse and keys that reach the editor itself.

namespace fendracor
{
namespace
{

constexpr int fullKnobRowFromBottom = 118, miniKnobRowHeight = 85;

// Read from the global settings at each call, so a changed address counts from the next click.
const juce::String& siteAddress()
{
    return GlobalSettings::getInstance().globalSiteAddress;
}

} // namespace

//== Layout ============================================================================================================
void PluginEditor::resized()
{
    const int w = getWidth(), h = getHeight();

    if (waveform != nullptr)
    {
        waveform->setVisible (! isMiniMode);

        // Starts below a 30 pixel strip and ends above the knob row. At a height of 650 it is (650
        // - 150) * 0.98 = 490 high and ends at 520, while the knob row starts at 650 - 118 = 532.
        if (! isMiniMode)
            waveform->setBounds (0, 30, w, (int) ((h - 150) * 0.98));
    }

    presetBar.layOut (w, isMiniMode);
    noticeBar.layOut (w);
    // Keeps 20 pixels free on the right and 200 below: the left edge is w - 420 at a width of 400,
    // the top h - 450 at a height of 250.
    sidePanel.setBounds (w - 420, h - 450, 400, 250);
    // The mini row is centred: a height of 125 gives (125 - 85) / 2 = 20. In the full layout
    // std::max keeps the row at the top edge when the window is lower than 118 pixels.
    knobRow.layOut (w, isMiniMode ? (h - miniKnobRowHeight) / 2 : std::max (0, h - fullKnobRowFromBottom), isMiniMode);
    modeButtons.layOut (w, h, isMiniMode);
    toolBar.layOut (w, h);
    readouts.layOut (isMiniMode);
    // A pass made before isInitialised is set hides the readouts, so they need another one
    // afterwards.
    readouts.setVisible (! isMiniMode && isInitialised);

    // The mini layout has a fixed size.
    if (isResizable() == isMiniMode)
        setResizable (! isMiniMode, ! isMiniMode);

    // A hidden graph is not moved, so whoever shows it must also see to its bounds.
    if (gateGraph != nullptr && gateGraph->isVisible())
        gateGraph->setBounds (w - 290, (h - 240) / 2, 240, 240);
}

void PluginEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2c2c2c));
    // Renewed on every paint, because the lettering's place depends on the height.
    logoHotSpot = MakerLettering::paint (g, getHeight());

    if (waveform != nullptr && waveform->isVisible())
    {
        g.setColour (getThemeAccentColour (GlobalSettings::getInstance().globalTheme));
        g.drawRect (waveform->getBounds(), 3);
    }
}

//== Texts and colours =================================================================================================
void PluginEditor::applyLanguage (LanguageIndex language)
{
    // From here on the checked index is used, not the argument, so the stored language and the
    // parts' texts agree.
    languageIndex = validLanguageOrEnglish (language);
    applyLanguageCaptions (languageIndex);
    sidePanel.applyLanguage (languageIndex);

    // These panels are separate from sidePanel and would keep the old language if left out.
    for (auto* panel : sidePanelWindows.getWindowPanels())
        panel->applyLanguage (languageIndex);

    registerHints (languageIndex);
    repaint();
    // Comes last, when the parts already hold their new captions.
    resized();
}

// Changes captions only. It neither stores the index nor renews hints and panels; applyLanguage()
// does the whole job.
void PluginEditor::applyLanguageCaptions (LanguageIndex language)
{
    modeButtons.applyLanguage (language);
    knobRow.applyLanguage (language);
    readouts.applyLanguage (language);
    presetBar.applyLanguage (language);
    toolBar.applyLanguage (language);
}

// The notice bar takes part here although it gets no captions above.
void PluginEditor::registerHints (LanguageIndex language)
{
    modeButtons.registerHints (hints, language);
    knobRow.registerHints (hints, language);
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
    // Also redraws the frame around the waveform, whose accent colour paint() looks up afresh.
    repaint();

    if (waveform != nullptr)
        waveform->repaint();
}

//== Mouse and keys ====================================================================================================
void PluginEditor::mouseEnter (const juce::MouseEvent& event)
{
    if (logoHotSpot.contains (event.position))
        setMouseCursor (juce::MouseCursor::PointingHandCursor);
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
                 // The position is relative to the component that was hit, so it can be compared
                 // with the hot spot only when that is the editor itself. On the maker's label a
                 // click counts anywhere.
                 if ((event.eventComponent == this && logoHotSpot.contains (event.position))
                     || event.eventComponent == &noticeBar.makerNameLabel)
                     openMakerSite();
             });
}

void PluginEditor::openMakerSite()
{
    if (! openWebAddress (siteAddress()))
        juce::Logger::writeToLog ("Could not open QUENTARO LAB website. Please visit: " + siteAddress());
}

bool PluginEditor::keyPressed (const juce::KeyPress& key)
{
    // The result tells JUCE whether the key was used up; after false the key is offered to the
    // parent component.
    return keyCommands.keyPressed (key);
}

void PluginEditor::showCopyrightPopup()
{
    guarded ({ "PluginEditor::showCopyrightPopup error: ", "PluginEditor::showCopyrightPopup unknown error" },
             [] { openWebAddress (pageOnSite (siteAddress(), "/end-user-license-agreement-eula/")); });
}

void PluginEditor::showSidePanelInfo()
{
    guarded ({ "PluginEditor::showSidePanelInfo error: ", "PluginEditor::showSidePanelInfo unknown error" },
             [this]
             {
                 const auto yesNo = [] (bool yes) { return yes ? "Yes" : "No"; };
                 const auto section = sidePanelWindows.currentSidePanelSection;
                 const auto* mode = section == SidePanelComponent::analyserSection    ? "Analyzer"
                                    : section == SidePanelComponent::sidechainSection ? "Sidechain"
                                    : section == SidePanelComponent::utilitySection   ? "Utility"
                                                                                      : "Unknown";
                 juce::String text = "SidePanel Information:\n\n";
                 text << "Visible: " << yesNo (sidePanel.isVisible()) << "\n"
                      << "Enabled: " << yesNo (sidePanel.isEnabled()) << "\n"
                      << "Position: (" << sidePanel.getX() << ", " << sidePanel.getY() << ")\n"
                      << "Size: " << sidePanel.getWidth() << " x " << sidePanel.getHeight() << "\n"
                      << "Current Mode: " << mode << "\n";

                 if (const auto* parent = sidePanel.getParentComponent())
                 {
                     const auto bounds = parent->getBounds();
                     text << "Parent Bounds: (" << bounds.getX() << ", " << bounds.getY() << ") " << bounds.getWidth()
                          << " x " << bounds.getHeight() << "\n"
                          << "Relative Position: (" << sidePanel.getX() - bounds.getX() << ", "
                          << sidePanel.getY() - bounds.getY() << ")\n";
                 }

                 // Returns at once. The box shows the values as they were when the text was built,
                 // even if the panel moves while it is open.
                 juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::InfoIcon, "SidePanel Debug Info",
                                                         text, "OK");
             });
}

} // namespace fendracor
