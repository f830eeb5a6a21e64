#include "Support/SafeWrite.h"

#include "Support/SafeRead.h"

namespace fendracor
{
namespace
{

// File::replaceWithText would put a half-written file in place when the disk is full.
bool writeAll (const juce::File& file, std::string_view bytes)
{
    juce::FileOutputStream stream (file);

    if (! stream.openedOk() || ! stream.write (bytes.data(), bytes.size()))
        return false;

    stream.flush();
    return stream.getStatus().wasOk() && file.getSize() == (juce::int64) bytes.size();
}

} // namespace

bool replaceFile (const juce::File& file, std::string_view bytes)
{
    if (file.isDirectory())
        return false;

    // A name of its own: one derived from a long target name could be too long for the file system.
    const juce::TemporaryFile temporary (file, file.getSiblingFile ("." + juce::Uuid().toString() + ".tmp"));
    return writeAll (temporary.getFile(), bytes) && temporary.overwriteTargetFileWithTemporary();
}

bool writeXmlFile (const juce::File& file, const juce::XmlElement& document)
{
    const auto text = document.toString().toStdString();
    return parseXmlSafely (text) != nullptr && replaceFile (file, text);
}

bool moveUnreadableFileAside (const juce::File& file)
{
    const auto aside = file.getParentDirectory().getNonexistentChildFile (file.getFileName(), ".unreadable", false);
    const auto moved = file.moveFileTo (aside);

    juce::Logger::writeToLog (moved ? "Moved unreadable file aside: " + aside.getFullPathName()
                                    : "Failed to move unreadable file aside: " + file.getFullPathName());
    return moved;
}

} // namespace fendracor
