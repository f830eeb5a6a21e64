#pragma once

#include "Presets/PresetEntry.h"

#include <optional>

namespace fendracor
{

/** presets.xml, which carries the preset list from one run to the next. One thread at a time. */
class PresetListFile
{
public:
    /** Creates the file's folder below the profile folder, if it is missing. */
    explicit PresetListFile (const juce::File& profileFolder);

    /** The first entry of each name, in file order. Nothing if the file is missing or is no preset list. */
    std::optional<PresetEntries> loadPresetsFromFile() const;

    /** Replaces the file, or leaves it whole. One that cannot be read is moved aside first. */
    [[nodiscard]] bool savePresetsToFile (const PresetEntries& presets) const;

private:
    const juce::File file;
};

} // namespace fendracor
