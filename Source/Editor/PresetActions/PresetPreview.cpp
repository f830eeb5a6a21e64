/*
 * Shows a stored preset in the controls for a while through hooks, without writing to a parameter.
 * Entering ends a running preview, fetches the preset, hands its values and a simulated fader
 * trace to the hooks, and then starts the timer. Ticks drive two timed effects, the REVERSE blink
 * and the value texts, both measured from the same start time. When these are over the preview
 * itself goes on until exitPreviewMode, which stops the timer and hands the controls back.
 */
#include "Editor/PresetActions/PresetPreview.h"

#include "Editor/PresetActions/SimulatedFaderTrace.h"
#include "Support/Guard.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

// With tickMs at 50, a blink step comes every 15 * 50 = 750 ms. The blink's end is checked on
// these steps alone, so with punctual ticks a limit of 2000 ms takes effect at the third step, at
// 2250 ms.
constexpr int ticksPerBlinkStep = 15;
constexpr juce::int64 blinkMs = 2000, valueTextMs = 1000;

} // namespace

// A key that the preset lacks reads as a void var, which is why each number is read with a
// fallback of its own; a missing reverse flag counts as off. The detection value is cut to a whole
// number and then limited to 1 to 5, so 2.9 gives 2 and 7 gives 5.
PreviewValues PreviewValues::of (const juce::ValueTree& preset)
{
    const auto read = [&] (const char* key, float fallback) { return getFloatFromVar (preset[key], fallback); };

    return { .threshold = read (ParamID::threshold, -20.0f),
             .range = read (ParamID::range, 0.0f),
             .attack = read (ParamID::attack, 1.0f),
             .hold = read (ParamID::hold, 50.0f),
             .release = read (ParamID::release, 50.0f),
             .curve = read (ParamID::curve, 0.0f),
             .knee = read (ParamID::knee, 0.0f),
             .hysteresis = read (ParamID::hysteresis, 0.0f),
             .accent = read (ParamID::accent, 0.0f),
             .actGain = read (ParamID::actGain, 0.0f),
             .detect = juce::jlimit (1, 5, (int) read (ParamID::detect, 1.0f)),
             .reverse = varToBool (preset[ParamID::reverse]) };
}

// Names and values are paired by position, so callers must pass the values in the order of this
// table. The array's fixed size of eight matches the table's length.
juce::String describeGateKnobs (const std::array<float, 8>& values)
{
    static constexpr const char* names[] { "Threshold", "Range", "Attack", "Hold",
                                           "Release",   "Curve", "Knee",   "Hysteresis" };
    juce::StringArray parts;

    for (size_t i = 0; i < values.size(); ++i)
        parts.add (juce::String (names[i]) + ": " + juce::String (values[i]));

    return parts.joinIntoString (", ");
}

PresetPreview::PresetPreview (const PresetSource& source, PresetInForce& presetInForce, PreviewHooks hooksToUse)
    : presets (source), inForce (presetInForce), hooks (std::move (hooksToUse))
{
}

PresetPreview::~PresetPreview() = default;

