#pragma once

#include <juce_graphics/juce_graphics.h>

namespace fendracor
{

/** An opaque picture whose pixels take 4 bytes each, as the picture that JUCE's software renderer on Windows lends a
    window's paint: JUCE's own drawing handles it, a drawing that writes 3-byte rows garbles it. Any thread.
*/
class WideOpaquePixels final : public juce::ImagePixelData
{
public:
    static juce::Image make (int width, int height) { return juce::Image (new WideOpaquePixels (width, height)); }

    WideOpaquePixels (int w, int h) : ImagePixelData (juce::Image::RGB, w, h), pixels ((std::size_t) (4 * w * h)) {}

    std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override
    {
        sendDataChangeMessage();
        return std::make_unique<juce::LowLevelGraphicsSoftwareRenderer> (juce::Image (this));
    }

    void initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y,
                               juce::Image::BitmapData::ReadWriteMode mode) override
    {
        const auto offset = (std::size_t) (pixelStride * x + lineStride() * y);
        bitmap.data = pixels.data() + offset;
        bitmap.size = pixels.size() - offset;
        bitmap.pixelFormat = pixelFormat;
        bitmap.lineStride = lineStride();
        bitmap.pixelStride = pixelStride;

        if (mode != juce::Image::BitmapData::readOnly)
            sendDataChangeMessage();
    }

    Ptr clone() override
    {
        auto* copy = new WideOpaquePixels (width, height);
        copy->pixels = pixels;
        return copy;
    }

    std::unique_ptr<juce::ImageType> createType() const override { return std::make_unique<juce::SoftwareImageType>(); }

private:
    static constexpr int pixelStride = 4;
    int lineStride() const { return pixelStride * width; }

    std::vector<juce::uint8> pixels;
};

} // namespace fendracor
