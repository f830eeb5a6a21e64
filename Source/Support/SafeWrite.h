#pragma once

#include <juce_core/juce_core.h>

// The one writer for users' files. A file is either replaced whole or left as it was.
// Any thread but the audio thread.

namespace fendracor
{

/** Writes a temporary file beside the target, which then takes the target's place. The folder must exist. */
[[nodiscard]] bool replaceFile (const juce::File& file, std::string_view bytes);

/** The same for a document. One that SafeRead.h could not read back is refused. */
[[nodiscard]] bool writeXmlFile (const juce::File& file, const juce::XmlElement& document);

/** Gives a file that could not be read another name, and logs that, so that a save does not destroy it. */
[[nodiscard]] bool moveUnreadableFileAside (const juce::File& file);

} // namespace fendracor
