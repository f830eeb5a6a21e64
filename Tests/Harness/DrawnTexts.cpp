/*
 * Paints a component tree into an off-screen image through a renderer that records where each
 * letter's ink lands, then looks for texts that cannot be read whole. The walk tells the renderer
 * which component is about to paint, and the renderer credits the glyph runs that follow to it.
 * All rectangles end up in the top component's coordinates, so texts and components can be
 * compared directly. The checks run on the recorded result but still follow its component
 * pointers, so the components must outlive it.
 */
#include "Harness/DrawnTexts.h"

namespace fendracor
{
namespace
{

// JUCE squeezes a text that is a little too wide by up to this much before it cuts it; narrower is not legible.
constexpr float narrowestLegibleScale = 0.69f;

// Antialiasing lets the ink of letters that are set close reach a little into each other.
constexpr float inkTolerance = 0.5f;

/** A software renderer that notes each run of glyphs before drawing it. Every string that JUCE draws, whatever the
    call, goes through one GlyphArrangement::draw, which saves the state around its runs: runs under the same saved
    state belong to one text.
*/
class RecordingContext final : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit RecordingContext (const juce::Image& image) : LowLevelGraphicsSoftwareRenderer (image) {}

    // Has to come before each painting pass, since note() credits runs to whatever was set last.
    void beginComponent (const juce::Component& component, const juce::String& name, juce::Rectangle<int> visible,
                         int order)
    {
        current = &component;
        currentName = name;
        currentVisible = visible;
        currentOrder = order;
    }

    void saveState() override
    {
        LowLevelGraphicsSoftwareRenderer::saveState();
        // Numbers are not reused, so two texts drawn one after the other at the same depth stay
        // apart: save, restore, save gives 0 and then 1.
        states.push_back (nextState++);
    }

    void restoreState() override
    {
        LowLevelGraphicsSoftwareRenderer::restoreState();

        if (! states.empty())
            states.pop_back();
    }

    void drawGlyphs (juce::Span<const uint16_t> glyphs, juce::Span<const juce::Point<float>> positions,
                     const juce::AffineTransform& transform) override
    {
        note (glyphs, positions, transform);
        LowLevelGraphicsSoftwareRenderer::drawGlyphs (glyphs, positions, transform);
    }

    std::vector<DrawnText> texts;

private:
    void note (juce::Span<const uint16_t> glyphs, juce::Span<const juce::Point<float>> positions,
               const juce::AffineTransform& transform)
    {
        const auto& font = getFont();
        const auto typeface = font.getTypefacePtr();

        if (typeface == nullptr)
            return;

        // Runs outside any saved state share -1, which differs from the -2 that lastState starts
        // with.
        const auto state = states.empty() ? -1 : states.back();

        // Only the latest text can grow. The component is compared as well as the state, so a run
        // never joins the text of another component.
        if (texts.empty() || state != lastState || texts.back().component != current)
        {
            DrawnText text;
            text.component = current;
            text.drawnBy = currentName;
            text.visibleArea = currentVisible;
            text.paintOrder = currentOrder;
            texts.push_back (std::move (text));
            lastState = state;
        }

        auto& text = texts.back();
        // Glyph numbers belong to a typeface, so the ellipsis is looked up anew for each run; a
        // typeface may have none.
        const auto ellipsis = typeface->getNominalGlyphForCodepoint (0x2026);
        // Glyph bounds come for a font of height 1. At height 20 and horizontal scale 0.8 they
        // grow by 16 across and 20 down.
        const auto toTop =
            juce::AffineTransform::scale (font.getHeight() * font.getHorizontalScale(), font.getHeight());
        text.narrowestScale = std::min (text.narrowestScale, font.getHorizontalScale());

        for (size_t i = 0; i < glyphs.size(); ++i)
        {
            if (ellipsis.has_value() && *ellipsis == glyphs[i])
                text.isElided = true;

            // The order matters: size first, then the letter's place in the run, then the call's
            // own transform, and last the context's, which holds the component's origin.
            const auto ink = typeface->getGlyphBounds (font.getMetricsKind(), glyphs[i])
                                 .transformedBy (toTop.translated (positions[i])
                                                     .followedBy (transform)
                                                     .followedBy (stack->transform.getTransform()));

            // Spaces leave no ink, so they count neither as letters nor towards the text's extent.
            if (ink.isEmpty())
                continue;

            text.glyphs.push_back (ink);
            text.ink = text.ink.isEmpty() ? ink : text.ink.getUnion (ink);
        }
    }

