/*
 * Reads two optional pictures from disk into the members that hold them. Both loads check that the
 * file exists before decoding it; the texture load runs under a guard and logs its result, while
 * the logo load says nothing.
 */
#include "Editor/Parts/MakerImages.h"

#include "Support/Guard.h"

namespace fendracor
{

void MakerImages::loadMetalTexture (const juce::File& folder)
{
    guarded ({ "Error loading metal texture image: ", "Error loading metal texture image: unknown error" },
             [&]
             {
                 const auto file = folder.getChildFile (metalTextureName);

                 if (! file.existsAsFile())
                 {
                     juce::Logger::writeToLog ("Metal texture image file not found: " + file.getFullPathName());
                     return;
                 }

                 // An undecodable file gives an invalid image, which is stored all the same, so a
                 // failed reload clears the earlier texture. The logo, by contrast, is replaced
                 // only by a valid picture.
                 metalTexture = juce::ImageFileFormat::loadFrom (file);
                 juce::Logger::writeToLog (metalTexture.isValid() ? "Metal texture image loaded successfully"
                                                                  : "Error loading metal texture image: "
                                                                        + file.getFullPathName() + " is no picture");
             });
}

void MakerImages::loadLogo (const juce::File& pluginFolder)
{
    if (const auto file = pluginFolder.getChildFile (logoPath); file.existsAsFile())
        if (const auto picture = juce::ImageFileFormat::loadFrom (file); picture.isValid())
        {
            logoImage.setImage (picture);
            logoImage.repaint();
        }
}

} // namespace fendracor
