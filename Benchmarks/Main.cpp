/*
 * Runs the benchmarks that the command line selects, with HOME pointing at a temporary directory
 * that is deleted at the end.
 */
#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

namespace
{

struct SilentLogger : juce::Logger
{
    SilentLogger() { setCurrentLogger (this); }
    ~SilentLogger() override { setCurrentLogger (nullptr); }
    void logMessage (const juce::String&) override {}
};

} // namespace

int main (int argc, char** argv)
{
    // The user's own settings and presets must neither change the figures nor be changed.
    const auto home = juce::File::createTempFile ("home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    {
        // Constructed before JUCE and destroyed after it, so that what JUCE logs while it starts
        // and shuts down is swallowed too.
        const SilentLogger logger;
        const juce::ScopedJuceInitialiser_GUI juce;
        benchmark::Initialize (&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    home.deleteRecursively();
    return EXIT_SUCCESS;
}
