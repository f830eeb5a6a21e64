/*
 * Measures how long the ambience rings on after its input stops, and holds the result against
 * other sample rates and against the tail length that the host is told. Each Room has its own rig
 * and processor, so no room hears what another has left behind. Within a room, longestTail() sends
 * one-second signals through tailAfter() one after another and keeps the greatest result, in
 * seconds.
 */
#include "Harness/Harness.h"
#include "Harness/Rig.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

using namespace ParamID;

constexpr float tailFloor = 1.0e-4f; // -80 dB

/** A gate that never closes, with its ambience at the wet level's top, on a mono or stereo bus. */
struct Room
{
    Room (double sampleRate, int mode, int numChannels = 2) : rig (sampleRate)
    {
        if (numChannels == 1)
        {
            // The buses change while the processor is released, and the rig then prepares it again
            // to run with the mono layout.
            rig.processor.releaseResources();
            juce::AudioProcessor::BusesLayout layout;
            layout.inputBuses = { juce::AudioChannelSet::mono(), juce::AudioChannelSet::disabled() };
            layout.outputBuses = { juce::AudioChannelSet::mono() };
            EXPECT_TRUE (rig.processor.setBusesLayout (layout));
            rig.prepare (sampleRate);
        }

        rig.set (range, 0);
        rig.change ({ .ambienceMode = mode, .ambienceWetLevel = 1.0f });
    }

    /** Seconds from the end of the input until the output stays below -80 dB. */
    double tailAfter (const Signal& input)
    {
        const auto sampleRate = rig.processor.getSampleRate();
        const auto output = rig.play (input + steady (0.0f, (int) (4 * sampleRate)));
        // The search runs backwards, so the distance to rend() counts the samples up to and
        // including the last loud one. At 44100 Hz, a last loud sample at index 66149 after 44100
        // samples of input leaves 22050, or 0.5 s. A tail that ends before its input comes out
        // negative, which longestTail() raises to 0.
        const auto last =
            std::find_if (output.rbegin(), output.rend(), [] (float x) { return std::abs (x) >= tailFloor; });
        return (double) ((int) std::distance (last, output.rend()) - (int) input.size()) / sampleRate;
    }

    /** The loudest tail that the room makes of a second at full scale. */
    double longestTail()
    {
        const auto sampleRate = rig.processor.getSampleRate();
        const auto second = (int) sampleRate;
        auto longest = 0.0;

        for (const auto& input :
             { steady (1.0f, second), tone (40, 1.0f, second, sampleRate), tone (1000, 1.0f, second, sampleRate) })
            longest = std::max (longest, tailAfter (input));

        return longest;
    }

    Rig rig;
};

TEST (Ambience, RingsAsLongAtEveryRate)
{
    for (const auto mode : { 1, 2, 3 })
    {
        const auto atCdRate = Room (44100.0, mode).longestTail();

        for (const auto rate : { 48000.0, 96000.0, 192000.0 })
            EXPECT_NEAR (Room (rate, mode).longestTail(), atCdRate, 0.001) << mode << " at " << rate;
    }
}

TEST (Ambience, TheHostIsToldATailThatCoversEveryRoomOfTheWindow)
{
    for (const auto channels : { 1, 2 })
    {
        SCOPED_TRACE (channels);
        const auto reportedFor = [&] (int mode)
        { return Room (96000.0, mode, channels).rig.processor.getTailLengthSeconds(); };
        const auto offered = reportedFor (AmbienceMode::mediumRoom);

        EXPECT_EQ (reportedFor (AmbienceMode::off), offered) << "so that switching rooms needs no word to the host";
        EXPECT_EQ (reportedFor (AmbienceMode::smallRoom), offered);

        for (const auto mode : { 1, 2, 3 })
            for (const auto rate : { 44100.0, 192000.0 })
            {
                Room room (rate, mode, channels);
                const auto heard = room.longestTail();
                const auto reported = room.rig.processor.getTailLengthSeconds();

                // A heard tail of 1 s allows a report from 1 s to just under 1.1 s. A room that
                // made no tail at all could not pass both checks.
                EXPECT_GE (reported, heard) << mode << " at " << rate;
                EXPECT_LT (reported, 1.1 * heard) << mode << " at " << rate;
            }
    }
}

} // namespace
} // namespace fendracor
