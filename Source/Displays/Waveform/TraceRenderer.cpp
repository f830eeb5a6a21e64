#include "Displays/Waveform/TraceRenderer.h"

#include "Displays/PixelLayout.h"
#include "Displays/Waveform/ScannedShapes.h"

namespace fendracor
{

/** Splits a column into stretches of rows that every shape covers alike. */
class TraceRenderer::Stretches
{
public:
    void scan (const std::vector<TraceShape>& shapesToSplit, float pixelsPerPoint, int width, int numRows)
    {
        scanned.clear();
        shapes.clear();
        paints.clear();

        for (const auto& shape : shapesToSplit)
        {
            shapes.push_back (&scanned.add (shape, pixelsPerPoint, width, numRows));
            paints.push_back (shapes.back()->getPaint());
        }

        height = numRows;
        std::size_t mostChanges = 0;

        for (const auto& shape : shapes)
            mostChanges += shape->getMostChanges() + 1;

        changes.resize (mostChanges);
        covers.resize (shapes.size());
        nextChanges.resize (shapes.size());
    }

    /** Calls back with the first row, the end row and the cover of each stretch, from the top down. */
    template <typename Use>
    void forEach (int x, Use&& use)
    {
        findChanges ((std::size_t) x);

        // The usual numbers of shapes are worked out with their number known, so that the loop over them unrolls
        // and what it keeps stays in registers.
        switch (shapes.size())
        {
            case 0: return;
            case 1: return forEachOfFew<1> (use);
            case 2: return forEachOfFew<2> (use);
            case 3: return forEachOfFew<3> (use);
            case 4: return forEachOfFew<4> (use);
            default: return forEachOfMany (use);
        }
    }

private:
    // Each shape's changes come from the top down, and every shape has one at the top, so the opacity in force is
    // that of the change before its next. What a stretch takes is picked without a branch to guess, since the shapes
    // change in any order. A shape laid at no opacity changes nothing, so it is laid all the same.

    /** A few shapes are all laid again for each stretch, as quickly as those that changed would be found. */
    template <std::size_t numShapes, typename Use>
    void forEachOfFew (Use& use)
    {
        std::array<std::size_t, numShapes> next;
        std::copy_n (nextChanges.begin(), numShapes, next.begin());

        // Kept apart from the member, which a whole number that the caller writes might overlap.
        const auto numRows = height;

        for (auto row = 0; row < numRows;)
        {
            auto nextRow = numRows;
            Cover cover;

            for (std::size_t shape = 0; shape < numShapes; ++shape)
            {
                next[shape] += changes[next[shape]].row == row ? 1u : 0u;
                nextRow = std::min (nextRow, changes[next[shape]].row);
                paints[shape].layOver (changes[next[shape] - 1].opacity, cover);
            }

            use (row, nextRow, cover);
            row = nextRow;
        }
    }

    /** Of many shapes, only the first that changed and those laid over it are laid again. */
    template <typename Use>
    void forEachOfMany (Use& use)
    {
        for (auto row = 0; row < height;)
        {
            auto lowestChanged = shapes.size();
            auto nextRow = height;

            for (std::size_t shape = 0; shape < shapes.size(); ++shape)
            {
                auto& next = nextChanges[shape];
                const auto changesHere = changes[next].row == row;

                lowestChanged = std::min (lowestChanged, changesHere ? shape : shapes.size());
                next += changesHere ? 1 : 0;
                nextRow = std::min (nextRow, changes[next].row);
            }

            // The shapes above the lowest one that changed lie as they did.
            auto cover = lowestChanged == 0 ? Cover() : covers[lowestChanged - 1];

            for (auto shape = lowestChanged; shape < shapes.size(); ++shape)
            {
                paints[shape].layOver (changes[nextChanges[shape] - 1].opacity, cover);
                covers[shape] = cover;
            }

            use (row, nextRow, cover);
            row = nextRow;
        }
    }

    /** Each shape's opacity is worked out only where its own may change. Each shape's changes end with one at the
        bottom, which is never reached.
    */
    void findChanges (std::size_t x)
    {
        auto* end = changes.data();

        for (std::size_t shape = 0; shape < shapes.size(); ++shape)
        {
            nextChanges[shape] = (std::size_t) (end - changes.data());
            end = shapes[shape]->addChanges (x, end);
            *end++ = { height, 0.0f };
        }
    }

