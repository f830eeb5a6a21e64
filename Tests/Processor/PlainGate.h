/*
 * Computes the gate's output and meters in the plainest way, as a reference for the engine.
 * process() cuts a block into chunks; for each one, detect() finds a level, moveFader() takes one
 * step, and output() and meter() then handle the samples one by one. The settings are fixed for
 * the object's life, while the filters, window, fader and meters carry over between blocks. Chunks
 * start anew with each block, so a comparison needs both sides to be given the same blocks.
 */
#pragma once

#include <juce_dsp/juce_dsp.h>

#include <deque>

namespace fendracor
{

/** The gate's arithmetic, written out sample by sample with no thought for speed. It shares no code with the engine,
    and is what the engine's shortcuts are held against.
*/
template <typename Sample>
class PlainGate
{
public:
    using Buffer = juce::AudioBuffer<Sample>;

    struct Settings
    {
        // Levels and gains are in decibels, times in milliseconds. The fields stand in the order
        // in which randomise() names them, as designated initialisers require.
        float threshold, knee, hysteresis, range, attack, hold, release, curve, accent, actGain, saturation;
        float inputGain, outputGain, keyGainDb, highPassHz, lowPassHz;
        int detect;
        bool reverse, external, highPass, lowPass, saturates;
    };

    PlainGate (const Settings& settings, double sampleRate) : s (settings), rate ((float) sampleRate)
    {
        highPass.coefficients = juce::dsp::IIR::Coefficients<Sample>::makeHighPass (sampleRate, s.highPassHz);
        lowPass.coefficients = juce::dsp::IIR::Coefficients<Sample>::makeLowPass (sampleRate, s.lowPassHz);
    }

    /** Channels 0 and 1 are the main bus, 2 and 3 the sidechain. */
    void process (Buffer& buffer)
    {
        const auto size = buffer.getNumSamples();
        // A block of 100 samples in modes 2 to 5 gives chunks of 40, 40 and 20. The fader's time
        // advances by the true length of each.
        const auto chunk = s.detect == 1 ? 1 : 40;

        // Only the main channels are cleared. The detector, fader and meters still run, so an
        // external key can open the gate during a silent block.
        if ((float) std::max (buffer.getMagnitude (0, 0, size), buffer.getMagnitude (1, 0, size)) <= 0.001f)
            for (const auto channel : { 0, 1 })
                buffer.clear (channel, 0, size);

        for (int start = 0; start < size; start += chunk)
        {
            const auto end = std::min (start + chunk, size);
            // Reads the whole chunk before any of it is overwritten, since the main channels are
            // also the key when no external one is used.
            const auto level = detect (buffer, start, end);
            // The input gain counts towards the threshold: a level of -26 dB with 9 dB of input
            // gain is compared as -17 dB.
            const auto levelDb = juce::Decibels::gainToDecibels ((float) (level * gainOf (s.inputGain)));
            moveFader (levelDb, (float) (end - start) * (1000.0f / rate));

            for (auto i = start; i < end; ++i)
            {
                // Kept because the loop below overwrites it, while meter() needs the input.
                const auto input = (float) buffer.getSample (0, i);

                for (const auto channel : { 0, 1 })
                    buffer.setSample (channel, i, output (buffer.getSample (channel, i)));

                const auto peak =
                    (float) std::max (std::abs (buffer.getSample (0, i)), std::abs (buffer.getSample (1, i)));
                meter ((float) level, levelDb, input, peak);
            }
        }
    }

    float keyMeter = 0, outputMeter = 0, aGainMeter = 0, heldPeak = 0, hysteresisPosition = 0, overThresholdMs = 0;

private:
    // -20 dB gives 0.1, and anything from -100 dB down gives exactly 0.
    static float gainOf (float decibels) { return decibels > -100.0f ? std::pow (10.0f, 0.05f * decibels) : 0.0f; }
    float openDb() const { return s.threshold + s.knee; }
    // With a threshold of -20, a knee of -3 and a hysteresis of -6, the gate opens above -23 dB
    // and can close at -29 dB.
    float closeDb() const { return openDb() + s.hysteresis; }