    const juce::Component* current = nullptr;
    juce::String currentName;
    juce::Rectangle<int> currentVisible;
    int currentOrder = 0;

    std::vector<int> states;
    int nextState = 0, lastState = -2;
};

// Prefers what a reader sees on the screen, then the component's name, and falls back to the class
// name as the compiler spells it.
juce::String nameOf (const juce::Component& component)
{
    if (const auto* label = dynamic_cast<const juce::Label*> (&component))
        return "label \"" + label->getText() + "\"";

    if (const auto* button = dynamic_cast<const juce::Button*> (&component))
        return "button \"" + button->getButtonText() + "\"";

    if (component.getName().isNotEmpty())
        return component.getName();

    return typeid (component).name();
}

// Both origin and visibleInParent are in the top component's coordinates. The visible part shrinks
// on the way down: a child 50 wide at x 80, in a parent visible from 0 to 100, keeps 80 to 100.
// Where nothing is left, the children are skipped too.
void paintOneByOne (juce::Component& component, juce::Point<int> origin, juce::Rectangle<int> visibleInParent,
                    RecordingContext& context, DrawnTexts& drawn)
{
    const auto visible = visibleInParent.getIntersection (component.getLocalBounds() + origin);

    if (visible.isEmpty())
        return;

    // Taken before the push, so it is the component's own index in the list; faultsOfTexts starts
    // its search for covering components just after it.
    const auto order = (int) drawn.components.size();
    drawn.components.push_back ({ &component, visible });
    context.beginComponent (component, nameOf (component), visible, order);

    // Saving and restoring around each pass keeps one component's origin and clip from adding to
    // the next one's. The clip follows the origin and is therefore given in the component's own
    // coordinates.
    const auto paint = [&] (auto&& function)
    {
        context.saveState();
        context.setOrigin (origin);
        context.clipToRectangle (visible - origin);
        juce::Graphics g (context);
        function (g);
        context.restoreState();
    };

    paint ([&] (juce::Graphics& g) { component.paint (g); });

    for (auto* child : component.getChildren())
        if (child->isVisible())
            paintOneByOne (*child, origin + child->getPosition(), visible, context, drawn);

    // The children have put themselves in place by now, so the component is named again, with its
    // first order: what it paints over them still counts as its own.
    context.beginComponent (component, nameOf (component), visible, order);
    paint ([&] (juce::Graphics& g) { component.paintOverChildren (g); });
}

bool reachesOut (juce::Rectangle<float> ink, juce::Rectangle<int> area)
{
    return ! area.toFloat().expanded (inkTolerance).contains (ink);
}

// The shared part must exceed the tolerance both ways: a strip 0.4 wide is no overlap, however
// tall it is.
bool overlaps (juce::Rectangle<float> a, juce::Rectangle<float> b)
{
    const auto common = a.getIntersection (b);
    return common.getWidth() > inkTolerance && common.getHeight() > inkTolerance;
}

/** A text drawn twice in one place, as a shadow under it, is one text. */
bool isTheSameText (const DrawnText& a, const DrawnText& b)
{
    // Each edge may differ by 1.5 pixels, so a shadow set off by 1 matches and one set off by 2
    // does not.
    const auto near = [] (juce::Rectangle<float> one, juce::Rectangle<float> other)
    {
        return std::abs (one.getX() - other.getX()) <= 1.5f && std::abs (one.getY() - other.getY()) <= 1.5f
               && std::abs (one.getRight() - other.getRight()) <= 1.5f
               && std::abs (one.getBottom() - other.getBottom()) <= 1.5f;
    };

    return a.component == b.component && a.glyphs.size() == b.glyphs.size() && near (a.ink, b.ink);
}

// The whole extents are compared first, as a quick way out. They can cross where no letters meet,
// as around a short last line, so the letters decide.
bool overlaps (const DrawnText& a, const DrawnText& b)
{
    if (! overlaps (a.ink, b.ink) || isTheSameText (a, b))
        return false;

    for (const auto& one : a.glyphs)
        for (const auto& other : b.glyphs)
            if (overlaps (one, other))
                return true;

    return false;
}

// Holds at any depth, and for a component and itself.
bool isWithin (const juce::Component* inner, const juce::Component* outer)
{
    return inner == outer || (inner != nullptr && outer != nullptr && outer->isParentOf (inner));
}

juce::String describe (const DrawnText& text)
{
    return text.drawnBy + " at " + text.ink.getSmallestIntegerContainer().toString();
}

} // namespace

