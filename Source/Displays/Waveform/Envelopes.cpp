/*
 * Turns the gate's parameters into levels in decibels over the width of the waveform. The two
 * classes find an onset in the samples once, in their constructors, and fix the times of attack,
 * hold and release from it; their level queries then only compare a position with those times. The
 * focus envelope needs no samples, because its attack starts at the reference line.
 */
#include "Displays/Waveform/Envelopes.h"

#include "Displays/Waveform/TraceMath.h"

#include <ranges>

namespace fendracor
{
namespace
{

using Index = std::optional<std::size_t>;

Index findInputOnset (const WaveformScene& scene, const SampleView& input)
{
    // Focus mode has an onset whatever the signal holds, so its envelopes open even on silence.
    if (scene.focus)
        return (std::size_t) ((float) input.size() * WaveformScene::referencePosition);

    const auto threshold = juce::Decibels::decibelsToGain (scene.gate.thresholdDb);
    return input.findMagnitude (0, [=] (float level) { return level > threshold; });
}

/** The first jump in level that is more than a click. */
Index findRise (const SampleView& samples)
{
    constexpr float jump = 0.05f, audible = 0.005f;
    constexpr std::size_t sustain = 10;

    // Two samples are needed before the jump and ten from it on, so fewer than 13 samples give no
    // rise. After levels of 0.01 and 0.03 the next must exceed 0.07, and it and the nine that
    // follow must all stay above 0.005.
    for (std::size_t i = 2; i + sustain < samples.size(); ++i)
    {
        const auto before = (std::abs (samples[i - 2]) + std::abs (samples[i - 1])) / 2.0f;

        const auto isAudible = [&] (std::size_t k) { return std::abs (samples[k]) > audible; };

        if (std::abs (samples[i]) - before > jump && std::ranges::all_of (std::views::iota (i, i + sustain), isAudible))
            return i;
    }

    return {};
}

} // namespace

OpeningEnvelope::OpeningEnvelope (const WaveformScene& scene, const SampleView& input)
    : gate (scene.gate), focus (scene.focus)
{
    const auto window = scene.timeWindowMs;
    const auto size = (float) input.size();
    // The last sample lies at the right edge, hence the division by one less than the size: of
    // 1001 samples over 1000 ms, index 100 is at 100 ms. Later indices are held at the edge.
    const auto timeOf = [&] (float index) { return std::min (index, size - 1.0f) / (size - 1.0f) * window; };

    // An onset at the first sample is still one: the oldest sample shown may already be above the threshold.
    const auto found = findInputOnset (scene, input);
    const auto onset = (float) found.value_or (0);
    opens = found.has_value();
    attackStart = timeOf (onset);
    attackEnd = attackStart + gate.attackMs;

    // The hold is counted from a whole sample.
    auto holdStart = std::floor (size * (std::min (attackEnd, window) / window));

    // An attack shorter than a sample can round down to the onset or before it, so the attack is
    // then counted in whole samples from the onset itself.
    if (holdStart <= onset)
        holdStart = onset + std::floor (size * gate.attackMs / window);

    holdEnd = timeOf (holdStart) + gate.holdMs;
    releaseMiddle = holdEnd + 0.5f * gate.releaseMs;
    releaseEnd = holdEnd + gate.releaseMs;
}

float OpeningEnvelope::getLevelDb (float ms) const
{
    constexpr float longestAttackWithKneeMs = 10.0f, fullScaleOverhangMs = 1.0f;

    // The stages are tested in order of time, and each test relies on the earlier ones having
    // returned.
    if (! opens || ms < attackStart)
        return gate.getFloorDb();

    // An attack of 0 ms never enters this branch, which keeps the division below from dividing by
    // zero.
    if (ms < attackEnd)
    {
        const auto kneeDb = gate.attackMs <= longestAttackWithKneeMs ? gate.kneeDb : 0.0f;
        return gate.getFloorDb() + kneeDb + (gate.accentDb - gate.rangeDb) * (ms - attackStart) / gate.attackMs;
    }

    // Tested before the full scale stage, so a release shorter than the overhang cuts it off. A
    // release of 0 ms also ends here, before the division by it.
    if (ms >= releaseEnd)
        return gate.getFloorDb();

    // While held open, the normal view stands at full scale, and the focus view at the threshold.
    if (! focus && ms < holdEnd + fullScaleOverhangMs)
        return 0.0f;

    if (ms < holdEnd)
        return gate.thresholdDb;

    return gate.thresholdDb + gate.rangeDb * applySCurve ((ms - holdEnd) / gate.releaseMs, gate.curve);
}

DuckingEnvelope::DuckingEnvelope (const WaveformScene& scene, const WaveformSamples& samples) : gate (scene.gate)
{
    // Outside focus mode a jump in the output sets the start, and the input's threshold crossing
    // serves only when there is none.
    auto onset = scene.focus ? Index() : findRise (samples.output);

    if (! onset.has_value())
        onset = findInputOnset (scene, samples.input);

    // Without an onset, ducks stays false and the level rests at the threshold throughout.
    if (! onset.has_value())
        return;

    const auto positionOf = [&] (std::size_t index) { return (float) index / (float) (samples.input.size() - 1); };
    const auto threshold = juce::Decibels::decibelsToGain (gate.thresholdDb);
    const auto quiet = samples.input.findMagnitude (*onset, [=] (float level) { return level < threshold; });

    ducks = true;
    attackStart = positionOf (*onset);
    attackEnd = attackStart + gate.attackMs / scene.timeWindowMs;
    // The hold starts where the input falls below the threshold at or after the onset, or at the
    // end of the attack if it never does. Times become shares of the width: 50 ms of a 1000 ms
    // window is 0.05.
    holdEnd = (quiet.has_value() ? positionOf (*quiet) : attackEnd) + gate.holdMs / scene.timeWindowMs;
    releaseLength = gate.releaseMs / scene.timeWindowMs;
}

float DuckingEnvelope::getLevelDb (float position) const
{
    const auto moveAt = [&] (float start, float length)
    { return gate.rangeDb * applySCurve ((position - start) / length, gate.curve); };

    if (! ducks || position < attackStart)
        return gate.thresholdDb;

    if (position < attackEnd)
        return gate.thresholdDb + moveAt (attackStart, attackEnd - attackStart);

    // The floor holds until the hold ends; from then on the release takes back a growing share of
    // the range.
    return gate.getFloorDb() - (position <= holdEnd ? 0.0f : moveAt (holdEnd, releaseLength));
}

float getFocusEnvelopeDb (const WaveformScene& scene, float ms)
{
    const auto& gate = scene.gate;
    const auto sinceAttack = ms - WaveformScene::referencePosition * scene.timeWindowMs;
    const auto sinceRelease = sinceAttack - gate.attackMs - gate.holdMs;

    // The clamp gives 0 before the attack and 1 through the hold. With an attack of 10 ms and a
    // hold of 40, travel is 0.5 at 5 ms after the reference line and 1 at 30 ms.
    const auto travel = sinceRelease < 0.0f ? std::clamp (sinceAttack / gate.attackMs, 0.0f, 1.0f)
                                            : 1.0f - applySCurve (sinceRelease / gate.releaseMs, gate.curve);

    // Full travel brings the normal gate to its threshold, but the reversed one to the threshold
    // plus the range.
    return gate.thresholdDb + gate.rangeDb * (scene.reverse ? travel : 1.0f - travel);
}

} // namespace fendracor
