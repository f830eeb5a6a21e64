#include "Editor/OpenEditor.h"
#include "Harness/Gestures.h"
#include "Harness/Rig.h"

namespace fendracor
{
namespace
{

/** Counts how often it is drawn, wherever it is put. */
struct PaintProbe : juce::Component
{
    void paint (juce::Graphics&) override { ++paints; }

    int paints = 0;
};

/** Whether the component, which lies over the waveform, is drawn again when the waveform redraws. A probe in its
    corner is drawn whenever the component is.
*/
void expectCopiedWhenTheWaveformRedraws (PluginEditor& editor, juce::Component& over)
{
    ASSERT_TRUE (over.isShowing());
    ASSERT_TRUE (over.getBounds().intersects (editor.waveform->getBounds()));

    PaintProbe probe;
    probe.setBounds (over.getLocalBounds().removeFromTop (4).removeFromLeft (4));
    over.addAndMakeVisible (probe);
    ASSERT_TRUE (pumpUntil ([&] { return probe.paints > 0; }));

    const auto paintsBefore = probe.paints;

    for (int frame = 0; frame < 5; ++frame)
    {
        editor.waveform->repaint();
        pumpMessages (40);
    }

    // The side panel's own refresh, once a second, may fall into the span; five redraws would be the waveform's.
    EXPECT_LE (probe.paints, paintsBefore + 1);

    over.repaint();
    EXPECT_TRUE (pumpUntil ([&] { return probe.paints > paintsBefore; })) << "the probe sees it drawn";
    over.removeChildComponent (&probe);
}

// The waveform redraws itself many times a second; what lies over it is copied, not drawn again each time.
TEST (OverTheWaveform, TheSidePanelAndTheReadoutsAreCopiedNotDrawnAgain)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);

    for (auto* button : { &editor->modeButtons.sidechainButton, &editor->modeButtons.analyzerButton })
    {
        SCOPED_TRACE (button->getButtonText());
        click (*button);
        expectCopiedWhenTheWaveformRedraws (*editor, editor->sidePanel);
        click (*button);
    }

    for (auto* group : { &editor->readouts.peakHold, &editor->readouts.signalTime, &editor->readouts.detector })
        for (auto* label : { &group->value, &group->unit, &group->title })
        {
            SCOPED_TRACE (label->getText());
            expectCopiedWhenTheWaveformRedraws (*editor, *label);
        }
}

} // namespace
} // namespace fendracor
