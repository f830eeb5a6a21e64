#include "SidePanel/KeyFilterChoice.h"

namespace fendracor::KeyFilterChoice
{

void select (EngineControls& controls, KeyFilterType filter)
{
    // The flag of the filter that wins first, then those that would win over it.
    switch (filter)
    {
        case KeyFilterType::none:
            controls.sidechainFilterBypass = true;
            controls.sidechainHPFOnly = false;
            controls.sidechainLPFOnly = false;
            break;
        case KeyFilterType::highPass:
            controls.sidechainHPFOnly = true;
            controls.sidechainLPFOnly = false;
            controls.sidechainFilterBypass = false;
            break;
        case KeyFilterType::lowPass:
            controls.sidechainLPFOnly = true;
            controls.sidechainHPFOnly = false;
            controls.sidechainFilterBypass = false;
            break;
        case KeyFilterType::bandPass:
            controls.sidechainHPFOnly = false;
            controls.sidechainLPFOnly = false;
            controls.sidechainFilterBypass = false;
            break;
    }
}

void toggleSolo (EngineControls& controls, KeyFilterType filter)
{
    jassert (filter == KeyFilterType::highPass || filter == KeyFilterType::lowPass);
    auto& flag = filter == KeyFilterType::highPass ? controls.sidechainHPFOnly : controls.sidechainLPFOnly;

    if (keyFilterInForce (controls) == filter)
    {
        flag = false;
        return;
    }

    flag = true;
    controls.sidechainFilterBypass = false;

    // High-pass only wins over low-pass only, so LPF SOLO lets go of it to be heard. HPF SOLO needs no such step,
    // and leaves the low-pass flag for when it is let go again.
    if (filter == KeyFilterType::lowPass)
        controls.sidechainHPFOnly = false;
}

} // namespace fendracor::KeyFilterChoice
