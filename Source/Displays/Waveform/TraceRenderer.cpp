#include "Displays/Waveform/TraceRenderer.h"

#include "Displays/Waveform/ScannedShapes.h"

namespace fendracor
{
namespace
{

/** Splits a column into stretches of rows that every shape covers alike. */
class Stretches
{
public:
    Stretches (const std::vector<std::unique_ptr<ScannedShape>>& shapesToSplit, int numRows)
        : shapes (shapesToSplit), height (numRows), opacities (shapes.size())
    {
    }

    /** Calls back with the first row, the end row and the cover of each stretch, from the top down. */
    template <typename Use>
    void forEach (int x, Use&& use)
    {
        findChanges ((std::size_t) x);

        for (auto change = changes.begin(); change != changes.end();)
        {
            const auto firstRow = change->row;

            for (; change != changes.end() && change->row == firstRow; ++change)
                opacities[change->shape] = change->opacity;

            Cover cover;

            // Most of a column lies above most shapes, and a shape that covers nothing changes nothing.
            for (std::size_t shape = 0; shape < shapes.size(); ++shape)
                if (opacities[shape] > 0.0f)
                    shapes[shape]->layOver (opacities[shape], cover);

            use (firstRow, change != changes.end() ? change->row : height, cover);
        }
    }

private:
    /** Where a shape's opacity changes down the column, and what it becomes. */
    struct Change
    {
        int row;
        std::size_t shape;
        float opacity;
    };

    /** Each shape's opacity is worked out only where its own may change. */
    void findChanges (std::size_t x)
    {
        changes.clear();

        for (std::size_t shape = 0; shape < shapes.size(); ++shape)
        {
            rows.assign (1, 0);
            shapes[shape]->addChangingRows (x, rows);
            std::ranges::sort (rows);

            auto opacity = -1.0f;

            for (std::size_t i = 0; i < rows.size() && rows[i] < height; ++i)
                if (i == 0 || rows[i] != rows[i - 1]) // Edges share rows: each is asked about once.
                    if (const auto next = shapes[shape]->getOpacity (x, (float) (rows[i] + 1));
                        ! juce::exactlyEqual (next, opacity))
                        changes.push_back ({ rows[i], shape, opacity = next });
        }

        std::ranges::sort (changes, {}, &Change::row);
    }

    const std::vector<std::unique_ptr<ScannedShape>>& shapes;
    const int height;
    std::vector<int> rows;
    std::vector<Change> changes;
    std::vector<float> opacities;
};

/** Where a column takes on a colour, to keep until its next change. */
struct ColourChange
{
    int row, column;
    juce::PixelRGB colour;
};

/** Over what the backdrop shows, each pixel that is not black has to be worked out by itself. */
void paintOverBackdrop (const juce::Image::BitmapData& bitmap, Stretches& stretches, juce::Range<int> columns)
{
    const auto black = juce::PixelRGB().getNativeARGB();

    for (auto x = columns.getStart(); x < columns.getEnd(); ++x)
        stretches.forEach (x,
                           [&] (int firstRow, int endRow, const Cover& cover)
                           {
                               if (cover.isClear())
                                   return;

                               const auto onBlack = cover.overBlack();

                               for (auto y = firstRow; y < endRow; ++y)
                               {
                                   auto& pixel = *reinterpret_cast<juce::PixelRGB*> (bitmap.getPixelPointer (x, y));
                                   pixel = pixel.getNativeARGB() == black ? onBlack : cover.over (pixel);
                               }
                           });
}

/** Over black, a stretch has one colour. Gathering the changes of colour first lets the rows be written one after
    the other, each in one piece, which is much quicker than writing down the columns.
*/
void paintOverBlack (const juce::Image::BitmapData& bitmap, Stretches& stretches, juce::Range<int> backdrop)
{
    const auto black = Cover().overBlack();
    std::vector<ColourChange> changes;
    std::vector<int> changesBeforeRow ((std::size_t) bitmap.height + 1, 0);

    for (int x = 0; x < bitmap.width; ++x)
    {
        if (backdrop.contains (x))
            continue;

        auto last = black;
        stretches.forEach (x,
                           [&] (int firstRow, int, const Cover& cover)
                           {
                               if (const auto colour = cover.overBlack();
                                   colour.getNativeARGB() != last.getNativeARGB())
                               {
                                   changes.push_back ({ firstRow, x, colour });
                                   ++changesBeforeRow[(std::size_t) firstRow + 1];
                                   last = colour;
                               }
                           });
    }

    // Sorted by row, by counting.
    std::partial_sum (changesBeforeRow.begin(), changesBeforeRow.end(), changesBeforeRow.begin());
    std::vector<ColourChange> byRow (changes.size());
    auto next = changesBeforeRow;

    for (const auto& change : changes)
        byRow[(std::size_t) next[(std::size_t) change.row]++] = change;

    std::vector<juce::PixelRGB> row ((std::size_t) bitmap.width, black);
    const auto left = std::clamp (backdrop.getStart(), 0, bitmap.width);
    const auto right = std::clamp (backdrop.getEnd(), left, bitmap.width);

    for (int y = 0; y < bitmap.height; ++y)
    {
        for (auto i = changesBeforeRow[(std::size_t) y]; i < changesBeforeRow[(std::size_t) y + 1]; ++i)
            row[(std::size_t) byRow[(std::size_t) i].column] = byRow[(std::size_t) i].colour;

        auto* line = reinterpret_cast<juce::PixelRGB*> (bitmap.getLinePointer (y));
        std::copy (row.begin(), row.begin() + left, line);
        std::copy (row.begin() + right, row.end(), line + right);
    }
}

} // namespace

void TraceRenderer::paint (juce::Image& picture, const std::vector<TraceShape>& shapes, float pixelsPerPoint,
                           juce::Range<int> backdropColumns)
{
    jassert (picture.getFormat() == juce::Image::RGB);

    if (picture.isNull())
        return;

    const juce::Image::BitmapData bitmap (picture, juce::Image::BitmapData::readWrite);
    std::vector<std::unique_ptr<ScannedShape>> scanned;

    for (const auto& shape : shapes)
        scanned.push_back (ScannedShape::scan (shape, pixelsPerPoint, bitmap.width, bitmap.height));

    Stretches stretches (scanned, bitmap.height);
    const auto backdrop = backdropColumns.getIntersectionWith ({ 0, bitmap.width });
    paintOverBackdrop (bitmap, stretches, backdrop);
    paintOverBlack (bitmap, stretches, backdrop);
}

} // namespace fendracor
