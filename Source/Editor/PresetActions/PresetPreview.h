#pragma once

#include "Editor/PresetActions/PresetInForce.h"
#include "Editor/PresetActions/PresetSource.h"

#include <juce_events/juce_events.h>

namespace fendracor
{

/** A preset's values as the controls show them during its preview. */
struct PreviewValues
{
    float threshold, range, attack, hold, release, curve, knee, hysteresis, accent, actGain;
    int detect;
    bool reverse;

    static PreviewValues of (const juce::ValueTree& preset);
};

/** The eight knobs of the gate's shape, threshold to hysteresis, as the preview logs them: "Threshold: -20, ...". */
juce::String describeGateKnobs (const std::array<float, 8>& values);

/** How the REVERSE button looks while a preview plays with it. */
enum class ReverseLook
{
    live,   ///< As the reverse mode in force
    on,     ///< Toggled on, but grey: the previewed preset reverses
    orange, ///< The two phases of the blink
    grey,
    off
};

/** What a preview shows in the window. Any of them may be empty. */
struct PreviewHooks
{
    /** The knobs, the detection switch and REVERSE show the preset; the knobs' preview marks go on. */
    std::function<void (const PreviewValues&)> showPreview;

    /** The controls follow the parameters again; the preview marks go off. */
    std::function<void()> endPreview;

    std::function<void (ReverseLook)> showReverseLook;
    std::function<void (bool)> showPreviewValueTexts;
    std::function<void (const std::vector<float>& gains)> showFaderTrace;
};

/** Auditions a preset in the controls without loading it: the parameters, and so the sound, stay as they are.
    The preview ends when another starts, when a preset is loaded, when the preset tree closes or when the user
    touches a control. Message thread.
*/
class PresetPreview : private juce::Timer
{
public:
    static constexpr int tickMs = 50;

    PresetPreview (const PresetSource& source, PresetInForce& presetInForce, PreviewHooks hooks);
    ~PresetPreview() override;

    /** False, and no preview, when no store has a readable preset of that name. */
    bool enterPreviewMode (const juce::String& name);

    void exitPreviewMode();

    bool isPreviewMode() const { return previewing; }
    const juce::String& getPreviewPresetName() const { return previewPresetName; }

    /** The previewed preset's values; kept after the preview ends. */
    const juce::ValueTree& getPreviewState() const { return previewState; }

    /** One step of the blink and of the value texts. The timer calls it; a test may, with its own clock. */
    void tick (juce::int64 nowMs);

private:
    void timerCallback() override;
    void showReverse (ReverseLook look) const;

    const PresetSource& presets;
    PresetInForce& inForce;
    const PreviewHooks hooks;

    bool previewing = false;
    juce::String previewPresetName;
    juce::ValueTree previewState;

    int previewBlinkCounter = 0;
    bool reverseBlinkActive = false, reverseBlinkPhase = false, previewValueTextShown = false;
    juce::int64 reverseBlinkStartMs = 0, previewValueTextStartMs = 0;

    JUCE_DECLARE_NON_COPYABLE (PresetPreview)
};

} // namespace fendracor
