/*
 * Checks the readers that turn text into XML, JSON, numbers and flags, with input that may be
 * malformed. A refusal shows in the result: a null pointer for XML, an empty optional for JSON and
 * numbers. A flag with no value takes the caller's fallback instead. Long and deeply nested inputs
 * are built by repeating a short piece. Several refused inputs have a close relative that must
 * still be read, so a check that grows too strict fails here as well.
 */
#include "Support/SafeRead.h"

#include "Harness/Harness.h"

namespace fendracor
{
namespace
{

std::string repeated (const char* text, int times)
{
    return juce::String::repeatedString (text, times).toStdString();
}

TEST (SafeRead, ReadsOrdinaryXml)
{
    const auto xml = parseXmlSafely ("\xef\xbb\xbf<?xml version='1.0'?>\n<!-- note --><a name = 'x &amp; &#xD55C;'>"
                                     "<b/>text<c><![CDATA[<raw> & ]]></c ></a>\n");
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("name"), juce::String (u8"x & 한"));
    EXPECT_EQ (xml->getChildElementAllSubText ("c", {}), "<raw> & ");
    // The tree holds b and c; the loose text between them gets no node of its own.
    EXPECT_EQ (toValueTree (*xml).getNumChildren(), 2);
}

TEST (SafeRead, RefusesXmlThatCouldHarmTheParser)
{
    // The explicit length of 8 carries the null byte into the string, which would otherwise end
    // after "<a>". In the last document the spaces alone reach maxDocumentBytes, so the tags push
    // it over.
    const std::string documents[] = {
        "",
        "<a><b></b>",
        "<a></b>",
        "<a x='1",
        "<a>&#x",
        "<a>\xff</a>",
        std::string ("<a>\0</a>", 8),
        "<!DOCTYPE a [<!ENTITY e '&e;'>]><a>&e;</a>",
        repeated ("<a>", 200000) + repeated ("</a>", 200000),
        // Both look shallow, but JUCE would skip the closing tags or the quotes and recurse.
        "<r>" + repeated ("<a>&x</a>;", 200000) + "</r>",
        "<r><a '" + repeated ("<a>", 200000) + "'/></r>",
        "<a>" + std::string (maxDocumentBytes, ' ') + "</a>",
    };

    for (const auto& document : documents)
        EXPECT_EQ (parseXmlSafely (document), nullptr) << document.substr (0, 40);
}

TEST (SafeRead, LimitsTheDepthOfJsonButNotOfItsStrings)
{
    EXPECT_FALSE (parseJsonSafely (repeated ("[", 500000)).has_value());
    // The quoted bracket closes nothing, so every repeat goes one array deeper although the
    // brackets look balanced.
    EXPECT_FALSE (parseJsonSafely (repeated ("[']',", 200000)).has_value());
    EXPECT_FALSE (parseJsonSafely ("{\"a\": }").has_value());
    EXPECT_FALSE (parseJsonSafely ("").has_value());

    const auto json = parseJsonSafely ("{\"a\": \"\\\"" + repeated ("[", 500) + "\"}");
    ASSERT_TRUE (json.has_value());
    // One escaped quote and 500 brackets make 501: the quote must not end the string, nor the
    // brackets count as depth.
    EXPECT_EQ ((*json)["a"].toString().length(), 501);
}

TEST (SafeRead, RefusesJsonNumbersThatJucesParserWouldOverflow)
{
    for (const auto* json :
         { R"([999999999999999999, -999999999999999999, 1.5e308, 1e-0300, 0.12345678901234567890123])",
           R"({"a": - 7, "b": "-", "c": "12345678901234567890", "d": 1E+12})" })
        EXPECT_TRUE (parseJsonSafely (json).has_value()) << json;

    // The first number has 19 digits and exceeds the 64-bit maximum of 9223372036854775807; the 18
    // nines above fit. The second is refused because its digits, taken without the sign, are one
    // above that maximum.
    for (const auto* json : { "[9999999999999999999]", "[-9223372036854775808]", "[12345678901234567890.5]",
                              "[1e99999]", "[1E-12345]", "[-]", "[-x]", "{\"a\": -}", "[1, -\n]" })
        EXPECT_FALSE (parseJsonSafely (json).has_value()) << json;
}

TEST (SafeRead, ReadsTheNumberAtTheStartOfATextAndOnlyAFiniteOne)
{
    // Reading stops at the first character that cannot continue the number, so "0x10" gives 0 and
    // "12.5 dB" gives 12.5.
    const std::pair<std::string, std::optional<double>> cases[] {
        { "-15.98999977111816", -15.98999977111816 },
        { " \t+7", 7.0 },
        { "1.0e6", 1.0e6 },
        { "12.5 dB", 12.5 },
        { "0x10", 0.0 },
        { repeated ("9", 40), 1.0e40 }, // JUCE's own parser overflows an int on these.
        { "1" + repeated ("0", 400), std::nullopt },
        { "1e999", std::nullopt },
        { "-inf", std::nullopt },
        { "NaN", std::nullopt },
        { "dB", std::nullopt },
        { "+-1", std::nullopt },
        { "", std::nullopt },
    };

    for (const auto& [text, number] : cases)
        EXPECT_EQ (readNumber (juce::String (text)), number) << text;
}

TEST (SafeRead, ReadsAFlagAsJuceDoesButWithoutItsOverflow)
{
    // Text counts by its whole part, so "0.5" is false, while the double 0.25 is true because it
    // is not zero.
    const std::pair<juce::var, bool> cases[] {
        { "4294967296", true }, // JUCE's integer parser wraps these two to 0 ...
        { "-4294967296", true },
        { "-2147483648", true }, // ... and is undefined on this one.
        { juce::String (repeated ("9", 40)), true },
        { " 1 ", true },
        { "-1", true },
        { "0.5", false },
        { "0", false },
        { "TRUE", true },
        { " yes", true },
        { "on", false },
        { "", false },
        { true, true },
        { 0, false },
        { (juce::int64) 4294967296, true },
        { 0.25, true },
    };

    // A value that is present must give the same flag whichever fallback is passed.
    for (const auto& [value, flag] : cases)
        for (const auto fallback : { false, true })
            EXPECT_EQ (readFlag (value, fallback), flag) << value.toString();

    EXPECT_FALSE (readFlag ({}, false));
    EXPECT_TRUE (readFlag ({}, true)) << "a missing value";
}

TEST (SafeRead, ReadsFilesSavedAsUtf16)
{
    const TemporaryFolder folder;
    // The two flags ask JUCE for UTF-16 and for the byte order mark in front.
    ASSERT_TRUE ((folder / "wide.xml").replaceWithText (u8"<a name='한'/>", true, true));

    const auto xml = readXmlFile (folder / "wide.xml");
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("name"), juce::String (u8"한"));
    EXPECT_EQ (readXmlFile (folder / "missing.xml"), nullptr);
}

} // namespace
} // namespace fendracor
