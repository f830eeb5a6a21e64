/*
 * Draws the side panel into an image for each section in two languages and checks that the outline
 * has the theme's accent colour and that the inside is not nearly empty. A new panel is built
 * after each language change, then taken through its sections. With a folder named in the
 * environment, the same images are also written there as PNG files.
 */
#include "Displays/Theme.h"
#include "Settings/GlobalSettings.h"
#include "SidePanel/PanelRig.h"

namespace fendracor
{
namespace
{

int countDrawnPixels (const juce::Image& picture)
{
    // The background is sampled inside the outline. The loops leave out a margin of 8 pixels, so
    // the outline itself is not counted as drawn content.
    const auto background = picture.getPixelAt (4, 4);
    int drawn = 0;

    for (int y = 8; y < picture.getHeight() - 8; ++y)
        for (int x = 8; x < picture.getWidth() - 8; ++x)
            drawn += picture.getPixelAt (x, y) != background ? 1 : 0;

    return drawn;
}

/** Each section in English and Korean. Set FENDRACOR_PICTURES to a folder to keep the pictures. */
TEST (SidePanelPictures, EverySectionDrawsItsCaptionsInEveryLanguage)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("FENDRACOR_PICTURES", {});

    for (const auto language : { Language::english, Language::korean })
    {
        GlobalSettings::getInstance().setLanguageIndex (language);
        PanelRig rig;

        for (const auto section : { 0, 1, 2, 3 })
        {
            rig.show (section);
            const auto picture = pictureOf (*rig.panel);

            // The accent outline, and a good part of the inside drawn over the background.
            EXPECT_EQ (picture.getPixelAt (0, 150), getThemeAccentColour (GlobalSettings::getInstance().globalTheme));
            EXPECT_GT (countDrawnPixels (picture), 2000) << section;

            if (folder.isNotEmpty())
            {
                juce::FileOutputStream out (juce::File (folder).getChildFile ("side-panel-" + languageCodes[language]
                                                                              + "-" + juce::String (section) + ".png"));
                // A FileOutputStream opens an existing file at its end. Going back to 0 and
                // truncating replaces an earlier picture instead of adding to it.
                out.setPosition (0);
                out.truncate();
                juce::PNGImageFormat().writeImageToStream (picture, out);
            }
        }
    }
}

} // namespace
} // namespace fendracor