// The running preview ends before the fetch, so a name that cannot be found leaves no preview at
// all rather than the earlier one.
bool PresetPreview::enterPreviewMode (const juce::String& name)
{
    exitPreviewMode();

    // The guard's fallback is an empty optional, so a guarded failure and a preset that was not
    // found both take the branch below.
    const auto found =
        guardedOr (std::optional<FoundPreset>(), { "Preview mode error: ", {} }, [&] { return presets.fetch (name); });

    if (! found.has_value())
    {
        juce::Logger::writeToLog ("Preview mode failed for preset: " + name);
        return false;
    }

    // Set before the first hook runs, so that a hook which asks isPreviewMode or calls
    // exitPreviewMode finds the preview in force.
    previewing = true;
    previewPresetName = name;
    previewState = found->values;
    inForce.setPreviewName (name);

    const auto values = PreviewValues::of (previewState);

    if (hooks.showPreview)
        hooks.showPreview (values);

    // The trace is simulated from these six values; knee, hysteresis, accent and gain have no part
    // in it.
    const GateShape shape { .thresholdDb = values.threshold,
                            .rangeDb = values.range,
                            .attackMs = values.attack,
                            .holdMs = values.hold,
                            .releaseMs = values.release,
                            .curve = values.curve };

    if (hooks.showFaderTrace)
    {
        // The preview goes on without its trace.
        guarded ({ {}, "Fader graph update from preview parameters failed" },
                 [&]
                 {
                     hooks.showFaderTrace (simulateFaderTrace (shape));
                     juce::Logger::writeToLog ("Fader graph updated from preview parameters with enhanced simulation: "
                                               + describeFaderTrace (shape));
                 });
    }

    juce::Logger::writeToLog ("Applied preview parameters to knobs");

    // As the preset holds them, before any knob limits them to its range.
    const auto read = [&] (const char* key, float fallback) { return getFloatFromVar (previewState[key], fallback); };
    juce::Logger::writeToLog ("Preview values - "
                              + describeGateKnobs ({ read (ParamID::threshold, -20.0f), read (ParamID::range, 0.0f),
                                                     read (ParamID::attack, 1.0f), read (ParamID::hold, 50.0f),
                                                     read (ParamID::release, 50.0f), read (ParamID::curve, 0.0f),
                                                     read (ParamID::knee, -3.0f), read (ParamID::hysteresis, 0.0f) }));
    juce::Logger::writeToLog (juce::String (found->origin == PresetOrigin::factory
                                                ? "Entered preview mode for factory preset: "
                                                : "Entered preview mode for user preset: ")
                              + name);
    juce::Logger::writeToLog ("Preview mode: UI values remain live, only yellow tick marks show preview parameters");

    // One reading of the clock serves both effects. The counter restarts as well, so the first
    // blink step is a full 15 ticks away and REVERSE keeps its first look until then.
    const auto startMs = juce::Time::currentTimeMillis();
    previewBlinkCounter = 0;
    reverseBlinkActive = values.reverse;
    reverseBlinkPhase = false;
    reverseBlinkStartMs = startMs;
    showReverse (values.reverse ? ReverseLook::on : ReverseLook::off);
    juce::Logger::writeToLog ("Preview mode: Reverse button color reset to default grey");

    const auto reverseText = previewState[ParamID::reverse].toString();
    juce::Logger::writeToLog ("Preview: reverse=" + reverseText
                              + (values.reverse ? juce::String::fromUTF8 (" → Reverse button blinking for 2 seconds")
                                                : juce::String::fromUTF8 (" → Reverse button OFF")));
    juce::Logger::writeToLog ("Preview: detect=" + previewState[ParamID::detect].toString()
                              + juce::String::fromUTF8 (" → Detect switch set to ")
                              + juce::String (read (ParamID::detect, 0.0f)));

    previewValueTextShown = true;
    previewValueTextStartMs = startMs;

    if (hooks.showPreviewValueTexts)
        hooks.showPreviewValueTexts (true);

    // Started after the counters, flags and start times are set, as tick relies on all of them.
    startTimer (tickMs);
    juce::Logger::writeToLog ("Preview mode entered for preset: " + name);
    juce::Logger::writeToLog ("Preview parameters valid: " + juce::String (previewState.isValid() ? "true" : "false"));
    juce::Logger::writeToLog ("Preview parameters type: " + previewState.getType().toString());

    if (reverseBlinkActive)
        juce::Logger::writeToLog ("Preview mode: Reverse button blinking started for preset with reverse mode");

    return true;
}

// Does nothing without a preview, so callers need not check first. The flag is cleared before the
// hooks run, so a hook that calls back in here returns at once instead of ending the preview
// twice.
void PresetPreview::exitPreviewMode()
{
    if (! previewing)
        return;

    stopTimer();
    previewing = false;
    previewPresetName = {};
    reverseBlinkActive = reverseBlinkPhase = false;
    inForce.setPreviewName ({});

    // Skipped when the texts have already timed out, as tick has then told the hook to hide them.
    if (previewValueTextShown && hooks.showPreviewValueTexts)
        hooks.showPreviewValueTexts (false);

    previewValueTextShown = false;
    showReverse (ReverseLook::live);

    if (hooks.endPreview)
        hooks.endPreview();

    juce::Logger::writeToLog ("Preview mode exited, restored to: " + inForce.getShownName());
}

// The time must come from the same clock as the start times, in milliseconds since the epoch,
// since the two are subtracted.
void PresetPreview::tick (juce::int64 nowMs)
{
    if (! previewing)
        return;

    // Counts ticks, while the durations below compare times: late ticks stretch the blink steps,
    // but the end still depends on the time that has passed.
    if (++previewBlinkCounter >= ticksPerBlinkStep)
    {
        previewBlinkCounter = 0;

        if (reverseBlinkActive && nowMs - reverseBlinkStartMs >= blinkMs)
        {
            reverseBlinkActive = reverseBlinkPhase = false;
            showReverse (ReverseLook::off);
            juce::Logger::writeToLog ("Preview mode: Reverse button blinking ended - forced to OFF");
        }
        else if (reverseBlinkActive)
        {
            // The phase starts as false, so the first step shows orange and the next grey. With
            // punctual ticks that is orange at 750 ms, grey at 1500 ms and off at 2250 ms.
            showReverse (reverseBlinkPhase ? ReverseLook::grey : ReverseLook::orange);
            reverseBlinkPhase = ! reverseBlinkPhase;
        }
    }

    // Stands outside the blink step and is checked on each tick, so the texts go at the first tick
    // that is 1000 ms or more after the start. Clearing the flag makes this happen once per
    // preview.
    if (previewValueTextShown && nowMs - previewValueTextStartMs >= valueTextMs)
    {
        previewValueTextShown = false;

        if (hooks.showPreviewValueTexts)
            hooks.showPreviewValueTexts (false);

        juce::Logger::writeToLog ("Preview value text display ended - back to live values");
    }
}

void PresetPreview::timerCallback()
{
    tick (juce::Time::currentTimeMillis());
}

void PresetPreview::showReverse (ReverseLook look) const
{
    if (hooks.showReverseLook)
        hooks.showReverseLook (look);
}

} // namespace fendracor
