/*
 * Paints the open editor's window and compares the pictures pixel by pixel, to hold the window's
 * own graphics context to the result of JUCE's software renderer. The context comes from the look
 * and feel of the top-level component, so several tests follow that look as the editor joins,
 * leaves or closes inside a host's component. The fixture runs its tests once for each kind of top
 * component. The last test paints the waveform at several scales and looks at the pixels along its
 * edges alone.
 */
#include "Displays/WindowGraphicsContext.h"
#include "Editor/OpenEditor.h"
#include "Harness/Gestures.h"
#include "Harness/ReferencePicture.h"
#include "Harness/Rig.h"

namespace fendracor
{
namespace
{

/** Notes whether the window's peer painted it through our context. */
struct PaintProbe : juce::Component
{
    void paint (juce::Graphics& g) override
    {
        // The cast gives null for any other renderer. The flag keeps the answer of the latest
        // paint only, so a test has to wait for a paint before it reads it.
        paintedThroughOurs = dynamic_cast<WindowGraphicsContext*> (&g.getInternalContext()) != nullptr;
        ++paints;
    }

    bool paintedThroughOurs = false;
    int paints = 0;
};

bool looksAreOurs (const juce::Component& component)
{
    // A component without a look of its own answers with that of its nearest parent that has one,
    // so this tells which look is in force, not where it was set.
    return dynamic_cast<const WindowLookAndFeel*> (&component.getLookAndFeel()) != nullptr;
}

bool looksAreJuces (const juce::Component& component)
{
    // Compares addresses, not types: a separate look of the same class as the default one does not
    // count.
    return &component.getLookAndFeel() == &juce::LookAndFeel::getDefaultLookAndFeel();
}

/** Where the editor lies: in a window of its own, or in a component of the host's that is the window, as in a
    plug-in host's wrapper.
*/
enum class Top
{
    editorItself,
    hostsComponent
};

struct EditorWindow : testing::TestWithParam<Top>
{
    EditorWindow()
    {
        // The host gets its size in both cases, but becomes the window only when the editor is put
        // inside it.
        host.setSize (1000, 600);
        auto& top = GetParam() == Top::editorItself ? (juce::Component&) *editor : host;

        if (GetParam() == Top::hostsComponent)
            host.addAndMakeVisible (*editor);

        top.addToDesktop (0);
        top.setVisible (true);
    }

    /** Paints the whole window into a picture such as its peer's, through the given context. */
    juce::Image
    paintedThrough (const std::function<std::unique_ptr<juce::LowLevelGraphicsContext> (juce::Image&)>& make)
    {
        auto& top = *editor->getTopLevelComponent();
        // A cleared picture held in ordinary memory, so that both renderers start from the same
        // transparent pixels whatever image type the platform prefers.
        juce::Image picture (juce::Image::ARGB, top.getWidth(), top.getHeight(), true, juce::SoftwareImageType());
        const auto context = make (picture);
        juce::Graphics g (*context);
        top.paintEntireComponent (g, true);
        return picture;
    }

