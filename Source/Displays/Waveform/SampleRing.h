#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace fendracor
{

/** The latest samples of a stream. It allocates, so it is not for the audio thread. */
class SampleRing
{
public:
    SampleRing() = default;
    explicit SampleRing (std::vector<float> oldestFirst) : samples (std::move (oldestFirst)) {}

    std::size_t size() const { return samples.size(); }

    /** Silence if the ring is empty. */
    float getOldest() const { return samples.empty() ? 0.0f : samples[oldest]; }

    /** Puts the sample in the place of the oldest one. */
    void shiftIn (float sample)
    {
        if (samples.empty())
            return;

        samples[oldest] = sample;

        if (++oldest == samples.size())
            oldest = 0;
    }

    /** Grows by the sample while the ring is shorter than the limit, and shifts it in from then on. */
    void append (float sample, std::size_t limit)
    {
        if (samples.size() >= limit)
            return shiftIn (sample);

        resize (samples.size() + 1);
        samples.back() = sample;
    }

    /** Cuts, or pads with silence, at the newest end. */
    void resize (std::size_t newSize)
    {
        std::ranges::rotate (samples, samples.begin() + (std::ptrdiff_t) oldest);
        oldest = 0;
        samples.resize (newSize);
    }

    /** Oldest first. */
    std::vector<float> toVector() const
    {
        std::vector<float> copy;
        copyTo (copy);
        return copy;
    }

    /** Oldest first, into a vector that keeps its memory from one copy to the next. */
    void copyTo (std::vector<float>& copy) const
    {
        copy.resize (samples.size());
        std::ranges::rotate_copy (samples, samples.begin() + (std::ptrdiff_t) oldest, copy.begin());
    }

private:
    std::vector<float> samples;
    std::size_t oldest = 0;
};

} // namespace fendracor
