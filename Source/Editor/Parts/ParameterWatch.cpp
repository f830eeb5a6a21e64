/*
 * Turns parameter changes into bits of one atomic mask, so that whoever reads it can respond
 * later. A single table drives registration, removal and the lookup, so a newly watched parameter
 * needs only a new row.
 */
#include "Editor/Parts/ParameterWatch.h"

#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

struct Watched
{
    const char* id;
    ParameterWatch::Change change;
};

// Hysteresis, accent and detection move the drawn envelope, though not the graph.
constexpr Watched watched[] {
    { ParamID::threshold, ParameterWatch::gateShape },  { ParamID::range, ParameterWatch::gateShape },
    { ParamID::attack, ParameterWatch::gateShape },     { ParamID::hold, ParameterWatch::gateShape },
    { ParamID::release, ParameterWatch::gateShape },    { ParamID::curve, ParameterWatch::gateShape },
    { ParamID::hysteresis, ParameterWatch::gateShape }, { ParamID::accent, ParameterWatch::gateShape },
    { ParamID::detect, ParameterWatch::gateShape },     { ParamID::miniMode, ParameterWatch::miniMode }
};

} // namespace

ParameterWatch::ParameterWatch (juce::AudioProcessorValueTreeState& state) : parameters (state)
{
    for (const auto& [id, change] : watched)
        if (parameters.getParameter (id) != nullptr)
            parameters.addParameterListener (id, this);
}

ParameterWatch::~ParameterWatch()
{
    for (const auto& [id, change] : watched)
        parameters.removeParameterListener (id, this);
}

void ParameterWatch::parameterChanged (const juce::String& id, float)
{
    // The callback may come from the audio thread, so it only sets a bit, without locking or
    // touching the window. Or-ing keeps what is already pending: a threshold change followed by a
    // mini mode change leaves both marked.
    for (const auto& [watchedId, change] : watched)
        if (id == watchedId)
            pending.fetch_or (change, std::memory_order_acq_rel);
}

} // namespace fendracor
