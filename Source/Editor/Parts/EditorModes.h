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
        juce::AudioProcessorEditor& editor;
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

    /** The least size at which no control of the layout lies over another: the knob row's fourteen 60-pixel pairs
        with 20 pixels at each end, where the bottom bar's two groups also still fit, and room below the preset bar
        for the side panel, whose bottom lies 200 pixels above the window's.
    */
    static constexpr int leastWidth = 880, leastFullHeight = 480;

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

    /** Tells the host the least size of the layout in force, and whether it may change the size at all. */
    void applySizeLimits();

    /** Where the layout in force lies: the window, or its least size where a host keeps the window smaller. The
        window then cuts it off at its edges.
    */
    juce::Rectangle<int> getLayoutBounds() const;

    /** In focus mode, at its place beside the waveform, and only ever dragged about the waveform. */
    void placeGateGraph();

    bool isMiniMode = false;

private:
    void connectModeButtons();

    Parts parts;

    JUCE_DECLARE_WEAK_REFERENCEABLE (EditorModes)
    JUCE_DECLARE_NON_COPYABLE (EditorModes)
};

} // namespace fendracor
