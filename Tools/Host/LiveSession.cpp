#include "Host/LiveSession.h"

#include "Editor/Parts/XErrorShield.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <thread>

namespace fendracor::host
{
namespace
{

/** Plays through the default device. The plug-in keeps the file's rate, whatever the device's is. */
class DevicePlayback : private juce::AudioSource
{
public:
    explicit DevicePlayback (HostedPlugin& pluginToPlay) : plugin (pluginToPlay)
    {
        devices.initialiseWithDefaultDevices (0, 2);

        if (isOpen())
        {
            resampler.setResamplingRatio (plugin.getTrackSampleRate()
                                          / devices.getCurrentAudioDevice()->getCurrentSampleRate());
            player.setSource (&resampler);
            devices.addAudioCallback (&player);
        }
    }

    ~DevicePlayback() override
    {
        devices.removeAudioCallback (&player);
        player.setSource (nullptr);
    }

    bool isOpen() const { return devices.getCurrentAudioDevice() != nullptr; }

private:
    void prepareToPlay (int, double) override {}
    void releaseResources() override {}
    void getNextAudioBlock (const juce::AudioSourceChannelInfo& output) override { plugin.process (output); }

    HostedPlugin& plugin;
    juce::ResamplingAudioSource resampler { this, false };
    juce::AudioSourcePlayer player;
    juce::AudioDeviceManager devices;
};

/** Stands in for a device: takes blocks in real time and drops them. */
void playSilently (const std::stop_token& stop, HostedPlugin& plugin)
{
    const std::chrono::duration<double> blockTime (HostedPlugin::blockSize / plugin.getTrackSampleRate());
    const auto start = std::chrono::steady_clock::now();
    juce::AudioBuffer<float> buffer (2, HostedPlugin::blockSize);

    for (double blocks = 1; ! stop.stop_requested(); ++blocks)
    {
        plugin.process (juce::AudioSourceChannelInfo (buffer));
        std::this_thread::sleep_until (start + blocks * blockTime);
    }
}

class EditorWindow : public juce::DocumentWindow
{
public:
    EditorWindow (juce::AudioProcessor& plugin, float scale)
        : DocumentWindow (plugin.getName(), juce::Colours::black, closeButton | minimiseButton)
    {
        auto* editor = plugin.createEditorIfNeeded();

        if (editor == nullptr)
            throw Error ("the plug-in could not open its window");

        // Passed on to the plug-in as the content scale that a host gives it on a dense screen.
        editor->setScaleFactor (scale);

        setUsingNativeTitleBar (true);
        setContentOwned (editor, true);
        setResizable (editor->isResizable(), false);
        centreWithSize (getWidth(), getHeight());
        setVisible (true);
    }

    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }
};

} // namespace

void runLiveSession (std::span<const std::unique_ptr<HostedPlugin>> plugins, float scale)
{
    const DevicePlayback playback (*plugins.front());
    std::vector<std::jthread> silentPlayback;

    if (! playback.isOpen())
        std::cout << "There is no audio device, so the loop plays silently." << std::endl;

    for (const auto& plugin : plugins.subspan (playback.isOpen() ? 1 : 0))
        silentPlayback.emplace_back (playSilently, std::ref (*plugin));

    // Xlib's own handler ends the process on any error, and without a window manager JUCE's windows run into some
    // (atoms that only a window manager makes); a JUCE program of its own drops them, and so does this host.
    shieldHostFromOurXErrors();
    std::vector<std::unique_ptr<EditorWindow>> windows;

    // Each window a little below and beside the one before, so that all can be seen.
    for (const auto& plugin : plugins)
    {
        const auto& window = windows.emplace_back (std::make_unique<EditorWindow> (plugin->getInstance(), scale));
        const auto step = 40 * (int) (windows.size() - 1);
        window->setTopLeftPosition (window->getPosition() + juce::Point (step, step));
    }

    juce::MessageManager::getInstance()->runDispatchLoop();
}

} // namespace fendracor::host
