#pragma once

#include "Displays/NoiseGateGraphComponent.h"
#include "Displays/Waveform/WaveformComponent.h"
#include "Editor/Parts/KnobRow.h"
#include "Editor/Parts/ModeButtons.h"
#include "Editor/Parts/SidePanelWindows.h"

namespace fendracor
{

/** The window's modes, and what the mode buttons do: focus, with the gate graph beside the waveform; the mini layout,
    small and of a fixed size, whose section buttons open windows instead of the side panel; and advanced, in which
    the knob row can be used, where BASIC greys it out. Message thread.
*/
class EditorModes
{
public:
    /** The parts that the modes switch. The handlers of the mode buttons are set here. */
    struct Parts
    {
        juce::Component& editor;
        PluginProcessor& processor;
        WaveformComponent& waveform;
        NoiseGateGraphComponent& gateGraph;
        ModeButtons& modeButtons;
        KnobRow& knobRow;
        juce::Button& miniButton;
        SidePanelComponent& sidePanel;
        SidePanelWindows& sidePanelWindows;
    };

    static constexpr int fullHeight = 600, miniHeight = 180;

    explicit EditorModes (const Parts& partsToSwitch);
    ~EditorModes();

    void toggleFocusMode();

    /** In focus mode, the graph shows the threshold and range of the knobs. */
    void updateGateGraph();

    /** Until a fader trace gives them its corners, the control points stand where the parameters in force put them. */
    void updateFaderControlPoints();

    /** MINI's click: the parameter, then the layout. */
    void toggleMiniMode();

    /** Switches the layout without touching the miniMode parameter, which the caller has set. */
    void applyMiniMode (bool mini);

    void applyAdvancedOnly (bool advancedOnly);

    bool isMiniMode = false;

private:
    void connectModeButtons();

    Parts parts;

    JUCE_DECLARE_WEAK_REFERENCEABLE (EditorModes)
    JUCE_DECLARE_NON_COPYABLE (EditorModes)
};

} // namespace fendracor