    ScannedShapes scanned;
    std::vector<const ScannedShape*> shapes; ///< Among those scanned, in order
    std::vector<ShapePaint> paints;          ///< Of each shape, side by side
    int height = 0;
    std::vector<OpacityChange> changes;   ///< Room for the most that a column may have
    std::vector<std::size_t> nextChanges; ///< Of each shape
    std::vector<Cover> covers;            ///< Of the shapes up to each one, in the stretch before
};

/** Where a column takes on a colour, to keep until its next change. The colour is held as one opaque 32-bit word:
    written byte by byte, as a PixelRGB is, it might overlap anything, so each change would make the compiler load
    again what it keeps of the renderer.
*/
struct TraceRenderer::ColourChange
{
    int row, column;
    juce::PixelARGB colour;
};

namespace
{
juce::PixelARGB asWord (juce::PixelRGB colour)
{
    juce::PixelARGB word;
    word.set (colour);
    return word;
}
} // namespace

Backdrop::Backdrop (const juce::Image& picture, int firstColumn)
    : columns (firstColumn, firstColumn + picture.getWidth())
{
    const juce::Image::BitmapData bitmap (picture, juce::Image::BitmapData::readOnly);
    const auto black = juce::PixelRGB().getNativeARGB();

    for (int x = 0; x < bitmap.width; ++x)
    {
        firstMarkOfColumn.push_back (marks.size());

        for (int y = 0; y < bitmap.height; ++y)
        {
            juce::PixelRGB pixel;
            pixel.set (bitmap.getPixelColour (x, y).getPixelARGB());

            if (pixel.getNativeARGB() != black)
                marks.push_back ({ y, pixel });
        }
    }

    firstMarkOfColumn.push_back (marks.size());
}

std::span<const Backdrop::Mark> Backdrop::getMarks (int column) const
{
    jassert (columns.contains (column));
    const auto index = (std::size_t) (column - columns.getStart());
    return std::span (marks).subspan (firstMarkOfColumn[index],
                                      firstMarkOfColumn[index + 1] - firstMarkOfColumn[index]);
}

TraceRenderer::TraceRenderer() : stretches (std::make_unique<Stretches>()) {}

TraceRenderer::~TraceRenderer() = default;

void TraceRenderer::paint (juce::Image& picture, const std::vector<TraceShape>& shapes, float pixelsPerPoint,
                           const Backdrop& backdrop)
{
    const auto whole = picture.getBounds();
    paint (picture, shapes, pixelsPerPoint, backdrop, { &whole, 1 });
}

void TraceRenderer::paint (juce::Image& picture, const std::vector<TraceShape>& shapes, float pixelsPerPoint,
                           const Backdrop& backdrop, std::span<const juce::Rectangle<int>> areaToWrite)
{
    if (picture.isNull())
        return;

    // Rows of pixels that lie otherwise than those written would be garbled, or run past the picture's end.
    const juce::Image::BitmapData bitmap (picture, juce::Image::BitmapData::readWrite);

    if (! hasPlainPixels (bitmap))
        return;

    toWrite.clear();
    columnsToWrite.clear();

    for (const auto& rectangle : areaToWrite)
        if (const auto part = rectangle.getIntersection (picture.getBounds()); ! part.isEmpty())
        {
            toWrite.push_back (part);
            columnsToWrite.push_back (part.getHorizontalRange());
        }

    // Columns that several rectangles reach are worked out once.
    std::ranges::sort (columnsToWrite, {}, &juce::Range<int>::getStart);
    auto joined = columnsToWrite.begin();

    for (const auto& columns : columnsToWrite)
        if (joined != columnsToWrite.begin() && columns.getStart() <= std::prev (joined)->getEnd())
            *std::prev (joined) = std::prev (joined)->getUnionWith (columns);
        else
            *joined++ = columns;

    columnsToWrite.erase (joined, columnsToWrite.end());

    stretches->scan (shapes, pixelsPerPoint, bitmap.width, bitmap.height);
    findColourChanges (bitmap.height, backdrop);
    writeRows (bitmap);
}

/** Over black, a stretch has one colour. Gathering the changes of colour first lets the rows be written one after
    the other, each in one piece, which is much quicker than writing down the columns. The backdrop's marks are worked
    out pixel by pixel, to be written over the rows.
*/
void TraceRenderer::findColourChanges (int height, const Backdrop& backdrop)
{
    const auto black = Cover().overBlack();
    numColourChanges = 0;
    markedPixels.clear();
    colourChangesBeforeRow.assign ((std::size_t) height + 1, 0);
    const auto backdropColumns = backdrop.getColumns();

    for (const auto& columns : columnsToWrite)
        for (int x = columns.getStart(); x < columns.getEnd(); ++x)
        {
            // A column changes colour at most once in each row. Room for that is made before it, so that noting a
            // change calls nothing: a call that might grow the changes would keep what the loop over the stretches
            // holds, such as the colour above, in memory instead of in registers.
            if (const auto mostAfter = numColourChanges + (std::size_t) height; colourChanges.size() < mostAfter)
                colourChanges.resize (std::max (2 * colourChanges.size(), mostAfter));

            auto* change = colourChanges.data() + numColourChanges;
            auto last = black.getNativeARGB();
            const auto noteColour = [&] (int firstRow, const Cover& cover)
            {
                if (const auto colour = cover.overBlack(); colour.getNativeARGB() != last)
                {
                    *change++ = { firstRow, x, asWord (colour) };
                    ++colourChangesBeforeRow[(std::size_t) firstRow + 1];
                    last = colour.getNativeARGB();
                }
            };

            if (! backdropColumns.contains (x))
            {
                stretches->forEach (x, [&] (int firstRow, int, const Cover& cover) { noteColour (firstRow, cover); });
                numColourChanges = (std::size_t) (change - colourChanges.data());
                continue;
            }

            const auto marks = backdrop.getMarks (x);
            auto mark = marks.begin();

            stretches->forEach (x,
                                [&] (int firstRow, int endRow, const Cover& cover)
                                {
                                    noteColour (firstRow, cover);

                                    for (; mark != marks.end() && mark->row < endRow; ++mark)
                                        markedPixels.push_back ({ mark->row, x, asWord (cover.over (mark->colour)) });
                                });

            numColourChanges = (std::size_t) (change - colourChanges.data());

            // With no shapes there are no stretches, and the marks lie on black.
            for (; mark != marks.end() && mark->row < height; ++mark)
                markedPixels.push_back ({ mark->row, x, asWord (mark->colour) });
        }
}

void TraceRenderer::writeRows (const juce::Image::BitmapData& bitmap)
{
    // Sorted by row, by counting.
    std::partial_sum (colourChangesBeforeRow.begin(), colourChangesBeforeRow.end(), colourChangesBeforeRow.begin());
    colourChangesByRow.resize (numColourChanges);
    nextOfRow = colourChangesBeforeRow;

    for (const auto& change : std::span (colourChanges).first (numColourChanges))
        colourChangesByRow[(std::size_t) nextOfRow[(std::size_t) change.row]++] = change;

    // A 32-bit picture takes its rows from 32-bit pixels, which go over as they are: quicker than widening an
    // opaque row for each row of the picture.
    const auto writeEachRow = [&] (auto& pixels)
    {
        using Pixel = typename std::remove_reference_t<decltype (pixels)>::value_type;
        Pixel black;
        black.set (Cover().overBlack());
        pixels.assign ((std::size_t) bitmap.width, black);

        for (int y = 0; y < bitmap.height; ++y)
        {
            for (auto i = colourChangesBeforeRow[(std::size_t) y]; i < colourChangesBeforeRow[(std::size_t) y + 1]; ++i)
                pixels[(std::size_t) colourChangesByRow[(std::size_t) i].column].set (
                    colourChangesByRow[(std::size_t) i].colour);

            for (const auto& rectangle : toWrite)
                if (rectangle.getY() <= y && y < rectangle.getBottom())
                    std::copy_n (pixels.begin() + rectangle.getX(), rectangle.getWidth(),
                                 reinterpret_cast<Pixel*> (bitmap.getPixelPointer (rectangle.getX(), y)));
        }
    };

    const auto isOpaque = bitmap.pixelFormat == juce::Image::RGB;

    if (isOpaque)
        writeEachRow (row);
    else
        writeEachRow (rowOf32Bits);

    const auto isToWrite = [this] (int x, int y)
    { return std::ranges::any_of (toWrite, [=] (const auto& rectangle) { return rectangle.contains (x, y); }); };

    for (const auto& [y, x, colour] : markedPixels)
    {
        if (! isToWrite (x, y))
            continue;

        if (isOpaque)
            reinterpret_cast<juce::PixelRGB*> (bitmap.getPixelPointer (x, y))->set (colour);
        else
            reinterpret_cast<juce::PixelARGB*> (bitmap.getPixelPointer (x, y))->set (colour);
    }
}

} // namespace fendracor
