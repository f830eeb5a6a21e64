/*
 * Checks that previewing a preset shows its values and its trace while the parameters keep theirs,
 * and that a load ends the preview and does change them. The fixture builds the bar with hooks
 * that record what a preview would draw, then attaches the menu and the tree. Tests start previews
 * through the tree or directly on the preview object, and end them by cancelling, loading,
 * touching a control or leaving preview mode.
 */
#include "Editor/PresetActions/PresetBarFixture.h"
#include "Editor/PresetActions/SimulatedFaderTrace.h"

namespace fendracor
{
namespace
{

struct Preview : PresetBarTest
{
    Preview()
    {
        PresetBarHooks hooks;
        // Designated initialisers have to keep the order in which the hooks are declared. The
        // value texts hook stays empty, so a preview has to work without it.
        hooks.preview = { .showPreview = [this] (const PreviewValues& values) { shown.push_back (values); },
                          .endPreview = [this] { ++ended; },
                          .showReverseLook = [this] (ReverseLook look) { looks.push_back (look); },
                          .showPreviewValueTexts = {},
                          .showFaderTrace = [this] (const std::vector<float>& gains) { trace = gains; } };
        makeBar (hooks);
        bar->attachMenu (menuBox);
        bar->attachTree (treeView);
    }

    ~Preview() override { bar.reset(); } // Before the widgets that it is attached to go

    // The values and looks pile up in call order, whereas the trace keeps just the latest one.
    std::vector<PreviewValues> shown;
    std::vector<ReverseLook> looks;
    std::vector<float> trace;
    int ended = 0;

    PresetMenuBox menuBox;
    juce::TreeView treeView;
};

TEST_F (Preview, APreviewShowsThePresetAndChangesNoParameter)
{
    set ({ { "threshold", -40 } });
    ASSERT_TRUE (library.savePresetToFile ("Mine", captureSnapshot (processor.parameters), {}));
    // Neither the -15 of Drum Gate nor the -40 of Mine, so a preview that leaked into the
    // parameters would show.
    set ({ { "threshold", -3 } });
    const auto values = allValues();
    auto* tree = bar->getTree();

    tree->toggle();
    ASSERT_TRUE (tree->isShowing());
    EXPECT_EQ (tree->getRowNames().indexOf ("Factory Presets"), 0);
    EXPECT_TRUE (tree->getRowNames().contains ("  Drum Gate"));
    EXPECT_TRUE (tree->getRowNames().contains ("  Mine"));
    EXPECT_GT (tree->getRowNames().indexOf ("  Mine"), tree->getRowNames().indexOf ("User Presets"));

    tree->previewPreset ("Drum Gate");
    EXPECT_TRUE (tree->isShowing());
    EXPECT_TRUE (bar->preview.isPreviewMode());
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown.back().threshold, -15.0f);
    EXPECT_EQ (trace.size(), (size_t) simulatedTraceLength);
    EXPECT_EQ (menuBox.getText(), "Current: Drum Gate");

    // Moving to another preset ends the first preview before the new one counts, so the counter
    // goes to 1 here and to 2 on cancel.
    tree->previewPreset ("Mine");
    EXPECT_EQ (shown.back().threshold, -40.0f);
    EXPECT_EQ (ended, 1);

    tree->toggle(); // Cancel: the tree closes.
    EXPECT_FALSE (bar->preview.isPreviewMode());
    EXPECT_EQ (ended, 2);
    EXPECT_EQ (menuBox.getText(), "Current: Default");
    EXPECT_EQ (allValues(), values);
    expectValues ({ { "threshold", -3 } });
}

TEST_F (Preview, ADoubleClickLoadsThePresetAndClosesTheTree)
{
    auto* tree = bar->getTree();
    tree->show();
    tree->previewPreset ("Drum Gate");
    tree->loadPreset ("Drum Gate", true);

    EXPECT_FALSE (tree->isShowing());
    EXPECT_FALSE (bar->preview.isPreviewMode());
    expectValues ({ { "threshold", -15 }, { "hold", 5 } });
    EXPECT_EQ (menuBox.getText(), "Current: Drum Gate");
}

TEST_F (Preview, TouchingAControlEndsThePreview)
{
    ASSERT_TRUE (bar->preview.enterPreviewMode ("Drum Gate"));
    bar->controlTouched();
    EXPECT_FALSE (bar->preview.isPreviewMode());
    EXPECT_EQ (ended, 1);
}

TEST_F (Preview, AnUnknownNameStartsNoPreview)
{
    EXPECT_FALSE (bar->preview.enterPreviewMode ("Ghost"));
    EXPECT_FALSE (bar->preview.isPreviewMode());
    // The unknown name is turned down before anything is shown, so there is nothing to restore.
    EXPECT_TRUE (shown.empty());
}

TEST_F (Preview, APreviewAndALoadReadTheReverseFlagAlike)
{
    // As a preset file holds the flag, written by hand or by an older version.
    const std::pair<juce::var, bool> flags[] { { "yes", true }, { " True ", true }, { "1", true },     { true, true },
                                               { "no", false }, { "0", false },     { "maybe", false } };

    for (const auto& [flag, reverses] : flags)
    {
        SCOPED_TRACE (flag.toString());
        // The text form of the boolean true is "1", so that case shares the name "Flag 1" with the
        // string before it and saves over its file.
        const auto name = "Flag " + flag.toString().trim();
        ASSERT_TRUE (library.savePresetToFile (
            name, captureSnapshot (processor.parameters).setProperty ("reverse", flag, nullptr), {}));

        ASSERT_TRUE (bar->preview.enterPreviewMode (name));
        EXPECT_EQ (shown.back().reverse, reverses);
        bar->preview.exitPreviewMode();

        ASSERT_TRUE (bar->loader.loadUserPresetFile (name));
        EXPECT_EQ (isParameterOn (processor.parameters, "reverse"), reverses);
        // Switches the flag off again, so the next case that expects it on depends on its own
        // load.
        set ({ { "reverse", 0 } });
    }
}

TEST_F (Preview, AReversingPresetBlinksForTwoSeconds)
{
    set ({ { "reverse", 1 } });
    ASSERT_TRUE (library.savePresetToFile ("Backwards", captureSnapshot (processor.parameters), {}));
    set ({ { "reverse", 0 } });

    ASSERT_TRUE (bar->preview.enterPreviewMode ("Backwards"));
    bar->preview.tick (0); // The timer is real; only the ticks below count.
    // Drops the looks reported on entry and by the tick at 0, leaving those of the simulated
    // clock.
    looks.clear();

    const auto start = juce::Time::currentTimeMillis();

    // 45 ticks of 50 ms reach 2250 ms, a little past the two seconds. The looks expected below
    // number three, so a look is reported when it changes and not on each tick, and off is not
    // repeated after the end.
    for (int tick = 1; tick <= 45; ++tick)
        bar->preview.tick (start + 50 * tick);

    EXPECT_EQ (looks, (std::vector { ReverseLook::orange, ReverseLook::grey, ReverseLook::off }));
    EXPECT_FALSE (isParameterOn (processor.parameters, "reverse"));
}

} // namespace
} // namespace fendracor