DrawnTexts findDrawnTexts (juce::Component& top)
{
    DrawnTexts drawn;
    // At least one pixel each way, so that an empty component still gives a valid image; nothing
    // is painted then.
    const juce::Image image (juce::Image::ARGB, std::max (1, top.getWidth()), std::max (1, top.getHeight()), true,
                             juce::SoftwareImageType());
    RecordingContext context (image);
    paintOneByOne (top, {}, top.getLocalBounds(), context, drawn);
    drawn.texts = std::move (context.texts);

    // Texts of spaces alone have no extent to check.
    std::erase_if (drawn.texts, [] (const DrawnText& text) { return text.glyphs.empty(); });
    return drawn;
}

// Each check stands alone, so one text can bring several faults.
juce::StringArray faultsOfTexts (const DrawnTexts& drawn, const std::function<bool (const juce::Component&)>& mayCover)
{
    juce::StringArray faults;
    const auto& texts = drawn.texts;

    for (const auto& text : texts)
    {
        if (text.isElided)
            faults.add ("cut short: " + describe (text));

        // A scale of 0.65 is reported; 0.69 itself still passes.
        if (text.narrowestScale < narrowestLegibleScale)
            faults.add ("squeezed to " + juce::String (text.narrowestScale, 2) + ": " + describe (text));

        // The visible area is already cut by every parent, so this also finds text that a parent
        // clips.
        if (reachesOut (text.ink, text.visibleArea))
            faults.add ("out of sight: " + describe (text) + " beyond " + text.visibleArea.toString());

        // What is painted later lies over the text, unless it is the text's own component or a child of it.
        for (auto later = drawn.components.begin() + text.paintOrder + 1; later != drawn.components.end(); ++later)
            if (! isWithin (later->component, text.component) && later->visibleArea.toFloat().intersects (text.ink)
                && ! (mayCover && mayCover (*later->component)) && ! isWithin (text.component, later->component))
            {
                faults.add ("covered by " + nameOf (*later->component) + " " + later->visibleArea.toString() + ": "
                            + describe (text));
                // The first component that covers the text is enough; others above it would only
                // repeat the fault.
                break;
            }
    }

    // What lies under an open list is hidden by it, not overlapped.
    const auto isCovering = [&] (const DrawnText& text)
    { return mayCover && text.component != nullptr && mayCover (*text.component); };

    // Starting at i + 1 looks at each pair once and never at a text with itself.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (! isCovering (texts[i]) && ! isCovering (texts[j]) && overlaps (texts[i], texts[j]))
                faults.add ("overlapping: " + describe (texts[i]) + " and " + describe (texts[j]));

    return faults;
}

} // namespace fendracor
