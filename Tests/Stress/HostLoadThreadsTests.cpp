#include "Editor/OpenEditor.h"
#include "Harness/Gestures.h"
#include "Stress/HostLoad.h"

namespace fendracor
{
namespace
{

using namespace std::chrono_literals;

constexpr int editorOpenings = 120;

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr bool underSanitizer = true;
#else
constexpr bool underSanitizer = false;
#endif
constexpr int stopTimeoutMs = 20000;

/** The last is more than the plug-in accepts, so blocks then reach an instance that has refused to prepare. */
constexpr std::array sampleRates { 22050.0, 44100.0, 48000.0, 96000.0, 192000.0, 384000.0 };

/** What a user does in a window while the music plays. A control that the layout hides is left alone. */
void useWindow (PluginEditor& editor, juce::Random& random)
{
    auto& buttons = editor.modeButtons;
    const std::array choices { &buttons.analyzerButton, &buttons.sidechainButton, &buttons.utilityButton,
                               &buttons.focusButton, &buttons.bypassButton };

    if (random.nextInt (6) == 0)
        editor.toggleMiniMode();
    else if (auto* button = choices[(size_t) random.nextInt ((int) choices.size())];
             isDisplayed (*button) && button->isEnabled())
        button->triggerClick();
}

/** Saves one instance and restores it into either, now and then cut or changed, and changes programs. */
void swapStates (const std::stop_token& stop, std::span<Track* const> tracks, std::atomic<int>& restored)
{
    juce::Random random (7);

    while (! stop.stop_requested())
    {
        auto& from = tracks[(size_t) random.nextInt (2)]->rig;
        auto& to = tracks[(size_t) random.nextInt (2)]->rig;
        auto state = from.saveState();

        if (random.nextInt (8) == 0)
        {
            const auto bytes = mutated ({ static_cast<const char*> (state.getData()), state.getSize() }, random);
            state.replaceAll (bytes.data(), bytes.size());
        }

        to.restoreState (state);
        ++restored;

        if (random.nextInt (4) == 0)
            to.processor.setCurrentProgram (random.nextInt (to.processor.getNumPrograms()));

        std::this_thread::sleep_for (1ms);
    }
}

juce::String textOf (const juce::MemoryBlock& state)
{
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize())->toString();
}

TEST (StressThreads, TwoInstancesStaySoundWhileAHostDoesEverythingAtOnceAndAfterARestart)
{
    Watchdog watchdog (60s);
    const LogCapture log;
    juce::Random random (11);
    std::vector<std::unique_ptr<Track>> tracks;
    tracks.push_back (std::make_unique<Track> (false, false));
    tracks.push_back (std::make_unique<Track> (true, true));
    const std::array trackList { tracks[0].get(), tracks[1].get() };

    std::atomic<int> statesRestored { 0 };
    std::vector<std::unique_ptr<Worker>> workers;

    for (const auto& track : tracks)
        workers.push_back (std::make_unique<Worker> (
            "audio", [&track, seed = (juce::int64) workers.size() + 1] (const std::stop_token& stop)
            { track->play (stop, seed); }));

    workers.push_back (std::make_unique<Worker> ("state", [&] (const std::stop_token& stop)
                                                 { swapStates (stop, trackList, statesRestored); }));

    std::array<std::optional<OpenEditor>, 2> editors;
    std::array<int, 2> blocksSeen {};

    for (int openings = 0, round = 0; openings < editorOpenings; ++round)
    {
        watchdog.feed ("opening, using and closing windows");
        const auto which = (size_t) random.nextInt (2);
        auto& editor = editors[which];
        auto& track = *tracks[which];

        if (editor.has_value())
        {
            editor.reset();
        }
        else
        {
            editor.emplace (track.rig.processor, false);
            ++openings;
            ASSERT_NE (editor->get(), nullptr);

            // Some in a window of their own, where they paint and the analysers analyse. Painting is slow enough
            // that all of them there would make the test long. Under a sanitizer a window takes longer to paint
            // than its timers allow, and JUCE then never returns from delivering messages, so none goes there.
            if (openings % 8 == 0 && ! underSanitizer)
            {
                (*editor)->addToDesktop (juce::ComponentPeer::windowIsTemporary);
                (*editor)->setVisible (true);
            }

            if (random.nextInt (6) == 0)
                editor.reset(); // Before its first tick
            else
                ASSERT_TRUE (pumpUntil ([&] { return (*editor)->isInitialised; }));
        }

        for (auto& open : editors)
            if (open.has_value() && (*open)->isInitialised)
                useWindow (**open, random);

        if (random.nextInt (6) == 0)
            track.changeRate (sampleRates[(size_t) random.nextInt ((int) sampleRates.size())]);
        else if (random.nextInt (6) == 0)
            track.rig.processor.setCurrentProgram (random.nextInt (track.rig.processor.getNumPrograms()));

        pumpMessages (random.nextInt (20));

        // Neither audio thread may be stuck while the rest goes on.
        if (round % 20 == 0)
        {
            ASSERT_TRUE (pumpUntil (
                [&] { return tracks[0]->blocksPlayed > blocksSeen[0] && tracks[1]->blocksPlayed > blocksSeen[1]; }))
                << "round " << round;

            for (size_t i = 0; i < tracks.size(); ++i)
                blocksSeen[i] = tracks[i]->blocksPlayed;
        }
    }

    watchdog.feed ("stopping the threads");

    for (auto& worker : workers)
        worker->stopWithin (stopTimeoutMs);

    for (auto& editor : editors)
        editor.reset();

    for (const auto& track : tracks)
    {
        EXPECT_EQ (track->blocksNotFinite, 0);
        EXPECT_GT (track->blocksPlayed, 200);

        auto& processor = track->rig.processor;
        EXPECT_EQ (processor.waveformView.lockForBlock(), nullptr) << "a closed window left a display linked";
        EXPECT_TRUE (processor.mainAnalyser.get() == nullptr && processor.sidechainAnalyser.get() == nullptr
                     && processor.windowAnalyser.get() == nullptr);
    }

    EXPECT_GT (statesRestored, 20);
    EXPECT_EQ (log.count ("xception"), 0);

    // The host closes its project and, later, opens it in a new instance.
    watchdog.feed ("shutting JUCE down and starting it again");
    const auto saved = tracks[0]->rig.saveState();
    tracks.clear();
    stopJuce();
    startJuce();

    Track track (false, false);
    track.rig.restoreState (saved);
    EXPECT_GT (track.rig.processor.getNumPrograms(), 1);
    EXPECT_EQ (textOf (track.rig.saveState()), textOf (saved));

    {
        const OpenEditor editor (track.rig.processor);
        ASSERT_NE (editor.get(), nullptr);
        click (editor->modeButtons.analyzerButton);
        Worker audio ("audio after the restart", [&] (const std::stop_token& stop) { track.play (stop, 5); });
        EXPECT_TRUE (pumpUntil ([&] { return track.blocksPlayed > 50; }));
        audio.stopWithin (stopTimeoutMs);
    }

    EXPECT_EQ (track.blocksNotFinite, 0);
    EXPECT_EQ (log.count ("xception"), 0);
}

} // namespace
} // namespace fendracor
