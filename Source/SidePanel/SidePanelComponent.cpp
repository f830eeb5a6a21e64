#include "SidePanel/SidePanelComponent.h"

#include "Displays/Theme.h"
#include "Processor/PluginProcessor.h"
#include "Settings/GlobalSettings.h"
#include "SidePanel/MessagePopup.h"
#include "SidePanel/NewsSection.h"
#include "SidePanel/PanelStyle.h"
#include "SidePanel/SidechainSection.h"
#include "SidePanel/UtilitySection.h"

namespace fendracor
{
namespace
{

constexpr int refreshIntervalMs = 1000, margin = 8;
constexpr int keptInside = 40; ///< Pixels of a dragged panel that stay inside its parent on each side
constexpr int shortestTimeWindowMs = 100, longestTimeWindowMs = 10000;

/** Over the middle of the analyser: it shows only what leaves the gate. */
juce::Rectangle<float> postOnlyBadgeOver (const juce::Component& analyser)
{
    return juce::Rectangle<int> (120, 30).withCentre (analyser.getLocalBounds().getCentre()).toFloat();
}

} // namespace

SidePanelComponent::SidePanelComponent (juce::AudioProcessorValueTreeState& state, PluginProcessor* processorToUse)
    : valueTreeState (state), processor (processorToUse), shownTheme (GlobalSettings::getInstance().globalTheme)
{
    sidechain = std::make_unique<SidechainSection> (processor);
    utility = std::make_unique<UtilitySection> (valueTreeState, processor, editorWaveform);
    news = std::make_unique<NewsSection>();
    messagePopup = std::make_unique<MessagePopup>();

    for (auto* slot : { &analyser, &secondAnalyser })
    {
        *slot = std::make_unique<FFTVisualizer>();
        (*slot)->onTimeWindowChanged = [this] (int milliseconds)
        {
            if (milliseconds >= shortestTimeWindowMs && milliseconds <= longestTimeWindowMs)
                juce::NullCheckedInvocation::invoke (onTimeWindowChanged, milliseconds);
        };
        addChildComponent (**slot);
    }

    // Laid over each new picture of the plot rather than drawn over it at each step: the badge and its text stay the
    // same, and as layers of their own they blend as drawing them there would.
    analyser->setDrawingsOverPlot ({ [&display = *analyser] (juce::Graphics& g)
                                     {
                                         g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x80));
                                         g.fillRoundedRectangle (postOnlyBadgeOver (display), 5.0f);
                                     },
                                     [&display = *analyser] (juce::Graphics& g)
                                     {
                                         g.setColour (juce::Colours::white);
                                         g.setFont (juce::FontOptions (16.0f));
                                         g.drawText ("Post Only", postOnlyBadgeOver (display),
                                                     juce::Justification::centred);
                                     } });

    for (juce::Component* section :
         std::initializer_list<juce::Component*> { sidechain.get(), utility.get(), news.get() })
        addChildComponent (section);

    // Each section covers the panel, so the panel hears the presses on their backgrounds and on the analyser,
    // which have no use of their own for them. A press on a control stays the control's.
    for (juce::Component* area : std::initializer_list<juce::Component*> { analyser.get(), secondAnalyser.get(),
                                                                           sidechain.get(), utility.get(), news.get() })
        area->addMouseListener (this, false);

    utility->onMessage = [this] (const auto& title, const auto& message, const auto& detail)
    { showMessagePopup (title, message, detail); };
    utility->onAdvancedOnlyClicked = [this] (bool on)
    { juce::NullCheckedInvocation::invoke (onAdvancedOnlyClicked, on); };

    messagePopup->onClosed = [this]
    {
        resized();
        juce::Logger::writeToLog ("Welcome popup closed successfully");
    };

    auto& settings = GlobalSettings::getInstance();
    languageSubscription =
        settings.languageListeners.add ([this] (LanguageIndex language) { applyLanguage (language); });
    themeSubscription = settings.themeListeners.add ([this] (ThemeType) { refreshControls(); });
    advancedOnlySubscription = settings.advancedOnlyListeners.add ([this] (bool) { refreshControls(); });

    // The panel lies over the waveform, which redraws itself many times a second: kept as a picture, the panel is
    // then copied rather than drawn again, and only what changes inside it is drawn anew.
    setOpaque (true);
    setBufferedToImage (true);

    applyLanguage (settings.globalLanguageIndex);
    registerHints();
    showSection (analyserSection);
    setVisible (false);
    startTimer (refreshIntervalMs);
}

