// The cost of a stereo frame with no window open. The aim is at most 1.2 yardsticks in every mode.

#include "Yardstick.h"

namespace fendracor
{
namespace
{

constexpr int passes = 40;

template <typename Sample>
void detectionMode (benchmark::State& state)
{
    DrumTrack track;
    track.set (ParamID::detect, (float) state.range (0));
    measureFrameCost<Sample> (state, { &track, 1 });
}

void sampleRate (benchmark::State& state)
{
    DrumTrack track ((double) state.range (0));
    measureFrameCost<float> (state, { &track, 1 });
}

void instances (benchmark::State& state)
{
    std::vector<DrumTrack> tracks ((size_t) state.range (0));
    measureFrameCost<float> (state, tracks);
}

BENCHMARK (detectionMode<float>)->DenseRange (1, 5)->Iterations (passes);
BENCHMARK (detectionMode<double>)->DenseRange (1, 5)->Iterations (passes);
BENCHMARK (sampleRate)->Arg (44100)->Arg (96000)->Arg (192000)->Iterations (passes);
BENCHMARK (instances)->Arg (8)->Arg (32)->Iterations (passes);

} // namespace
} // namespace fendracor
