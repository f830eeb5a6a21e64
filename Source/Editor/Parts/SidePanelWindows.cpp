/*
 * Shows the side panel's sections either in the editor's own panel or in one popup per section,
 * and sets the section buttons to match. A popup is built when its section is first toggled and
 * from then on only hidden and shown. Each Window entry owns its popup, the popup owns the panel,
 * and the entry's plain panel pointer is only a view of it. isOpen records what the user has
 * opened, not what is in sight: followEditor() hides an open popup without clearing it.
 */
#include "Editor/Parts/SidePanelWindows.h"

#include "Displays/KeyboardFocus.h"
#include "Processor/PluginProcessor.h"
#include "Support/Guard.h"

namespace fendracor
{

// The order of the three entries matters: the toggle methods in the header pick them by index, 0
// to 2.
SidePanelWindows::SidePanelWindows (PluginProcessor& processorToShow, SidePanelComponent& editorPanel,
                                    ModeButtons& modeButtons)
    : processor (processorToShow),
      sidePanel (editorPanel),
      windows { { { "Analyzer", SidePanelComponent::analyserSection, modeButtons.analyzerButton, {} },
                  { "Sidechain", SidePanelComponent::sidechainSection, modeButtons.sidechainButton, {} },
                  { "Utility", SidePanelComponent::utilitySection, modeButtons.utilityButton, {} } } }
{
}

// Each window's panel unlinks its analysers from the processor as it goes.
SidePanelWindows::~SidePanelWindows() = default;

void SidePanelWindows::linkEditorPanelAnalysers()
{
    processor.mainAnalyser.set (sidePanel.getAnalyser());
    processor.sidechainAnalyser.set (sidePanel.getSecondAnalyser());
}

void SidePanelWindows::showSidePanelSection (int section)
{
    // The value -1 stands for no section and turns the buttons off. Without a notification,
    // setting a button does not run its click callback.
    const auto setToggles = [this] (int shown)
    {
        for (const auto& window : windows)
            window.button.setToggleState (window.section == shown, juce::dontSendNotification);
    };

    // Hiding leaves currentSidePanelSection alone. The next click on the same button finds the
    // panel invisible and so shows the section again.
    if (sidePanel.isVisible() && section == currentSidePanelSection)
    {
        sidePanel.setVisible (false);
        setToggles (-1);
        return;
    }

    // The buttons are set only after these steps, from their result: if it is false, all three go
    // off.
    const auto shown = guarded (failureOf ("PluginEditor::showSidePanelSection"),
                                [&]
                                {
                                    currentSidePanelSection = section;
                                    processor.sidePanelSection = section;
                                    sidePanel.showSection (section);
                                    sidePanel.setVisible (true);
                                    sidePanel.toFront (false);

                                    if (section == SidePanelComponent::analyserSection
                                        || section == SidePanelComponent::sidechainSection)
                                        linkEditorPanelAnalysers();

                                    // Has to follow toFront(), which may have put the panel over
                                    // those controls. An empty callback is skipped.
                                    juce::NullCheckedInvocation::invoke (onPanelShown);
                                });

    setToggles (shown ? section : -1);
}

// Closing keeps the popup, so a later opening takes the short branch. At most one window stays
// open: with Analyzer open, a click on Sidechain hides Analyzer, clears its flag and button, and
// then opens Sidechain.
void SidePanelWindows::toggleWindow (Window& window)
{
    if (window.isOpen)
    {
        if (window.popup != nullptr)
            window.popup->setVisible (false);

        window.isOpen = false;
    }
    else
    {
        for (auto& other : windows)
        {
            if (&other == &window)
                continue;

            if (other.popup != nullptr)
                other.popup->setVisible (false);

            other.isOpen = false;
            other.button.setToggleState (false, juce::dontSendNotification);
        }

        if (window.popup != nullptr)
        {
            // The time window may have changed while the popup was hidden, so it is given again at
            // each opening. An entry with a popup also has its panel set.
            showTimeWindow (*window.panel->getAnalyser());
            window.popup->setVisible (true);
            window.popup->toFront (false);
        }
        else
        {
            auto panel = std::make_unique<SidePanelComponent> (processor.parameters, &processor);
            panel->presetManager = &processor.presetManager;
            panel->editorWaveform = sidePanel.editorWaveform;
            panel->showSection (window.section);
            showTimeWindow (*panel->getAnalyser());
            panel->onAdvancedOnlyClicked = sidePanel.onAdvancedOnlyClicked;
            panel->setSize (400, 300);
            panel->setVisible (true);
            // Taken before release() below empties the unique_ptr. From there on the popup deletes
            // the panel.
            window.panel = panel.get();

            if (window.section == SidePanelComponent::analyserSection)
                processor.windowAnalyser.set (panel->getAnalyser());

            window.popup = std::make_unique<SidePanelPopup> (window.title, panel.release());
            // The reference stays good because the entry sits in a member array of an object that
            // cannot be copied, and the popup belongs to that same entry. closeButtonPressed() has
            // already hidden the popup, so only the flag and the button are left to set.
            window.popup->onClose = [&window]
            {
                window.isOpen = false;
                window.button.setToggleState (false, juce::dontSendNotification);
            };
            keepKeyboardFocusOffControls (*window.popup);
            placeBesideEditor (*window.popup);
        }

        window.isOpen = true;
    }

    // Both branches end here, so the button follows isOpen whatever state the click left it in.
    window.button.setToggleState (window.isOpen, juce::dontSendNotification);
}

// Below the mini layout, or above it near the bottom of the screen, so that it covers none of its controls.
void SidePanelWindows::placeBesideEditor (juce::Component& popup) const
{
    const auto* editor = sidePanel.getParentComponent();
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();

    // With no editor on screen or no display to measure, the popup keeps the position it has.
    if (editor == nullptr || display == nullptr || ! editor->isShowing())
        return;

    const auto anchor = editor->getScreenBounds();
    const auto area = display->userArea;
    // Lines up the right edges, within the screen. On an area from 0 to 1920, an editor ending at
    // 2100 asks for 1700 for a popup 400 wide and gets 1520. The std::max keeps the upper limit
    // from falling under the lower one when the popup is wider than the area.
    const int x = juce::jlimit (area.getX(), std::max (area.getX(), area.getRight() - popup.getWidth()),
                                anchor.getRight() - popup.getWidth());
    const int below = anchor.getBottom() + 10, above = anchor.getY() - popup.getHeight() - 10;
    // With an area from 0 to 1080, an editor from 700 to 900 and a popup 300 high, below is 910
    // and would end at 1210, so the popup goes to 390, above. If neither place fits, below wins.
    popup.setTopLeftPosition (x, below + popup.getHeight() <= area.getBottom() || above < area.getY() ? below : above);
}

void SidePanelWindows::followEditor (bool editorIsOnScreen)
{
    // Goes on only when the editor's state has changed since the last call. As hiddenWithEditor
    // starts as true, the first tick with the editor on screen counts as a return.
    if (editorIsOnScreen != hiddenWithEditor)
        return;

    hiddenWithEditor = ! editorIsOnScreen;

    for (auto& window : windows)
    {
        // isOpen is read here but not changed: it tells which popups to bring back, and one that
        // the user closed stays closed.
        if (! window.isOpen || window.popup == nullptr)
            continue;

        if (editorIsOnScreen)
            window.popup->showWithoutFocus();
        else
            window.popup->setVisible (false);
    }
}

void SidePanelWindows::showTimeWindow (FFTVisualizer& analyser) const
{
    analyser.setTimeWindow (processor.waveformTimeWindow);
}

// setVisible() does not go through closeButtonPressed(), so onClose is not called, and the flag
// and button are reset here. The popups themselves are kept for the next toggle.
void SidePanelWindows::hideWindows()
{
    for (auto& window : windows)
    {
        if (window.popup != nullptr)
            window.popup->setVisible (false);

        window.isOpen = false;
        window.button.setToggleState (false, juce::dontSendNotification);
    }
}

// Includes the panels of hidden popups, which would otherwise come back with old texts. The
// pointers remain owned by the popups.
std::vector<SidePanelComponent*> SidePanelWindows::getWindowPanels() const
{
    std::vector<SidePanelComponent*> panels;

    for (const auto& window : windows)
        if (window.panel != nullptr)
            panels.push_back (window.panel);

    return panels;
}

// Null for a section whose popup has not been made yet. A popup that is returned may be hidden.
SidePanelPopup* SidePanelWindows::getWindow (int section) const
{
    for (const auto& window : windows)
        if (window.section == section)
            return window.popup.get();

    return nullptr;
}

void SidePanelWindows::showSidePanelInfo() const
{
    guarded ({ "PluginEditor::showSidePanelInfo error: ", "PluginEditor::showSidePanelInfo unknown error" },
             [this]
             {
                 const auto yesNo = [] (bool yes) { return yes ? "Yes" : "No"; };
                 // Hiding the panel does not reset this, so the mode is reported even when
                 // "Visible" says No.
                 const auto section = currentSidePanelSection;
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

                 juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::InfoIcon, "SidePanel Debug Info",
                                                         text, "OK");
             });
}

} // namespace fendracor
