#pragma once

#include <juce_core/juce_core.h>

#include <array>

namespace fendracor
{

/** The texts of one language, reached by a slot's name or by its number. A slot without a text is empty.
    A value of its own: any thread.
*/
template <typename Slot, size_t numSlots>
struct TextTable : std::array<juce::String, numSlots>
{
    using std::array<juce::String, numSlots>::operator[];

    juce::String& operator[] (Slot slot) { return (*this)[static_cast<size_t> (slot)]; }
    const juce::String& operator[] (Slot slot) const { return (*this)[static_cast<size_t> (slot)]; }
};

} // namespace fendracor
