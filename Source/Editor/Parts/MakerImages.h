#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The maker's optional pictures, read when the window opens: a metal texture from the working folder, which
    nothing draws, and the logo beside the plug-in file, which every layout keeps hidden. A missing or unreadable
    file leaves its picture empty. Message thread.
*/
struct MakerImages
{
    static constexpr auto metalTextureName = "metal_texture.png";
    static constexpr auto logoPath = "Source/quentarolablogo.png";

    /** Logs whether it found the texture. */
    void loadMetalTexture (const juce::File& folder);

    /** Quietly: a logo is seldom there. */
    void loadLogo (const juce::File& pluginFolder);

    juce::Image metalTexture;
    juce::DrawableImage logoImage;
};

} // namespace fendracor
