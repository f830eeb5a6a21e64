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
        paintedThroughOurs = dynamic_cast<WindowGraphicsContext*> (&g.getInternalContext()) != nullptr;
        ++paints;
    }

    bool paintedThroughOurs = false;
    int paints = 0;
};

bool looksAreOurs (const juce::Component& component)
{
    return dynamic_cast<const WindowLookAndFeel*> (&component.getLookAndFeel()) != nullptr;
}

bool looksAreJuces (const juce::Component& component)
{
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
        juce::Image picture (juce::Image::ARGB, top.getWidth(), top.getHeight(), true, juce::SoftwareImageType());
        const auto context = make (picture);
        juce::Graphics g (*context);
        top.paintEntireComponent (g, true);
        return picture;
    }

    Rig rig;
    juce::Component host;
    OpenEditor editor { rig.processor };
};

TEST_P (EditorWindow, PeerPaintsThroughOurContext)
{
    PaintProbe probe;
    probe.setBounds (0, 0, 20, 20);
    editor->addAndMakeVisible (probe);

    ASSERT_TRUE (pumpUntil ([&] { return probe.paints > 0; }));
    EXPECT_TRUE (probe.paintedThroughOurs);
}

TEST_P (EditorWindow, LooksAsJucePaintsItInEachPanel)
{
    const auto loud = tone (300.0, 0.5f, 512);

    for (auto* panelButton : { (juce::Button*) nullptr, (juce::Button*) &editor->modeButtons.analyzerButton,
                               (juce::Button*) &editor->modeButtons.sidechainButton })
    {
        if (panelButton != nullptr)
            click (*panelButton);

        for (int block = 0; block < 40; ++block)
        {
            rig.play (loud);
            pumpMessages (5);
        }

        auto& top = *editor->getTopLevelComponent();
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

    host.addChildComponent (*editor);
    EXPECT_TRUE (looksAreOurs (host));

    host.removeChildComponent (editor.get());
    EXPECT_TRUE (looksAreJuces (host));
    EXPECT_TRUE (looksAreOurs (*editor));

    host.addChildComponent (*editor);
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

} // namespace
} // namespace fendracor
