#pragma once

#include "Displays/Waveform/StrokeLayer.h"
#include "Displays/Waveform/TraceRenderer.h"
#include "Displays/Waveform/WaveformScene.h"

namespace fendracor
{

/** The places on the fader trace that the control points sit on. */
struct FaderCorners
{
    juce::Point<float> attackStart, attackMarker, holdEnd, releaseMiddle, releaseEnd;
};

/** The line that shows the gate's movement over the waveform. The recorded gains only decide how many points it
    has: its shape comes from the parameters. Message thread.
*/
class FaderTrace
{
public:
    FaderTrace (const WaveformScene& scene, const WaveformSamples& samples);

    /** Nothing if there is no trace, or if its attack ends out of view. */
    const std::optional<FaderCorners>& getCorners() const { return corners; }

    /** The shaded area under the pale line of normal mode, if it is shown. It lies under the line. */
    std::optional<TraceShape> getArea() const;

    /** The pale line, outside focus mode, if it is shown. */
    void paint (juce::Graphics& g) const;

    /** The green glow of focus mode, which the layer keeps from one picture to the next, within those rectangles of
        the picture.
    */
    void paintGlow (juce::Image& picture, float pixelsPerPoint, StrokeLayer& glow,
                    std::span<const juce::Rectangle<int>> areaToWrite) const;

private:
    bool showsPaleLine() const;
    juce::Path makePath() const;

    WaveformScene scene;
    std::vector<juce::Point<float>> points;
    std::optional<FaderCorners> corners;
};

} // namespace fendracor
