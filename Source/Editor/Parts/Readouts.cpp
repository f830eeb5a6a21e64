/*
 * Turns the engine's raw readings into the texts of three groups of labels over the waveform.
 * setUp() styles the labels and adds them to the editor, layOut() stacks the groups, and
 * updateReadouts() then rewrites values and units at each tick. A reading with nothing useful to
 * show leaves its value and unit blank, while the title stays. The readings are held by reference,
 * so their owner must outlive this object.
 */
#include "Editor/Parts/Readouts.h"

#include "Displays/OverlayCache.h"
#include "Processor/ProcessorFields.h"
#include "Settings/LocalizedHints.h"
#include "Settings/LocalizedLabels.h"
#include "Support/Guard.h"

namespace fendracor
{
namespace
{

// A group is 22 for the value plus 16 for the title, 38 in all, which leaves 2 clear before the
// next one.
constexpr int groupSpacing = 40;

const juce::Colour titleColour { 0xffd3d3d3 }, valueColour { 0xffffc896 }, unitColour { 0xff808080 };

// One detection mode with its value and unit as ready texts, shown as they stand without any
// formatting.
struct DetectorTexts
{
    int mode;
    const char *value, *unit;
};

// A mode without a row here is shown as a blank value and unit.
constexpr std::array<DetectorTexts, 5> detectorTexts { { { DetectionMode::samplePeak, "1", "Sample" },
                                                         { DetectionMode::fastRms, "5", "ms" },
                                                         { DetectionMode::mediumRms, "10", "ms" },
                                                         { DetectionMode::slowRms, "30", "ms" },
                                                         { DetectionMode::chunkPeak, "40", "Sample" } } };

// JUCE's setText() does nothing when the text is the same, so calling this at each tick redraws
// only labels that changed.
void show (Readouts::Group& group, const juce::String& value, const juce::String& unit)
{
    group.value.setText (value, juce::dontSendNotification);
    group.unit.setText (unit, juce::dontSendNotification);
}

} // namespace

Readouts::Readouts (const EngineReadings& readingsToShow) : readings (readingsToShow) {}

void Readouts::setUp (juce::Component& editor)
{
    for (auto* group : groups())
    {
        group->value.setFont (juce::FontOptions (22.0f, juce::Font::bold));
        // The value is set to the right and its unit to the left, so the two meet at their common
        // edge however long the figure is.
        group->value.setJustificationType (juce::Justification::centredRight);
        group->unit.setFont (juce::FontOptions (12.0f));
        group->unit.setJustificationType (juce::Justification::centredLeft);
        group->title.setFont (juce::FontOptions (14.0f, juce::Font::italic));
        group->title.setJustificationType (juce::Justification::centredLeft);

        for (auto* label : { &group->value, &group->unit, &group->title })
        {
            // They lie over the waveform, which redraws itself many times a second: kept as pictures, their texts
            // are drawn again only when they change, and only the pixels of their letters are laid over it.
            OverlayCache::keep (*label);
            editor.addAndMakeVisible (*label);
            label->toFront (false);
        }
    }

    // Stands only until the first updateReadouts() replaces it.
    show (detector, "Detector Value", "Unit");
    peakHold.unit.setText ("dBFS", juce::dontSendNotification);
    signalTime.unit.setText ("ms", juce::dontSendNotification);
    applyThemeColours();
}

void Readouts::layOut (bool mini)
{
    // Each title sits under its value and unit, which sit side by side; no label covers another.
    const int x = mini ? 92 : 20, top = mini ? 40 : 55;

    // Follows the order of groups(): peak, time, detector. Their tops are at 55, 95 and 135, or at
    // 40, 80 and 120 in the mini layout.
    for (int i = 0; i < 3; ++i)
    {
        auto& group = *groups()[(size_t) i];
        const int y = top + groupSpacing * i;
        group.value.setBounds (x, y, 60, 22);
        // 4 down and 14 high centres the unit on the value's height of 22.
        group.unit.setBounds (x + 60, y + 4, 40, 14);
        group.title.setBounds (x, y + 22, 180, 16); // Wide enough for the longest title
    }
}

void Readouts::setVisible (bool shouldBeVisible)
{
    for (auto* group : groups())
        for (auto* label : { &group->value, &group->unit, &group->title })
            label->setVisible (shouldBeVisible);
}

void Readouts::updateReadouts()
{
    guarded (silently(),
             [this]
             {
                 const int mode = readings.currentDetectionMode;
                 const auto match = std::ranges::find (detectorTexts, mode, &DetectorTexts::mode);
                 show (detector, match != detectorTexts.end() ? match->value : "",
                       match != detectorTexts.end() ? match->unit : "");

                 // Copied once, so the tests and the text below use the same number even if the
                 // reading changes meanwhile.
                 const float peak = readings.heldPeakLevel;
                 // A peak of 0.5 gives about -6.0 dB. The small addend keeps the logarithm finite
                 // at zero, where it gives -160, which is then raised to -80.
                 const auto peakDb = std::max (-80.0f, 20.0f * std::log10 (std::max (peak, 0.0f) + 1.0e-8f));
                 // The floor of -80 fails the last test, so a peak of 0.0001 shows nothing while
                 // 0.001 shows -60.0. NaN fails the first test and infinity the second.
                 const bool showsPeak = peak > 0.0f && std::isfinite (peakDb) && peakDb > -79.0f;
                 show (peakHold, showsPeak ? juce::String (peakDb, 1) : juce::String(), showsPeak ? "dBFS" : "");

                 const float time = readings.lastOverThresholdMs;
                 // Zero, negative, NaN and infinite times are left blank; 12.34 is shown as 12.3.
                 const bool showsTime = time > 0.0f && std::isfinite (time);
                 show (signalTime, showsTime ? juce::String (time, 1) : juce::String(), showsTime ? "ms" : "");
             });
}

// Only titles are translated; values and units are written by updateReadouts().
void Readouts::applyLanguage (LanguageIndex language)
{
    const auto labels = getLocalizedLabels (language);
    peakHold.title.setText (labels[LabelSlot::peakHoldTitle], juce::dontSendNotification);
    signalTime.title.setText (labels[LabelSlot::signalTimeTitle], juce::dontSendNotification);
    detector.title.setText (labels[LabelSlot::detectorTitle], juce::dontSendNotification);
}

void Readouts::registerHints (HintRegistry& hints, LanguageIndex language)
{
    const auto texts = getLocalizedHints (language);

    // The title and the value share one hint; the unit label gets none.
    for (auto* label : { &peakHold.title, &peakHold.value })
        hints.add (*label, texts[HintSlot::peakHoldLevel]);

    for (auto* label : { &signalTime.title, &signalTime.value })
        hints.add (*label, texts[HintSlot::durationOverThreshold]);

    hints.add (detector.value, texts[HintSlot::detectionValue]);
}

// Colours set on a label itself take precedence over those of its look, so a change of look leaves
// them in force.
void Readouts::applyThemeColours()
{
    for (auto* group : groups())
    {
        group->title.setColour (juce::Label::textColourId, titleColour);
        group->value.setColour (juce::Label::textColourId, valueColour);
        group->unit.setColour (juce::Label::textColourId, unitColour);
    }
}

} // namespace fendracor
