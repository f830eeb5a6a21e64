#pragma once

#include "Processor/Engine/Block.h"

#include <algorithm>

namespace fendracor
{

/** One bus of the current block, cleaned of non-finite samples. Audio thread. */
template <typename Sample>
class BusCopy
{
public:
    /** A block in which no sample exceeds the floor is taken as silence. */
    template <typename Floor>
    void copyFrom (std::span<Sample* const> source, std::size_t size, Floor floor)
    {
        numChannels = source.size();
        unsigned samplesAboveFloor = 0;

        for (std::size_t channel = 0; channel < numChannels; ++channel)
        {
            const auto* input = source[channel];

            for (std::size_t i = 0; i < size; ++i)
            {
                const auto sample = finiteOrZero (input[i]);
                channels[channel][i] = sample;
                samplesAboveFloor += std::abs ((Floor) sample) > floor ? 1u : 0u;
            }
        }

        if (samplesAboveFloor == 0)
            for (auto& channel : channels)
                std::fill_n (channel.begin(), size, Sample());
    }

    std::span<const BlockArray<Sample>> getChannels() const { return std::span (channels).first (numChannels); }

private:
    std::array<BlockArray<Sample>, maxChannelsPerBus> channels {};
    std::size_t numChannels = 0;
};

/** The first stage: keeps the inputs, since the output overwrites them in the host's buffer. Audio thread. */
template <typename Sample>
struct InputCopies
{
    void process (const HostBlock<Sample>& block, bool externalKey)
    {
        const auto key = externalKey ? block.sidechain : std::span<Sample* const>();

        mainInputCopy.copyFrom (block.main, block.size, signalFloor);
        sidechainInputCopy.copyFrom (key, block.size, sidechainFloor);
        busExists = ! key.empty();
        hasValidBuffer = sidechainCarriesSignal (block.size);
    }

    BusCopy<Sample> mainInputCopy;
    BusCopy<Sample> sidechainInputCopy; ///< Has no channels unless an external key is selected and connected.
    bool busExists = false, hasValidBuffer = false;

private:
    static constexpr float signalFloor = 0.001f;
    static constexpr double sidechainFloor = 1.0e-6;

    /** Only a status, so about 64 samples of each channel are enough to look at. */
    bool sidechainCarriesSignal (std::size_t size) const
    {
        const auto stride = std::max<std::size_t> (size / 64, 1);

        for (const auto& channel : sidechainInputCopy.getChannels())
            for (std::size_t i = 0; i < size; i += stride)
                if (std::abs ((float) channel[i]) > signalFloor)
                    return true;

        return false;
    }
};

} // namespace fendracor
