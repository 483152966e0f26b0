#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8, and none of these cuts a character in two.
namespace Extensions {

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// Removes white space of every kind.
std::string RemoveSpaces(std::string_view text);
/// Removes it from both ends.
std::string Trim(std::string_view text);
/// Two blanks in a row have an empty word between them.
std::vector<std::string> SplitAtSpaces(std::string_view text);

std::string RemoveSquareBrackets(std::string text);

// Both throw for an empty text.
std::string RemoveFirst(std::string_view text);
std::string RemoveLast(std::string_view text);

// The first or the last `length` characters, or as many as there are. A negative length throws.
std::string Left(std::string_view value, int length);
std::string Right(std::string_view value, int length);

/// Whether one of `stringValues` reads the same. Case matters; how an accent is encoded does not.
bool In(std::string_view value, std::initializer_list<std::string_view> stringValues);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Puts `replacement` in place of all up to and including the character at which `stop` is found. A blank
/// text, and one that lacks `stop` or begins with it, stays as it is.
std::string ReplaceUntilChar(std::string_view text, std::string_view stop, std::string_view replacement);

/// Fills in "{0}", "{1}" and so on.
template <class... Args>
std::string Format(std::string_view value, const Args&... args) {
    return fmt::format(fmt::runtime(value), args...);
}

} // namespace Extensions
