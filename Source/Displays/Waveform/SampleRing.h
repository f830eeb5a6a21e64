#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace fendracor
{

/** A stretch of samples, oldest first, read where it lies: some silence, then up to two runs of memory. It points into
    what it was made from, so it lasts only while that stays unchanged.
*/
class SampleView
{
public:
    using Run = std::span<const float>;

    SampleView() = default;
    SampleView (Run oldestRun, Run newestRun = {}, std::size_t leadingSilence = 0)
        : silence (leadingSilence), older (oldestRun), newer (newestRun)
    {
    }

    std::size_t size() const { return silence + older.size() + newer.size(); }
    bool empty() const { return size() == 0; }

    float operator[] (std::size_t index) const
    {
        if (index < silence)
            return 0.0f;

        index -= silence;
        return index < older.size() ? older[index] : newer[index - older.size()];
    }

    /** The larger magnitude of the sample there and the one after it, or of the last sample from there on. */
    float peakOfPairAt (std::size_t index) const
    {
        // Most pairs lie within one run, where they are read without working out the run for each sample.
        if (index >= silence)
        {
            const auto inOlder = index - silence;

            if (inOlder + 1 < older.size())
                return std::max (std::abs (older[inOlder]), std::abs (older[inOlder + 1]));

            if (const auto inNewer = inOlder - older.size(); inOlder >= older.size() && inNewer + 1 < newer.size())
                return std::max (std::abs (newer[inNewer]), std::abs (newer[inNewer + 1]));
        }

        const auto last = size() - 1;
        return std::max (std::abs ((*this)[std::min (index, last)]), std::abs ((*this)[std::min (index + 1, last)]));
    }

    /** The same samples, with that many of silence in front and as many cut from the newest end. */
    SampleView shiftedRight (std::size_t distance) const
    {
        const auto total = size();
        auto result = *this;
        result.silence = std::min (total, silence + distance);

        // What is left of the runs is their oldest part.
        const auto keptOlder = std::min (older.size(), total - result.silence);
        result.older = older.first (keptOlder);
        result.newer = newer.first (total - result.silence - keptOlder);
        return result;
    }

    /** The index of the first sample from there on whose magnitude matches, if any. */
    template <typename Predicate>
    std::optional<std::size_t> findMagnitude (std::size_t from, Predicate matches) const
    {
        if (from < silence && matches (0.0f))
            return from;

        auto offset = silence;

        for (const auto run : { older, newer })
        {
            auto i = std::max (from, offset) - offset;

            // Whole blocks are counted through, which the compiler does several samples at a time, until one holds a
            // match; the match is then looked for one sample after another. Shorter blocks are unrolled sample by
            // sample instead.
            constexpr std::size_t block = 64;

            for (; i + block <= run.size(); i += block)
            {
                int numMatches = 0;

                for (std::size_t k = 0; k < block; ++k)
                    numMatches += matches (std::abs (run[i + k])) ? 1 : 0;

                if (numMatches > 0)
                    break;
            }

            for (; i < run.size(); ++i)
                if (matches (std::abs (run[i])))
                    return offset + i;

            offset += run.size();
        }

        return {};
    }

    /** Oldest first. */
    std::vector<float> toVector() const
    {
        std::vector<float> copy (silence, 0.0f);
        copy.insert (copy.end(), older.begin(), older.end());
        copy.insert (copy.end(), newer.begin(), newer.end());
        return copy;
    }

private:
    std::size_t silence = 0;
    Run older, newer;
};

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

    /** Oldest first, read in place. */
    SampleView view() const
    {
        const auto all = std::span (samples);
        return { all.subspan (oldest), all.first (oldest) };
    }

    /** Oldest first. */
    std::vector<float> toVector() const { return view().toVector(); }

private:
    std::vector<float> samples;
    std::size_t oldest = 0;
};

} // namespace fendracor
