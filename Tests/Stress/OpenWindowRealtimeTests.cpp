#include "Displays/RepaintCounter.h"
#include "Editor/OpenEditor.h"
#include "Harness/Gestures.h"
#include "Harness/RealtimeWatch.h"
#include "Stress/HostLoad.h"

namespace fendracor
{
namespace
{

/** The analyser that the layout shows once ANALYZER is clicked: the side panel's, or in the mini layout that of a
    window of its own.
*/
FFTVisualizer& showAnalyser (PluginEditor& editor, bool mini)
{
    if (mini)
        editor.toggleMiniMode();

    click (editor.modeButtons.analyzerButton);

    if (! mini)
        return *editor.sidePanel.getAnalyser();

    const auto panels = editor.sidePanelWindows.getWindowPanels();

    if (panels.size() != 1)
        throw std::runtime_error ("The analyser window did not open");

    return *panels[0]->getAnalyser();
}

// Not among the tests for ThreadSanitizer, whose name holds "Threads": under it the window takes longer to paint than
// its timers allow, and JUCE then never returns from delivering messages.
TEST (OpenWindow, BlocksNeitherAllocateNorLockWhileTheAnalyserIsOnScreen)
{
    for (const auto mini : { false, true })
    {
        SCOPED_TRACE (mini ? "the mini layout's analyser window" : "the side panel of the full layout");
        Rig rig (48000.0, true);
        rig.processor.selectSidechainSource (SidechainSource::ext);
        OpenEditor editor (rig.processor);
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);

        auto& analyser = showAnalyser (*editor, mini);
        ASSERT_TRUE (analyser.isShowing());
        const int& repaints = RepaintCounter::attachTo (analyser);

        // The displays learn of the new rate inside the first block.
        rig.prepare (96000.0);

        std::atomic<int> blocks { 0 }, heapCalls { 0 }, locks { 0 };
        Worker audio ("audio",
                      [&] (const std::stop_token& stop)
                      {
                          juce::Random random (5);
                          juce::AudioBuffer<float> storage (4, Track::longestBlock);
                          juce::MidiBuffer midi;

                          while (! stop.stop_requested())
                          {
                              juce::AudioBuffer<float> block (storage.getArrayOfWritePointers(), 4,
                                                              1 + random.nextInt (Track::longestBlock));

                              for (int channel = 0; channel < 4; ++channel)
                                  for (int i = 0; i < block.getNumSamples(); ++i)
                                      block.setSample (channel, i, 0.5f * std::sin (0.05f * (float) (channel + i)));

                              const auto seen = watchRealtime ([&] { rig.processor.processBlock (block, midi); });
                              heapCalls += seen.heapCalls;
                              locks += seen.locks;
                              ++blocks;
                          }
                      });

        // The message thread meanwhile draws what the blocks feed, as it does in a host.
        const auto repaintsBefore = repaints;
        EXPECT_TRUE (pumpUntil ([&] { return blocks > 300 && repaints > repaintsBefore + 5; }))
            << blocks << " blocks, " << repaints - repaintsBefore << " pictures";
        audio.stopWithin (20000);

        EXPECT_EQ (heapCalls, 0);
        EXPECT_EQ (locks, 0);
    }
}

} // namespace
} // namespace fendracor
