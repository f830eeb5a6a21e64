/*
 * Loads the user's preferences from a settings file into plain fields, and writes a changed one
 * back through a setter. The constructor opens the file, stamps it with the product name and
 * layout version, and then fills the fields, so they are ready to read before anyone holds the
 * object. A setter goes through change(), which updates the field and the file together; listeners
 * hear of it only after both. Stored text is parsed with fallbacks, so a damaged entry costs the
 * user that one preference and leaves the rest of the load alone.
 */
#include "Settings/GlobalSettings.h"

#include "Support/SafeRead.h"
#include "Support/WebLinks.h"

#include <juce_data_structures/juce_data_structures.h>

namespace fendracor
{
namespace
{

// These three keys are shared by loadSettings() and the setters. Renaming one makes the stored
// choice unreachable, and the preference falls back to its default at the next start.
constexpr auto advancedOnlyKey = "AdvancedOnly";
constexpr auto themeKey = "GlobalTheme";
constexpr auto languageKey = "GlobalLanguageIndex";

// The version of the file's layout, not of the plug-in.
constexpr auto fileVersion = "1.0.4";

constexpr int millisecondsBeforeSaving = 3000;

// JUCE's own number reader overflows on a long run of digits; a stored value that is no number of this type keeps
// the default.
template <typename Number>
Number readStored (const juce::PropertySet& file, juce::StringRef key, Number fallback)
{
    // A missing key arrives here as an empty string, since getValue() is given no default of its
    // own.
    const auto number = readNumber (file.getValue (key));
    // The range is tested while the number is still a double, because casting an out-of-range
    // double to an integer is undefined. For an int, 3000000000 is above 2147483647 and gives the
    // fallback, while 2.7 passes and is cut to 2. A NaN fails the comparison and gives the
    // fallback too.
    return number.has_value() && std::abs (*number) <= (double) std::numeric_limits<Number>::max() ? (Number) *number
                                                                                                   : fallback;
}

// JUCE reads a flag as an integer, and that parser overflows on "-2147483648". As there, a fraction counts as
// its whole part; unlike there, a word keeps the default, as it does for a number.
bool readStoredFlag (const juce::PropertySet& file, juce::StringRef key, bool fallback)
{
    // Goes through the same parser as readStored(), but needs no range check, because the number
    // is compared and never cast.
    const auto number = readNumber (file.getValue (key));
    // 1 and -1 read as true; 0 and 0.5 read as false, since their whole part is 0. JUCE stores a
    // bool as 1 or 0, so what change() writes comes back unchanged.
    return number.has_value() ? std::abs (*number) >= 1.0 : fallback;
}

// The path is the identity of the store: with another name, suffix or folder the settings start
// afresh in a new file.
juce::File usersSettingsFile()
{
    // commonToAllUsers keeps its JUCE default of false, so each user account has its own file. The
    // name is the application name with the suffix as its extension, and osxLibrarySubFolder
    // counts on macOS only.
    juce::PropertiesFile::Options options;
    options.applicationName = productName;
    options.filenameSuffix = "fendracor_settings";
    options.osxLibrarySubFolder = "Fendracor/Preferences";
    return options.getDefaultFile();
}

// Lets the address fields promise a web address or nothing, whatever a user typed into the file.
juce::String webAddressOrNothing (const juce::String& text)
{
    // Trimmed before the test, and the trimmed text is what is returned, so stray spaces around an
    // address neither reject it nor reach the caller.
    const auto address = text.trim();
    return isWebAddress (address) ? address : juce::String();
}

// Names the callback in the failure text: "Theme" becomes "GlobalSettings Theme callback".
FailureTexts failureOfCallback (const juce::String& name)
{
    return failureOf ("GlobalSettings " + name + " callback");
}

// By value, since the callback may empty the field that holds it.
template <typename Value>
void callSingle (std::function<void (Value)> callback, Value value, const juce::String& name)
{
    // An empty std::function is skipped, so a field that nobody has set needs no check by the
    // caller.
    guarded (failureOfCallback (name), [&] { juce::NullCheckedInvocation::invoke (callback, value); });
}

} // namespace

GlobalSettings& GlobalSettings::getInstance()
{
    // A local static is built on the first call, once, even if two threads arrive together.
    // Nothing that the constructor runs may call getInstance(), since re-entering the
    // initialisation of a static is undefined.
    static GlobalSettings instance (usersSettingsFile());
    return instance;
}

// The fields already hold their defaults from the class when the body runs, and loadSettings()
// relies on that for its fallbacks.
GlobalSettings::GlobalSettings (const juce::File& file)
    : propertiesFile (std::make_unique<SettingsFile> (file, millisecondsBeforeSaving))
{
    initialiseSettingsFile();
    loadSettings();
}

// Gives the setters one rule: field and file change together, and the result tells the caller
// whether there is anything to announce.
template <typename Value>
bool GlobalSettings::change (Value& field, Value value, const char* key)
{
    // An equal value neither touches the file nor reaches a listener, so a listener that sets the
    // same value again ends here instead of looping. With globalTheme at 1, setTheme (1) returns
    // false.
    if (field == value)
        return false;

    field = value;
    propertiesFile->setValue (key, value);
    return true;
}

// Listeners run last, so one that reads globalAdvancedOnly or the file finds the new value there.
void GlobalSettings::setAdvancedOnly (bool advancedOnly)
{
    if (! change (globalAdvancedOnly, advancedOnly, advancedOnlyKey))
        return;

    advancedOnlyListeners.notify (globalAdvancedOnly, failureOfCallback ("AdvancedOnly"));
    // The field is read again after the list has run. If a listener in the list changed the
    // setting meanwhile, this call passes the latest value, not the one that the setter was given.
    callSingle (onAdvancedOnlyChanged, globalAdvancedOnly, "AdvancedOnly legacy");
}

void GlobalSettings::setTheme (ThemeType theme)
{
    if (! change (globalTheme, theme, themeKey))
        return;

    themeListeners.notify (globalTheme, failureOfCallback ("Theme"));
    callSingle (onThemeChanged, globalTheme, "Theme");
}

void GlobalSettings::setLanguageIndex (LanguageIndex index)
{
    // Made valid before the comparison: an index of 9 becomes 0, so with English already selected
    // nothing changes and nobody is told.
    if (! change (globalLanguageIndex, validLanguageOrEnglish (index), languageKey))
        return;

    // Passes the field, not the parameter, so listeners never receive an index that names no
    // language.
    languageListeners.notify (globalLanguageIndex, failureOfCallback ("Language"));
    juce::Logger::writeToLog ("Global language index set to: " + juce::String (globalLanguageIndex));
}

// Runs before loadSettings() and replaces the stored version, so code that needs the version of an
// older file must read it ahead of this method.
void GlobalSettings::initialiseSettingsFile()
{
    propertiesFile->setValue ("PluginIdentifier", productName);
    propertiesFile->setValue ("PluginVersion", fileVersion);
    // JUCE marks a property set as changed only when the text of a value differs, so a file that
    // already carries both stamps is not rewritten for them.
    propertiesFile->saveIfNeeded();
}

// Assigns the fields directly instead of using the setters, so loading notifies nobody.
void GlobalSettings::loadSettings()
{
    const auto& file = *propertiesFile;

    // Each field is its own fallback: it still holds the default from the class, which stays if
    // the stored text cannot be used.
    globalAdvancedOnly = readStoredFlag (file, advancedOnlyKey, globalAdvancedOnly);
    globalTheme = readStored (file, themeKey, globalTheme);
    globalBufferSize = readStored (file, "GlobalBufferSize", globalBufferSize);
    globalAutoBuffer = readStoredFlag (file, "AutoBufferEnabled", globalAutoBuffer);
    globalDetectionMode = readStored (file, "GlobalDetectionMode", globalDetectionMode);
    globalAutoDetection = readStoredFlag (file, "AutoDetectionEnabled", globalAutoDetection);
    globalDensity = readStored (file, "GlobalDensity", globalDensity);
    globalAutoDensity = readStoredFlag (file, "AutoDensityEnabled", globalAutoDensity);
    globalFaderOpacity = readStored (file, "GlobalFaderOpacity", globalFaderOpacity);
    globalAutoFaderOpacity = readStoredFlag (file, "AutoFaderOpacityEnabled", globalAutoFaderOpacity);
    // Has its own method because it also repairs the file, which the other reads do not.
    loadLanguageIndex();
    globalPresetMode = readStoredFlag (file, "GlobalPresetMode", globalPresetMode);
    globalPresetPath = file.getValue ("GlobalPresetPath");

    // The built-in address is used only if the key is absent. A key whose text is no web address
    // leaves the field empty; it does not bring the built-in address back.
    globalSiteAddress = webAddressOrNothing (file.getValue (siteAddressKey, FENDRACOR_SITE_ADDRESS));
    globalVideoChannelAddress =
        webAddressOrNothing (file.getValue (videoChannelAddressKey, FENDRACOR_VIDEO_CHANNEL_ADDRESS));
}

// Text that is no number falls back to English inside readStored() and then counts as valid. The
// repair below is for a number outside the languages, such as 9.
void GlobalSettings::loadLanguageIndex()
{
    const auto stored = readStored (*propertiesFile, languageKey, globalLanguageIndex);
    juce::Logger::writeToLog ("GlobalSettings: Loaded language index from file = " + juce::String (stored));
    // A valid index passes through unchanged, so this one assignment serves both branches below.
    globalLanguageIndex = validLanguageOrEnglish (stored);

    if (isValidLanguage (stored))
    {
        juce::Logger::writeToLog ("GlobalSettings: Using loaded language index: " + juce::String (stored));
        return;
    }

    juce::Logger::writeToLog ("GlobalSettings: Invalid language index, forcing to English (0)");
    // Writes the replacement back and saves it at once, so the next start reads a valid index: a
    // stored 9 becomes 0 in the file.
    propertiesFile->setValue (languageKey, globalLanguageIndex);
    propertiesFile->saveIfNeeded();
}

} // namespace fendracor