SidePanelComponent::~SidePanelComponent()
{
    stopTimer();
    setVisible (false);
    onTimeWindowChanged = nullptr;
    onAdvancedOnlyClicked = nullptr;
    presetManager = nullptr;
    editorWaveform = nullptr;

    // The hand-shake: on return the audio thread has let go of both analysers.
    if (processor != nullptr)
        for (const auto* display : { analyser.get(), secondAnalyser.get() })
            processor->detachAnalyser (*display);
}

void SidePanelComponent::showSection (int section)
{
    currentSection = section;

    analyser->setVisible (section == analyserSection);
    secondAnalyser->setVisible (false);
    sidechain->setVisible (section == sidechainSection);
    news->setVisible (section == presetsAndNewsSection);

    // The presets-and-news section, and a number that names none, leave the utility controls as they were.
    if (section == analyserSection || section == sidechainSection || section == utilitySection)
        utility->setVisible (section == utilitySection);

    refreshControls();
    resized();
}

void SidePanelComponent::refreshControls()
{
    sidechain->refreshFromProcessor();
    utility->refresh();

    // The controls repaint themselves when what they show changes; the panel itself shows only the theme. Out of
    // sight too: a host that hides its window around ours leaves the kept picture, which is shown as it is when the
    // window comes back.
    const auto theme = GlobalSettings::getInstance().globalTheme;

    if (theme != shownTheme)
    {
        shownTheme = theme;
        repaint();
    }
}

void SidePanelComponent::applyLanguage (int languageIndex)
{
    const auto captions = getLocalizedCaptions (languageIndex);
    sidechain->applyCaptions (captions);
    utility->applyCaptions (captions);
    news->applyCaptions (captions);
}

void SidePanelComponent::registerHints()
{
    utility->registerHints();
    sidechain->registerHints();
}

void SidePanelComponent::updateNewsDisplay()
{
    news->updateNewsDisplay();
}

void SidePanelComponent::showMessagePopup (const juce::String& title, const juce::String& message,
                                           const juce::String& detail)
{
    messagePopup->show (title, message, detail);
}

void SidePanelComponent::closeMessagePopup()
{
    messagePopup->close();
}

bool SidePanelComponent::isMessagePopupShowing() const
{
    return messagePopup->isShowing();
}

void SidePanelComponent::paint (juce::Graphics& g)
{
    g.fillAll (PanelStyle::background);
    g.setColour (getThemeAccentColour (GlobalSettings::getInstance().globalTheme));
    g.drawRect (getLocalBounds().toFloat(), 2.0f);
}

void SidePanelComponent::resized()
{
    const auto content = PanelStyle::box (margin, margin, getWidth() - 2 * margin, getHeight() - 2 * margin);

    for (juce::Component* section :
         std::initializer_list<juce::Component*> { analyser.get(), sidechain.get(), utility.get(), news.get() })
        section->setBounds (content);
}

void SidePanelComponent::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isLeftButtonDown())
        return;

    // Also heard from a section, whose own coordinates these are not.
    dragStartPosition = event.getEventRelativeTo (this).getPosition();
    dragStartScreenPosition = event.getScreenPosition();
}

void SidePanelComponent::mouseDrag (const juce::MouseEvent& event)
{
    if (! event.mods.isLeftButtonDown())
        return;

    const auto screenPosition = event.getScreenPosition();

    if (auto* parent = getParentComponent())
    {
        // However far it is dragged, enough of it stays inside to be taken again.
        const auto wanted = parent->getLocalPoint (nullptr, screenPosition - dragStartPosition);
        const auto keepWithin = [] (int position, int size, int parentSize)
        { return std::max (keptInside - size, std::min (position, parentSize - keptInside)); };
        setTopLeftPosition (keepWithin (wanted.x, getWidth(), parent->getWidth()),
                            keepWithin (wanted.y, getHeight(), parent->getHeight()));
    }
    else
        setTopLeftPosition (getPosition() + (screenPosition - dragStartScreenPosition));

    dragStartScreenPosition = screenPosition;
}

void SidePanelComponent::timerCallback()
{
    refreshControls();
}

} // namespace fendracor
