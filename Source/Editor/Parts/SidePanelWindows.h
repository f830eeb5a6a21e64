#pragma once

#include "Editor/Parts/ModeButtons.h"
#include "Editor/Parts/SidePanelPopup.h"
#include "SidePanel/SidePanelComponent.h"

namespace fendracor
{

/** Where the side panel's sections show: in the full layout the editor's own panel, one section at a time; in the
    mini layout a small window for each of the three section buttons, made on first use. The section buttons show
    what is open, also after a window has been closed by its own button. Message thread.
*/
class SidePanelWindows
{
public:
    SidePanelWindows (PluginProcessor& processorToShow, SidePanelComponent& editorPanel, ModeButtons& modeButtons);
    ~SidePanelWindows();

    /** The full layout's section buttons: shows the section in the editor's panel, or hides the panel if the
        section is already showing.
    */
    void showSidePanelSection (int section);

    /** The mini layout's section buttons. */
    void toggleAnalyzerWindow() { toggleWindow (windows[0]); }
    void toggleSidechainWindow() { toggleWindow (windows[1]); }
    void toggleUtilityWindow() { toggleWindow (windows[2]); }

    /** On a change of layout: hides the windows and turns their buttons off. */
    void hideWindows();

    /** Each refresh tick: the open windows go out of sight with the editor's window, where they would stay on top
        and go on drawing, and come back with it. They stay open meanwhile, as their buttons show.
    */
    void followEditor (bool editorIsOnScreen);

    /** The panels of the windows that exist, for a change of language. */
    std::vector<SidePanelComponent*> getWindowPanels() const;

    SidePanelPopup* getWindow (int section) const;

    /** Gives an analyser the waveform's time window, as a panel's analyser shows it from when it is shown. */
    void showTimeWindow (FFTVisualizer& analyser) const;

    /** Ctrl+Shift+I: where the editor's panel is and what it shows, in a message box. */
    void showSidePanelInfo() const;

    /** Called after the editor's panel has been shown, to bring the controls that it may cover back over it. */
    std::function<void()> onPanelShown;

    int currentSidePanelSection = SidePanelComponent::analyserSection;

private:
    struct Window
    {
        const char* title;
        int section;
        juce::TextButton& button;
        std::unique_ptr<SidePanelPopup> popup;
        SidePanelComponent* panel = nullptr;
        bool isOpen = false;
    };

    void toggleWindow (Window& window);
    void linkEditorPanelAnalysers();
    void placeBesideEditor (juce::Component& popup) const;

    PluginProcessor& processor;
    SidePanelComponent& sidePanel;
    std::array<Window, 3> windows;
    // Until the editor has been on screen, nobody has seen a window go with it: one opened before then stays.
    bool hiddenWithEditor = true;

    JUCE_DECLARE_NON_COPYABLE (SidePanelWindows)
};

} // namespace fendracor
