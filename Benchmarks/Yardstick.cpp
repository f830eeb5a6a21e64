/*
 * Times work against a yardstick run in the same loop, and reports both the ratio and the plain
 * times as counters. Audio cost keeps the least time of each block over the passes and averages
 * these per frame; drawing cost takes the median over the turns. A DrumTrack is both the processor
 * under test and its play head, and is prepared once, in its constructor.
 */
#include "Yardstick.h"

#include "Support/ParameterAccess.h"

namespace fendracor
{
namespace
{

/** The least time seen for each block of the loop: noise from the machine only ever adds to it. */
class BestTimes
{
public:
    // Starting from the largest double lets the first measurement of a block replace it.
    explicit BestTimes (size_t numBlocks) : seconds (numBlocks, std::numeric_limits<double>::max()) {}

    template <typename Work>
    void time (size_t block, Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        seconds[block] = std::min (seconds[block], elapsed.count());
    }

    double nanosecondsPerFrame() const
    {
        // Two blocks with best times of 10 and 14 microseconds give 24000 ns over 1024 frames,
        // about 23.4 ns.
        return 1.0e9 * std::reduce (seconds.begin(), seconds.end()) / (double) (seconds.size() * DrumTrack::blockSize);
    }

private:
    std::vector<double> seconds;
};

void runYardstick (const float* samples)
{
    // DoNotOptimize keeps the compiler from dropping conversions whose results go unused.
    for (int i = 0; i < DrumTrack::blockSize; ++i)
        benchmark::DoNotOptimize (
            juce::Decibels::decibelsToGain (juce::Decibels::gainToDecibels (std::abs (samples[i]))));
}

double secondsFor (const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, since nth_element reorders it. The list must not be empty; of four values it gives
// the third smallest.
double medianOf (std::vector<double> values)
{
    const auto middle = values.begin() + (std::ptrdiff_t) values.size() / 2;
    std::ranges::nth_element (values, middle);
    return *middle;
}

} // namespace

void measureDrawingCost (benchmark::State& state, juce::Rectangle<int> area, const std::function<void()>& work,
                         const std::function<void()>& betweenTurns)
{
    juce::Image translucent (juce::Image::ARGB, area.getWidth(), area.getHeight(), false, juce::SoftwareImageType());
    translucent.clear (area, juce::Colour (0x80e67514));
    juce::Image opaque (juce::Image::RGB, area.getWidth(), area.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics onOpaque (opaque);

    std::vector<double> yardsticks, costs;

    for ([[maybe_unused]] auto turn : state)
    {
        yardsticks.push_back (secondsFor ([&] { onOpaque.drawImageAt (translucent, 0, 0); }));
        costs.push_back (secondsFor (work));
        juce::NullCheckedInvocation::invoke (betweenTurns);
    }

    state.counters["yardsticks"] = medianOf (costs) / medianOf (yardsticks);
    state.counters["work_ms"] = 1.0e3 * medianOf (costs);
    state.counters["yardstick_ms"] = 1.0e3 * medianOf (yardsticks);
}

DrumTrack::DrumTrack (double sampleRate)
{
    for (const auto& [id, value] : host::drumLoopSettings)
        set (id, value);

    // The processor keeps this pointer, so a track must stay at the address where it was built.
    processor.setPlayHead (this);
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

void DrumTrack::set (const char* id, float value)
{
    setParameterIfChanged (processor.parameters, id, value);
}

juce::Optional<juce::AudioPlayHead::PositionInfo> DrumTrack::getPosition() const
{
    PositionInfo position;
    position.setIsPlaying (true);
    return position;
}

// There must be at least one track, and the first one's sample rate sets the loop that all of them
// play.
template <typename Sample>
void measureFrameCost (benchmark::State& state, std::span<DrumTrack> tracks, const std::function<void()>& betweenBlocks)
{
    const auto loop = host::makeDrumLoop (tracks[0].processor.currentSampleRate).samples;

    // A multiple of 1024 frames, so that the analysers' transforms fall into the same blocks on every pass.
    const auto numBlocks = (size_t) (loop.getNumSamples() / 1024 * 1024 / DrumTrack::blockSize);

    // A loop of 96500 frames gives 94 * 1024 / 512 = 188 blocks, and its last 244 frames are not
    // played.
    BestTimes yardstick (numBlocks), engine (numBlocks * tracks.size());
    juce::AudioBuffer<Sample> buffer (2, DrumTrack::blockSize);
    juce::MidiBuffer midi;

    for ([[maybe_unused]] auto pass : state)
        for (size_t block = 0; block < numBlocks; ++block)
        {
            const auto start = (int) block * DrumTrack::blockSize;
            yardstick.time (block, [&] { runYardstick (loop.getReadPointer (0, start)); });

            for (size_t track = 0; track < tracks.size(); ++track)
            {
                // processBlock works in place, so each track needs the input copied afresh; the
                // copy stays outside the timing.
                for (int channel = 0; channel < 2; ++channel)
                    std::copy_n (loop.getReadPointer (channel, start), DrumTrack::blockSize,
                                 buffer.getWritePointer (channel));

                // Each track has its own run of slots: with 188 blocks, block 3 of track 2 is slot
                // 379. The frame cost is therefore that of one track, however many play.
                engine.time (track * numBlocks + block, [&] { tracks[track].processor.processBlock (buffer, midi); });
            }

            juce::NullCheckedInvocation::invoke (betweenBlocks);
        }

    state.counters["yardsticks"] = engine.nanosecondsPerFrame() / yardstick.nanosecondsPerFrame();
    state.counters["frame_ns"] = engine.nanosecondsPerFrame();
    state.counters["yardstick_ns"] = yardstick.nanosecondsPerFrame();
}

// The template's body is visible only here, so another sample type needs its own line.
template void measureFrameCost<float> (benchmark::State&, std::span<DrumTrack>, const std::function<void()>&);
template void measureFrameCost<double> (benchmark::State&, std::span<DrumTrack>, const std::function<void()>&);

} // namespace fendracor