    Sample keyAt (const Buffer& buffer, int i)
    {
        const auto first = s.external ? 2 : 0;
        auto key = std::max (std::abs (buffer.getSample (first, i)), std::abs (buffer.getSample (first + 1, i)));

        // A silent sample returns before the filters, so their state stands still until the key
        // sounds again.
        if (key <= 0)
            return 0;

        key = s.highPass ? highPass.processSample (key) : key;
        key = s.lowPass ? lowPass.processSample (key) : key;

        // Only an external key is made up for its filtering, by 1.6 for one filter and 2.5 for
        // both.
        if (s.external && (s.highPass || s.lowPass))
            key *= s.highPass && s.lowPass ? 2.5f : 1.6f;

        return key * gainOf (s.keyGainDb);
    }

    Sample detect (const Buffer& buffer, int start, int end)
    {
        Sample peak = 0;

        for (auto i = start; i < end; ++i)
        {
            const auto key = keyAt (buffer, i);
            peak = std::max (peak, key);
            // One value leaves for each that enters, so the window stays at 240. It also slides in
            // the peak modes, which do not read it.
            window.pop_front();
            window.push_back ((float) key);
        }

        if (s.detect <= 2)
            return peak;

        // Zeros are left out of the mean: 60 samples of 0.5 among 180 zeros give an RMS of 0.5,
        // not 0.25. An all-zero window gives 0 without a division.
        const auto count = std::ranges::count_if (window, [] (double value) { return std::abs (value) > 0; });
        const auto sum = std::inner_product (window.begin(), window.end(), window.begin(), 0.0);
        const auto rms = (Sample) (count > 0 ? std::sqrt (sum / (double) count) : 0.0);
        rmsPeak = rms > rmsPeak ? rms : (s.detect == 4 ? 0.98f : 0.99f) * rmsPeak;

        // Smoothing takes one step per chunk, however short the chunk is.
        return smoothed = s.detect == 3   ? 0.14999998f * rms + 0.85f * smoothed
                          : s.detect == 4 ? 0.100000024f * rmsPeak + 0.9f * smoothed
                                          : 0.050000012f * rmsPeak + 0.95f * smoothed;
    }

    float shape (float progress) const
    {
        const auto t = std::min (progress, 1.0f), k = 1.0f - s.curve / 12.0f;
        // The cubic runs from 0 to 1 and passes 0.5 halfway for any curve. A quarter of the way
        // in, a curve of 0 gives 0.25, 12 gives about 0.16 and -12 about 0.34.
        return std::abs (s.curve) < 0.001f ? t : (3 - 3 * k) * t * t + (2 * k - 2) * t * t * t + k * t;
    }

    void moveFader (float levelDb, float ms)
    {
        const auto rest = s.reverse ? 0.0f : s.range, active = s.reverse ? s.range : 0.0f;

        // An attack can break off a release, but not start again during an attack or hold. If the
        // level is still above the threshold when a timed hold ends, the release begins and the
        // next step starts a new attack.
        if (levelDb > openDb() && ! attacking && ! holding)
        {
            attacking = true;
            releasing = false;
            elapsed = held = 0;
        }
        else if (holding && (s.hold > 0 ? (held += ms) >= s.hold : levelDb <= closeDb()))
        {
            holding = false;
            releasing = true;
            elapsed = 0;
        }

        auto position = rest;
        // Read before the attack can end below, so the chunk that completes the attack still gets
        // the accent.
        inAttack = attacking;

        if (attacking)
        {
            const auto t = (elapsed += ms) / s.attack;
            position = t >= 1 ? active : s.range * (s.reverse ? shape (t) : 1 - shape (t));
            attacking = t < 1;
            holding = ! attacking;
        }
        else if (holding)
            position = active + (levelDb > openDb() ? std::min (2.0f, 0.1f * (levelDb - openDb())) : 0.0f);
        else if (releasing)
        {
            const auto t = (elapsed += ms) / s.release;
            position = s.range * (s.reverse ? 1 - shape (t) : shape (t));
            // A jump of more than 10 dB is taken a tenth at a time: from 0 towards -68 dB, the
            // first step goes to -6.8 dB.
            position = std::abs (position - lastRelease) > 10 ? 0.1f * position + 0.9f * lastRelease : position;
            releasing = t < 1;
            lastRelease = releasing ? position : 0;
            position = releasing ? position : rest;
        }

        const auto target = gainOf (position);
        // Larger moves cover 2% of the distance in a step, so opening from 0 to 1 begins with
        // 0.02. Within 0.05 of the target, the gain lands on it at once.
        gain = std::abs (target - gain) > 0.05f ? 0.01999998f * target + 0.98f * gain : target;
    }

