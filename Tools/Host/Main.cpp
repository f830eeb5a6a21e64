// A small VST3 host that stands in for a DAW. See Options::usage.

#include "Host/DrumLoop.h"
#include "Host/LiveSession.h"
#include "Host/Options.h"
#include "Support/ParameterIDs.h"

#include <span>

namespace fendracor::host
{
namespace
{

// Later calls overwrite earlier ones, so the order sets the priority: preset or loop settings,
// then the side-chain source, then the values from the command line.
void applySettings (HostedPlugin& plugin, const Options& options)
{
    // A chosen program replaces the drum loop's settings. With an input file and no program
    // neither applies, and the plug-in keeps the values it started with.
    if (options.program.has_value())
        plugin.selectProgram (*options.program);
    else if (! options.input.has_value())
        for (const auto& [id, value] : drumLoopSettings)
            plugin.setParameter (id, juce::String (value));

    if (options.sidechain.has_value())
        plugin.setParameter (ParamID::sidechainSource, "EXT");

    for (const auto& [id, value] : options.parameterValues)
        plugin.setParameter (id, value);
}

void run (const Options& options)
{
    // The plug-in logs to std::cerr, which would bury the host's own messages.
    if (! options.verbose)
        std::cerr.setstate (std::ios::failbit);

    // Declared before the plug-ins so that it is destroyed after them, and before the first use of
    // Desktop below.
    const juce::ScopedJuceInitialiser_GUI juce;

    const auto clip = options.input.has_value() ? readWav (*options.input) : makeDrumLoop();
    const auto key = options.sidechain.has_value() ? std::optional (readWav (*options.sidechain)) : std::nullopt;
    // An output file forces offline rendering even where there is a display.
    const auto isLive = ! options.output.has_value() && ! juce::Desktop::getInstance().isHeadless();
    std::vector<std::unique_ptr<HostedPlugin>> plugins;

    // Offline only the first instance would be rendered, so --instances 3 with --render still
    // creates one.
    for (int i = 0; i < (isLive ? options.instances : 1); ++i)
    {
        auto& plugin = *plugins.emplace_back (std::make_unique<HostedPlugin> (clip, key));
        applySettings (plugin, options);
        plugin.setPlaying (! options.stopped);
        plugin.activate();
    }

    if (isLive)
        return runLiveSession (plugins, options.scale);

    // The loop above ran once on this path, so there is a front element.
    auto& plugin = *plugins.front();

    const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    const auto output = options.output.value_or (program.getSiblingFile ("gated.wav"));
    writeWav (output, plugin.render());

    std::cout << (options.output.has_value() ? "Rendered " : "There is no display, so the loop was rendered to ")
              << output.getFullPathName() << std::endl;
}

} // namespace
} // namespace fendracor::host

int main (int argc, char** argv)
{
    using namespace fendracor::host;

    try
    {
        juce::StringArray arguments;

        for (const auto* argument : std::span (argv, (size_t) argc).subspan (1))
            arguments.add (juce::String::fromUTF8 (argument));

        // Parsing finishes before help is printed, so a bad argument after --help is still
        // reported as an error.
        if (const auto options = Options::parse (arguments); options.help)
            std::cout << Options::usage;
        else
            run (options);

        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        // Written through C's stderr because run may have set failbit on std::cerr, which would
        // swallow the message.
        std::fprintf (stderr, "Error: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
