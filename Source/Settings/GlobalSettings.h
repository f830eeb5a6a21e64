#pragma once

#include "Settings/CallbackList.h"
#include "Settings/Language.h"
#include "Settings/SettingsFile.h"
#include "Support/DisplayOptions.h"

namespace fendracor
{

inline const juce::String productName { "Fendracor" };

/** The user's preferences, shared by every instance in the process and kept in the settings file. Read the fields
    directly and change them through the setters, which tell the listeners before they return.
    Message thread, except getInstance() and the keys of propertiesFile.
*/
class GlobalSettings
{
public:
    /** The store of the user's own settings file. It lives until the library is unloaded. */
    static GlobalSettings& getInstance();

    explicit GlobalSettings (const juce::File& file);

    void setAdvancedOnly (bool advancedOnly);
    void setTheme (ThemeType theme);

    /** An index that names no language selects English. */
    void setLanguageIndex (LanguageIndex index);

    CallbackList<bool> advancedOnlyListeners;
    CallbackList<ThemeType> themeListeners;
    CallbackList<LanguageIndex> languageListeners;

    // Called after the lists. Each holds one function for the whole process, so a window uses the lists.
    std::function<void (bool)> onAdvancedOnlyChanged;
    std::function<void (ThemeType)> onThemeChanged;

    // Places for a callback of the preferences below, which have no setter: nothing calls them.
    std::function<void (int)> onBufferSizeChanged, onDetectionModeChanged;
    std::function<void (VertexDensityMode)> onDensityChanged;
    std::function<void (float)> onFaderOpacityChanged;

    bool globalAdvancedOnly = false;
    ThemeType globalTheme = 1;
    LanguageIndex globalLanguageIndex = Language::english;

    // These have no setter: they are what the file held at start-up.
    int globalBufferSize = 512;
    bool globalAutoBuffer = true;
    int globalDetectionMode = 1;
    bool globalAutoDetection = true;
    int globalDensity = 2;
    bool globalAutoDensity = true;
    float globalFaderOpacity = 0.5f;
    bool globalAutoFaderOpacity = true;
    bool globalPresetMode = false;
    juce::String globalPresetPath;

    /** An http or https address, or empty. */
    juce::String globalSiteAddress, globalVideoChannelAddress;

    /** The keys of the two addresses in the settings file, where a user sets them. */
    static constexpr auto siteAddressKey = "GlobalSiteAddress", videoChannelAddressKey = "GlobalVideoChannelAddress";

    /** Never null. Other code may keep keys of its own here. */
    const std::unique_ptr<SettingsFile> propertiesFile;

private:
    void initialiseSettingsFile();
    void loadSettings();
    void loadLanguageIndex();

    /** Stores a value in its field and under its key. False if the field held it already. */
    template <typename Value>
    bool change (Value& field, Value value, const char* key);

    JUCE_DECLARE_NON_COPYABLE (GlobalSettings)
};

} // namespace fendracor