    Sample output (Sample input) const
    {
        // Between gains of 0.99 and 1 the fader's gain gives way to actGain, so a gain above 1
        // from the hold is not heard as such. The drive is at least 0.1, which keeps tanh (drive)
        // from being 0 as a divisor.
        const auto a = std::clamp ((gain - 0.99f) / 0.01f, 0.0f, 1.0f), drive = std::clamp (s.saturation, 0.1f, 10.0f);
        Sample y = (gain >= 0.99f ? (1 - a) * gain + a * gainOf (s.actGain) : gain) * (gainOf (s.inputGain) * input);
        y = s.saturates ? std::tanh (drive * (float) y) / std::tanh (drive) : y;
        y *= gainOf (s.outputGain);
        y = std::abs (y) > 10 ? 0 : std::clamp<Sample> (y, -1, 1);
        // The accent comes after the limiter, so its result has to be limited again.
        return inAttack && s.accent > 0.001f ? std::clamp<Sample> (gainOf (s.accent) * y, -1, 1) : y;
    }

    void meter (float level, float levelDb, float input, float outputPeak)
    {
        keyMeter = std::max (level, 0.999f * keyMeter);
        outputMeter = std::max (outputPeak, 0.999f * outputMeter);
        aGainMeter = std::max (gain >= 1 ? std::abs (gainOf (s.actGain) * input) : 0, 0.999f * aGainMeter);
        // Without hysteresis there is no span to divide by, and the position is 0.
        hysteresisPosition =
            s.hysteresis < -0.001f ? std::clamp ((levelDb - closeDb()) / -s.hysteresis, 0.0f, 1.0f) : 0;

        if (levelDb > openDb())
            ++samplesOver;
        else if (samplesOver > 0)
            overThresholdMs = (float) std::exchange (samplesOver, 0) * 1000 / rate;

        // Only a level above the held one restarts the count, so a steady level begins its three
        // seconds at its first sample.
        samplesSincePeak = level > heldPeak ? 0 : samplesSincePeak + 1;
        const auto holdSamples = (int) std::lround (3 * rate);
        // Scaled to the rate: at 96 kHz each sample takes the square root of 0.9999, and twice as
        // many samples give the same fall per second.
        const auto decay = (float) std::pow (0.9999, 48000 / rate);
        heldPeak = samplesSincePeak == 0 ? level : samplesSincePeak > holdSamples ? decay * heldPeak : heldPeak;
    }

    // Must stay ahead of gain, whose initial value reads the range from it; members are
    // initialised in the order of their declaration.
    const Settings s;
    const float rate;
    juce::dsp::IIR::Filter<Sample> highPass, lowPass;
    std::deque<double> window = std::deque<double> (240);
    Sample rmsPeak = 0, smoothed = 0;
    bool attacking = false, holding = false, releasing = false, inAttack = false;
    float elapsed = 0, held = 0, lastRelease = 0, gain = gainOf (s.range);
    int samplesOver = 0, samplesSincePeak = 0;
};

} // namespace fendracor
