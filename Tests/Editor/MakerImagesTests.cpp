/*
 * Puts a good picture, junk or nothing into temporary folders and checks which of the two images
 * MakerImages then holds, first by calling its loaders directly and then through a whole editor
 * opened from such a folder.
 */
#include "Editor/OpenEditor.h"
#include "Harness/Rig.h"

namespace fendracor
{
namespace
{

void writePicture (const juce::File& file)
{
    juce::Image picture (juce::Image::ARGB, 8, 8, true);
    picture.clear (picture.getBounds(), juce::Colours::orange);
    // An output stream makes the file but not its folder, so a path with a subfolder needs this
    // first.
    file.getParentDirectory().createDirectory();
    juce::FileOutputStream out (file);
    // A failure here returns from this helper only; the calling test runs on.
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (picture, out));
}

TEST (MakerImages, APictureIsReadAndAMissingOrDamagedFileLeavesItEmpty)
{
    enum class Content
    {
        missing,
        garbage,
        picture
    };

    for (const auto content : { Content::missing, Content::garbage, Content::picture })
    {
        TemporaryFolder folder;
        const auto texture = folder / MakerImages::metalTextureName, logo = folder / MakerImages::logoPath;

        for (const auto& file : { texture, logo })
        {
            if (content == Content::garbage)
            {
                ASSERT_TRUE (file.getParentDirectory().createDirectory() && file.replaceWithText ("not a picture"));
            }
            else if (content == Content::picture)
            {
                writePicture (file);
            }
        }

        LogCapture log;
        MakerImages images;
        images.loadMetalTexture (folder.path);
        images.loadLogo (folder.path);

        const auto found = content == Content::picture;
        EXPECT_EQ (images.metalTexture.isValid(), found) << (int) content;
        EXPECT_EQ (images.logoImage.getImage().isValid(), found) << (int) content;
        EXPECT_EQ (log.contains ("Metal texture image loaded successfully"), found) << (int) content;
        // Junk expects neither message: the file is found, but it does not decode.
        EXPECT_EQ (log.contains ("Metal texture image file not found: " + texture.getFullPathName()),
                   content == Content::missing);
    }
}

TEST (MakerImages, TheWindowReadsTheTextureFromTheWorkingFolderAndHidesTheLogo)
{
    TemporaryFolder folder;
    writePicture (folder / MakerImages::metalTextureName);
    const auto previous = juce::File::getCurrentWorkingDirectory();
    folder.path.setAsCurrentWorkingDirectory();

    Rig rig;
    OpenEditor editor (rig.processor);
    // The working folder belongs to the whole process, so it goes back at once. OpenEditor has by
    // then waited for the first tick.
    previous.setAsCurrentWorkingDirectory();

    EXPECT_TRUE (editor->images.metalTexture.isValid());
    // No logo was written here; its component is a child of the editor all the same, only hidden.
    EXPECT_EQ (editor->images.logoImage.getParentComponent(), editor.get());
    EXPECT_FALSE (editor->images.logoImage.isVisible());
}

} // namespace
} // namespace fendracor
