#pragma once

#include "Editor/Parts/HintRegistry.h"
#include "Settings/Language.h"

namespace fendracor
{

struct EngineReadings;

/** The three figures at the top left of the waveform: the peak level held, how long the level stayed over the
    threshold, and the detector in force, each a value with its unit and a title. Message thread.
*/
class Readouts
{
public:
    explicit Readouts (const EngineReadings& readingsToShow);

    void setUp (juce::Component& editor);
    void layOut (bool mini);
    void setVisible (bool shouldBeVisible);

    /** Each refresh tick. */
    void updateReadouts();

    void applyLanguage (LanguageIndex language);
    void registerHints (HintRegistry& hints, LanguageIndex language);
    void applyThemeColours();

    struct Group
    {
        juce::Label title, value, unit;
    };

    Group peakHold, signalTime, detector;

private:
    std::array<Group*, 3> groups() { return { &peakHold, &signalTime, &detector }; }

    const EngineReadings& readings;

    JUCE_DECLARE_NON_COPYABLE (Readouts)
};

} // namespace fendracor
