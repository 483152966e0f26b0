/*
 * Cuts and compares UTF-8 texts by way of ICU. Where characters matter, a text is decoded to
 * UTF-16, handled there and encoded again, with lengths counted in code points rather than bytes.
 * `IsBlank` and `RemoveSpaces` rest on `SplitAtSpaces`. `RemoveFirst` and `RemoveLast` rest on
 * `Right` and `Left`, whose length check is what makes them throw for an empty text.
 */
#include "toolkit/extensions/strings.hpp"

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Extensions {
namespace {

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Encode(const icu::UnicodeString& text) {
    std::string encoded;
    return text.toUTF8String(encoded);
}

int Length(std::string_view text) {
    return Decode(text).countChar32();
}

void CheckLength(int length) {
    if (length < 0) {
        throw std::out_of_range("A text can't be shorter than empty");
    }
}

} // namespace

bool IsBlank(std::string_view text) {
    return RemoveSpaces(text).empty();
}

std::string RemoveSpaces(std::string_view text) {
    return fmt::to_string(fmt::join(SplitAtSpaces(text), ""));
}

std::string Trim(std::string_view text) {
    return Encode(Decode(text).trim());
}

std::vector<std::string> SplitAtSpaces(std::string_view text) {
    const icu::UnicodeString source = Decode(text);
    std::vector<std::string> words;
    // `end` reaches the length itself, so that the last word is pushed too; an empty text gives
    // one empty word.
    for (int begin = 0, end = 0; end <= source.length(); ++end) {
        if (end == source.length() || u_isUWhiteSpace(source[end])) {
            words.push_back(Encode(source.tempSubStringBetween(begin, end)));
            begin = end + 1;
        }
    }
    return words;
}

std::string RemoveSquareBrackets(std::string text) {
    // No byte of a longer UTF-8 character equals an ASCII one, so brackets can be erased without
    // decoding.
    std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
    return text;
}

std::string RemoveFirst(std::string_view text) {
    return Right(text, Length(text) - 1);
}

std::string RemoveLast(std::string_view text) {
    return Left(text, Length(text) - 1);
}

std::string Left(std::string_view value, int length) {
    CheckLength(length);
    const icu::UnicodeString text = Decode(value);
    // `moveIndex32` steps over whole code points and stops at the text's end, so too large a
    // `length` gives the whole text.
    return Encode(text.tempSubString(0, text.moveIndex32(0, length)));
}

std::string Right(std::string_view value, int length) {
    CheckLength(length);
    const icu::UnicodeString text = Decode(value);
    return Encode(text.tempSubString(text.moveIndex32(text.length(), -length)));
}

bool In(std::string_view value, std::initializer_list<std::string_view> stringValues) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(status));
    if (U_FAILURE(status)) {
        throw std::runtime_error(fmt::format("Can't compare texts: {}", u_errorName(status)));
    }
    return std::ranges::any_of(
        stringValues, [&](std::string_view other) { return collator->equals(Decode(value), Decode(other)); });
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Folding is the full one and ignores the locale: "ß" equals "ss".
    return Decode(a).caseCompare(Decode(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::string ReplaceUntilChar(std::string_view text, std::string_view stop, std::string_view replacement) {
    const std::size_t found = text.find(stop);
    // An empty `stop` is found at 0, so it changes nothing either.
    if (found == 0 || found == text.npos || IsBlank(text)) {
        return std::string(text);
    }
    // Only one character goes at the place found, even when `stop` is longer: "key::1" with "::"
    // and "x" gives "x:1".
    return std::string(replacement) + RemoveFirst(text.substr(found));
}

} // namespace Extensions