    // The order matters: the editor is built from the rig's processor, and as the last member it
    // is destroyed first, while the host and the processor still exist.
    Rig rig;
    juce::Component host;
    OpenEditor editor { rig.processor };
};

TEST_P (EditorWindow, PeerPaintsThroughOurContext)
{
    PaintProbe probe;
    probe.setBounds (0, 0, 20, 20);
    editor->addAndMakeVisible (probe);

    // Painting happens when the message loop gets to it, not inside addAndMakeVisible, hence the
    // wait.
    ASSERT_TRUE (pumpUntil ([&] { return probe.paints > 0; }));
    EXPECT_TRUE (probe.paintedThroughOurs);
}

TEST_P (EditorWindow, LooksAsJucePaintsItInEachPanel)
{
    const auto loud = tone (300.0, 0.5f, 512);

    // The null entry stands for the window as it opens, before any panel button is clicked.
    for (auto* panelButton : { (juce::Button*) nullptr, (juce::Button*) &editor->modeButtons.analyzerButton,
                               (juce::Button*) &editor->modeButtons.sidechainButton })
    {
        if (panelButton != nullptr)
            click (*panelButton);

        // Sound and messages take turns, so that the displays have something to draw before the
        // pictures are compared.
        for (int block = 0; block < 40; ++block)
        {
            rig.play (loud);
            pumpMessages (5);
        }

        auto& top = *editor->getTopLevelComponent();
        // With JUCE's own look on top, both pictures would come from JUCE's renderer and agree
        // without proving anything.
        ASSERT_TRUE (looksAreOurs (top));
        const auto juces = [&]
        {
            return paintedThrough ([] (juce::Image& picture)
                                   { return std::make_unique<juce::LowLevelGraphicsSoftwareRenderer> (picture); });
        };
        const auto ours = [&]
        {
            return paintedThrough (
                [&] (juce::Image& picture)
                { return top.getLookAndFeel().createGraphicsContext (picture, {}, picture.getBounds()); });
        };
        const auto layout = panelButton != nullptr ? panelButton->getButtonText() : juce::String ("full layout");

        // Ours copies the waveform's kept picture after JUCE's; with something new, ours draws the waveform
        // straight into the window's picture, and JUCE's draws the kept one again.
        const auto juceFirst = juces();
        // No messages run between the two paints, so no timer can change what is shown, and even a
        // difference of one step in one channel fails.
        EXPECT_EQ (compare (ours(), juceFirst).largestDifference, 0) << layout;

        editor->waveform->markDirty();
        const auto oursFirst = ours();
        EXPECT_EQ (compare (oursFirst, juces()).largestDifference, 0) << layout << ", drawn straight into the window's";
    }
}

INSTANTIATE_TEST_SUITE_P (Tops, EditorWindow, testing::Values (Top::editorItself, Top::hostsComponent),
                          [] (const auto& testCase)
                          { return testCase.param == Top::editorItself ? "EditorItself" : "HostsComponent"; });

TEST (WindowPainting, GivesTheHostsComponentItsLookBackWhenTheEditorLeavesOrGoes)
{
    Rig rig;
    juce::Component host;
    OpenEditor editor { rig.processor };

    // The host is never put on the desktop here: gaining the editor as a child must be enough to
    // give it the look.
    host.addChildComponent (*editor);
    EXPECT_TRUE (looksAreOurs (host));

    host.removeChildComponent (editor.get());
    EXPECT_TRUE (looksAreJuces (host));
    EXPECT_TRUE (looksAreOurs (*editor));

    host.addChildComponent (*editor);
    // This time the editor closes while it is still a child. The host, declared earlier, outlives
    // it and must not be left with a look that went with the editor.
    editor.close();
    EXPECT_TRUE (looksAreJuces (host));
}

TEST (WindowPainting, LeavesAHostsOwnLookAlone)
{
    Rig rig;
    juce::LookAndFeel_V4 hostsLook;
    juce::Component host;
    host.setLookAndFeel (&hostsLook);
    OpenEditor editor { rig.processor };

    host.addChildComponent (*editor);
    EXPECT_EQ (&host.getLookAndFeel(), &hostsLook);

    editor.close();
    EXPECT_EQ (&host.getLookAndFeel(), &hostsLook);
    host.setLookAndFeel (nullptr);
}

TEST (WindowPainting, TheWaveformsEdgesShowNothingOfTheWindowBehindAtAnyContentScale)
{
    // An edge at 7 falls at 8.75, 10.5 and 14: the first two scales can leave pixels partly
    // covered, the last puts edges on whole pixels.
    for (const auto scale : { 1.25f, 1.5f, 2.0f })
    {
        SCOPED_TRACE (scale);
        Rig rig;
        juce::Component host;
        OpenEditor editor { rig.processor };
        auto& waveform = *editor->waveform;

        // As a plug-in host's wrapper shows a content scale: the editor scaled inside a window of the scaled size.
        host.addAndMakeVisible (*editor);
        editor->setScaleFactor (scale);
        host.setSize (juce::roundToInt ((float) editor->getWidth() * scale),
                      juce::roundToInt ((float) editor->getHeight() * scale));
        host.addToDesktop (0);
        host.setVisible (true);

        const auto paint = [&] (const std::function<void (juce::Graphics&)>& draw)
        {
            juce::Image picture (juce::Image::ARGB, host.getWidth(), host.getHeight(), true, juce::SoftwareImageType());
            const auto context = host.getLookAndFeel().createGraphicsContext (picture, {}, picture.getBounds());
            juce::Graphics g (*context);
            draw (g);
            return picture;
        };

        const auto window = paint ([&] (juce::Graphics& g) { host.paintEntireComponent (g, true); });

        // The waveform alone on the window's background, painted as its parent paints it.
        const auto alone = paint (
            [&] (juce::Graphics& g)
            {
                // Filled before the transform and the clip are set, so the flat colour covers the
                // whole picture. Anything else that shows through a partly covered edge pixel of
                // the window then makes a difference.
                g.fillAll (juce::Colour (0xff2c2c2c));
                g.addTransform (editor->getTransform());
                // The bounds are in the parent's coordinates, so the clip has to come before the
                // origin moves to the waveform's corner.
                g.reduceClipRegion (waveform.getBounds());
                g.setOrigin (waveform.getPosition());
                waveform.paintEntireComponent (g, false);
            });

        // The rows and columns of pixels that its edges cross, and the first ones inside.
        const auto area = host.getLocalArea (&waveform, waveform.getLocalBounds().toFloat());
        const auto row = [&] (float y)
        { return juce::Rectangle<int> ((int) area.getX(), (int) y, (int) area.getWidth(), 1); };
        const auto column = [&] (float x)
        { return juce::Rectangle<int> ((int) x, (int) area.getY(), 1, (int) area.getHeight()); };

        // The casts cut off the fraction. A bottom at 300.5 gives row 300, partly covered, and row
        // 299 inside; a bottom at exactly 300 gives row 299 for both, as 0.01 less keeps it off
        // the row below.
        for (const auto& edge : { row (area.getY()), row (area.getY() + 1.0f), row (area.getBottom() - 0.01f),
                                  row (area.getBottom() - 1.0f), column (area.getX()), column (area.getX() + 1.0f),
                                  column (area.getRight() - 0.01f), column (area.getRight() - 1.0f) })
        {
            const auto clipped = edge.getIntersection (window.getBounds());
            EXPECT_EQ (compare (window.getClippedImage (clipped), alone.getClippedImage (clipped)).largestDifference, 0)
                << clipped.toString();
        }
    }
}

} // namespace
} // namespace fendracor
