#include "Support/SafeRead.h"

#include "Support/XmlChecker.h"

#include <charconv>

namespace fendracor
{
namespace
{

/** The text without its byte-order mark, if it is UTF-8 of an acceptable size. */
std::optional<std::string_view> acceptText (std::string_view bytes)
{
    constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";

    if (bytes.starts_with (byteOrderMark))
        bytes.remove_prefix (byteOrderMark.size());

    if (bytes.size() > maxDocumentBytes || bytes.find ('\0') != std::string_view::npos
        || ! juce::CharPointer_UTF8::isValidString (bytes.data(), (int) bytes.size()))
        return {};

    return bytes;
}

juce::String toString (std::string_view utf8)
{
    return juce::String::fromUTF8 (utf8.data(), (int) utf8.size());
}

/** Calls visit (index) for each character outside the quotes, until it returns false. False then, or if a quote is
    left open.
*/
template <typename Visit>
bool visitUnquoted (std::string_view text, Visit visit)
{
    char openQuote = 0;

    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto c = text[i];

        if (openQuote != 0)
        {
            if (c == '\\')
                ++i;
            else if (c == openQuote)
                openQuote = 0;
        }
        else if (c == '"' || c == '\'') // JUCE's parser takes both as quotes
            openQuote = c;
        else if (! visit (i))
            return false;
    }

    return openQuote == 0;
}

bool isShallowJson (std::string_view text)
{
    int depth = 0;

    const auto isShallow =
        visitUnquoted (text,
                       [&] (size_t i)
                       {
                           depth += text[i] == '[' || text[i] == '{' ? 1 : text[i] == ']' || text[i] == '}' ? -1 : 0;
                           return depth <= maxDocumentDepth;
                       });

    return isShallow && depth == 0;
}

/** JUCE's parser reads the digits before a number's point into an int64 and those of its exponent into an int,
    with no check for overflow, and asserts on a minus sign that no digit follows.
*/
bool hasNumbersThatJuceCanRead (std::string_view text)
{
    constexpr size_t maxDigits = 18, maxExponentDigits = 4;
    const auto isDigit = [] (char c) { return c >= '0' && c <= '9'; };
    const auto isExponentMark = [] (char c) { return c == 'e' || c == 'E'; };
    size_t runStart = 0, digits = 0;

    return visitUnquoted (text,
                          [&] (size_t i)
                          {
                              if (! isDigit (text[i]))
                              {
                                  digits = 0;

                                  if (text[i] != '-')
                                      return true;

                                  const auto next = text.find_first_not_of (" \t\r\n", i + 1);
                                  return next != std::string_view::npos && isDigit (text[next]);
                              }

                              if (digits++ == 0)
                                  runStart = i;

                              const auto before = runStart > 0 ? text[runStart - 1] : ' ';
                              const auto isSign = before == '+' || before == '-';
                              const auto isExponent =
                                  isExponentMark (before)
                                  || (isSign && runStart > 1 && isExponentMark (text[runStart - 2]));
                              return before == '.' || digits <= (isExponent ? maxExponentDigits : maxDigits);
                          });
}

} // namespace

std::optional<juce::String> readTextFile (const juce::File& file, TextEncoding encoding)
{
    juce::MemoryBlock bytes;

    if (! file.existsAsFile() || file.getSize() > (juce::int64) maxDocumentBytes)
        return {};

    // Pipes and devices report a size of 0, and opening one can block for ever.
    if (file.getSize() == 0)
        return juce::String();

    if (! file.loadFileAsData (bytes))
        return {};

    if (bytes.getSize() >= 2
        && (juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (bytes.getData())
            || juce::CharPointer_UTF16::isByteOrderMarkBigEndian (bytes.getData())))
        return juce::String::createStringFromData (bytes.getData(), (int) bytes.getSize());

    const std::string_view text (bytes.begin(), bytes.getSize());

    if (const auto utf8 = acceptText (text))
        return toString (*utf8);

    if (encoding == TextEncoding::unicodeOrCodePage && text.find ('\0') == std::string_view::npos)
        return juce::String::createStringFromData (bytes.getData(), (int) bytes.getSize());

    return {};
}

std::unique_ptr<juce::XmlElement> parseXmlSafely (std::string_view utf8)
{
    if (const auto text = acceptText (utf8))
        if (const auto root = findWellFormedRoot (*text, maxDocumentDepth))
            return juce::parseXML (toString (*root));

    return nullptr;
}

std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file)
{
    const auto text = readTextFile (file);
    return text.has_value() ? parseXmlSafely (text->toRawUTF8()) : nullptr;
}

juce::ValueTree toValueTree (const juce::XmlElement& element)
{
    // ValueTree::fromXml would decode "base64:" attributes, allocating whatever size they claim.
    juce::ValueTree tree (element.getTagName());

    for (int i = 0; i < element.getNumAttributes(); ++i)
        tree.setProperty (element.getAttributeName (i), element.getAttributeValue (i), nullptr);

    for (const auto* child : element.getChildIterator())
        if (! child->isTextElement())
            tree.appendChild (toValueTree (*child), nullptr);

    return tree;
}

std::optional<juce::var> parseJsonSafely (std::string_view utf8)
{
    const auto text = acceptText (utf8);
    juce::var result;

    if (! text.has_value() || ! isShallowJson (*text) || ! hasNumbersThatJuceCanRead (*text)
        || juce::JSON::parse (toString (*text), result).failed() || result.isVoid())
        return {};

    return result;
}

std::optional<double> readNumber (const juce::String& text)
{
    const auto utf8 = text.trimStart().toStdString();
    std::string_view digits (utf8);

    // Unlike JUCE, std::from_chars takes no plus sign; like JUCE, it ignores what follows the number.
    if (digits.starts_with ('+') && ! digits.substr (1).starts_with ('-'))
        digits.remove_prefix (1);

    auto number = 0.0;
    const auto result = std::from_chars (digits.data(), digits.data() + digits.size(), number);

    if (result.ec != std::errc() || ! std::isfinite (number))
        return {};

    return number;
}

bool readFlag (const juce::var& value, bool fallback)
{
    if (value.isVoid())
        return fallback;

    if (! value.isString())
        return static_cast<bool> (value);

    const auto text = value.toString().trim();

    // As juce::var, which reads the text's integer: a fraction counts as its whole part.
    return text.equalsIgnoreCase ("true") || text.equalsIgnoreCase ("yes")
           || std::abs (readNumber (text).value_or (0.0)) >= 1.0;
}

} // namespace fendracor
