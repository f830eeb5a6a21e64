/*
 * Turns the command line into an Options value in a single pass from left to right, and holds the
 * help text that describes it. Options that need a value consume the following argument as well,
 * and malformed input ends the pass with an Error. Relations between options are not checked here;
 * the code that runs them decides which take effect.
 */
#include "Host/Options.h"

#include "Host/Clip.h"

namespace fendracor::host
{

// The ranges quoted here are repeated as literals in parse, so change both together.
const char* const Options::usage = R"(Usage: scripts/run.sh [INPUT.wav] [options]

Loops INPUT.wav, or a drum loop of its own, through Fendracor and opens the window.

  --render OUT.wav      write one pass to a file instead
  --sidechain KEY.wav   key the gate from this file
  --program NAME        start from a factory preset, by name or by number from 0
  --set ID=VALUE        set a parameter, such as threshold=-30 or reverse=on; may be repeated
  --instances N         open N instances (1 to 8), each in a window of its own, all playing the loop
  --stopped             leave the transport stopped, so that the plug-in gets silence as in a DAW at rest
  --scale FACTOR        show the windows at a content scale from 1 to 4, such as 1.25, as on a dense screen
  --verbose             show the plug-in's log
)";

Options Options::parse (const juce::StringArray& arguments)
{
    Options options;
    // An absolute path is kept as it is, since getChildFile only resolves relative ones.
    const auto toFile = [] (const juce::String& path)
    { return juce::File::getCurrentWorkingDirectory().getChildFile (path); };

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // Moves the loop's own index on, so the value is not parsed again as an argument.
        // StringArray returns an empty string past the end, so a missing value and an empty one
        // both throw.
        const auto takeValue = [&]
        {
            if (arguments[++i].isEmpty())
                throw Error (argument + " needs a value");

            return arguments[i];
        };

        if (argument == "--render")
            options.output = toFile (takeValue());
        else if (argument == "--sidechain")
            options.sidechain = toFile (takeValue());
        else if (argument == "--program")
            options.program = takeValue();
        else if (argument == "--set")
        {
            const auto setting = takeValue();
            // Splits at the first equals sign: threshold=-30 gives threshold and -30, and any
            // further equals sign stays in the value.
            options.parameterValues.emplace_back (setting.upToFirstOccurrenceOf ("=", false, false),
                                                  setting.fromFirstOccurrenceOf ("=", false, false));
        }
        else if (argument == "--instances")
        {
            const auto value = takeValue();
            options.instances = value.getIntValue();

            // getIntValue stops at the first character that is not a digit, so 4x would read as 4;
            // the character check rejects it.
            if (! value.containsOnly ("0123456789") || options.instances < 1 || options.instances > 8)
                throw Error ("--instances takes a number from 1 to 8");
        }
        else if (argument == "--scale")
        {
            const auto value = takeValue();
            options.scale = value.getFloatValue();

            // The character check also rules out signs, exponents and trailing text, such as 1.5x,
            // which would read as 1.5.
            if (! value.containsOnly ("0123456789.") || options.scale < 1.0f || options.scale > 4.0f)
                throw Error ("--scale takes a factor from 1 to 4");
        }
        else if (argument == "--stopped")
            options.stopped = true;
        else if (argument == "--verbose")
            options.verbose = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument.startsWith ("-") || options.input.has_value())
            throw Error ("unexpected argument " + argument.quoted() + "; try --help");
        else
            options.input = toFile (argument);
    }

    return options;
}

} // namespace fendracor::host
