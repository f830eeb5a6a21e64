#pragma once

#include "Processor/Engine/Ambience.h"
#include "Processor/Engine/DisplayFeeder.h"
#include "Processor/Engine/GateFader.h"
#include "Processor/Engine/KeyDetector.h"
#include "Processor/Engine/Meters.h"
#include "Processor/Engine/OutputStage.h"

namespace fendracor
{

/** The displays that one block feeds. Any of them may be null. */
struct BlockDisplays
{
    WaveformFeed* waveform = nullptr;
    AnalyserFeed* mainAnalyser = nullptr;
    AnalyserFeed* sidechainAnalyser = nullptr;
    AnalyserFeed* windowAnalyser = nullptr;
};

/** Connects the stages. Each runs over the whole block before the next begins:

        input copies -> key detector -> gate and fader -> output stage -> ambience
                              \_______________\_______________\______________\__> meters, displays

    It holds all its buffers from construction, so it belongs on the heap. The process calls are for the audio
    thread; prepare and release are for whichever thread the host uses while no block runs.
*/
class GateEngine
{
public:
    explicit GateEngine (EngineReadings& readingsToPublish) : readings (readingsToPublish) {}

    void prepare (double sampleRate, float rangeDb);
    void release();

    /** Any thread. The gate is at rest, with its fader at the range, when the next block begins. */
    void requestReset (float rangeDb);

    template <typename Sample>
    void process (const HostBlock<Sample>& block, const BlockSettings& settings, const BlockDisplays& displays);

    /** Only the input and output gains, for a host that bypasses the plug-in itself. */
    template <typename Sample>
    void processBypassed (const HostBlock<Sample>& block, float inputDb, float outputDb, WaveformFeed* waveform);

private:
    /** The stages that work in the host's precision. */
    template <typename Sample>
    struct Path
    {
        explicit Path (RmsWindow& window) : detector (window) {}

        InputCopies<Sample> inputs;
        KeyDetector<Sample> detector;
        OutputStage<Sample> output;
    };

    template <typename Sample>
    void feedAnalysers (const InputCopies<Sample>& inputs, std::size_t size, const BlockSettings& settings,
                        const BlockDisplays& displays);

    void restAt (float gain);

    EngineReadings& readings;
    std::atomic<bool> resetRequested { false };

    RmsWindow rmsWindow;
    std::tuple<Path<float>, Path<double>> paths { rmsWindow, rmsWindow };
    KeyLevels levels {};
    GateFader fader;
    FaderTrack faderTrack {};
    Ambience ambience;
    Meters meters { readings };
    DisplayFeeder feeder;
};

} // namespace fendracor
