#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <optional>
#include <string_view>

// The one reader for text that comes from outside: saved states, preset and settings files, server responses.
// JUCE's parsers recurse without limit and trust their input, so they only see text that has passed a check here.
// Any thread but the audio thread.

namespace fendracor
{

inline constexpr size_t maxDocumentBytes = 8 * 1024 * 1024;
inline constexpr int maxDocumentDepth = 64;

/** How a text file may be written. */
enum class TextEncoding
{
    unicode,          ///< UTF-8, or UTF-16 with its byte-order mark
    unicodeOrCodePage ///< Also a file that a plain editor saved in the Windows code page, read as JUCE reads it
};

/** The file's text. Nothing if it is missing, unreadable, too large, holds a NUL, or is not in the encoding given. */
std::optional<juce::String> readTextFile (const juce::File& file, TextEncoding encoding = TextEncoding::unicode);

/** The root element of UTF-8 text. Null if it is not well-formed, too large, too deep, or has a DOCTYPE. */
std::unique_ptr<juce::XmlElement> parseXmlSafely (std::string_view utf8);

std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file);

/** The element as a tree with every attribute as text. Text nodes are left out. */
juce::ValueTree toValueTree (const juce::XmlElement& element);

/** The object or array in UTF-8 text. Nothing if it is malformed, too large or too deep. */
std::optional<juce::var> parseJsonSafely (std::string_view utf8);

/** The number at the start of a text, after any spaces, as JUCE's own parser reads it but without that parser's
    integer overflow on a long run of digits. Nothing if there is no number there, or it is not finite.
*/
std::optional<double> readNumber (const juce::String& text);

/** A flag as juce::var turns a value into a bool: a number other than 0, or a text that is "true" or "yes" or
    begins with a whole number other than 0. Unlike there, a text's number is read with readNumber, so that a long
    run of digits is not wrapped into 0, or worse. A missing value is the fallback.
*/
bool readFlag (const juce::var& value, bool fallback);

} // namespace fendracor
