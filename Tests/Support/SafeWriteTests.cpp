/*
 * Checks that saving keeps what is already on disk, both when a write fails and when an unreadable
 * file is moved out of the way.
 */
#include "Support/SafeWrite.h"

#include "Harness/FullDisk.h"
#include "Harness/Harness.h"
#include "Support/SafeRead.h"

namespace fendracor
{
namespace
{

TEST (SafeWrite, AFullDiskLeavesTheOldFileWhole)
{
    const TemporaryFolder folder;
    const auto file = folder / "list.xml";
    ASSERT_TRUE (writeXmlFile (file, juce::XmlElement ("OLD")));

    {
        const FullDisk fullDisk;
        EXPECT_FALSE (writeXmlFile (file, juce::XmlElement ("NEW")));
    }

    // The disk has room again here, since FullDisk ended with its scope.
    EXPECT_TRUE (readXmlFile (file)->hasTagName ("OLD"));
    // A count of one also shows that the failed write left no temporary file.
    EXPECT_EQ (folder.path.getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST (SafeWrite, MovingAsideKeepsEveryUnreadableFile)
{
    const TemporaryFolder folder;

    // Both rounds use one name, so the second move must not replace the first file.
    for (const auto* content : { "first", "second" })
    {
        ASSERT_TRUE ((folder / "list.xml").replaceWithText (content));
        EXPECT_TRUE (moveUnreadableFileAside (folder / "list.xml"));
    }

    EXPECT_FALSE ((folder / "list.xml").exists());
    EXPECT_EQ (folder.path.getNumberOfChildFiles (juce::File::findFiles), 2);
}

} // namespace
} // namespace fendracor
