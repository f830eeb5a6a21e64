#pragma once

#include <juce_core/juce_core.h>

#include <string>

// Seeded damage for the readers of everything that comes from outside: saved states, the stores' files and the
// server's answers. The same seed gives the same damage on every machine, so a failure can be replayed. One thread
// at a time.

namespace fendracor
{

/** Each call returns the bytes with one to four edits. In half the calls they break the text at random: bits, bytes
    and spans changed, dropped, repeated or cut, and pieces of markup put in. In the other half they leave it
    well-formed, and swap values of attributes or JSON members for ones at the edge of what a number parser takes.
*/
class Mutator
{
public:
    explicit Mutator (juce::int64 seed) : random (seed) {}

    std::string operator() (std::string bytes);

    /** From 0 to limit - 1, from the same sequence. */
    int nextInt (int limit) { return random.nextInt (limit); }

private:
    void editOnce (std::string& bytes, size_t at);
    void replaceValue (std::string& bytes, size_t from);

    juce::Random random;
};

} // namespace fendracor
