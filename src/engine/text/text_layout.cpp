#include "engine/text/text_layout.hpp"

#include "engine/core/fatal_error.hpp"
#include "engine/core/store.hpp"
#include "engine/text/fonts.hpp"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace Engine {
namespace {

// As multiples of the font size. The first baseline is set so that a line looks centred in its height.
constexpr float LineSpacing = 1.35f;
constexpr float FirstBaseline = 0.87f;

constexpr float ShrinkStep = 0.96f;

struct LineBreaker {
    std::unique_ptr<icu::BreakIterator> iterator;

    LineBreaker() {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale("en@lb=strict"), status));
        if (U_FAILURE(status)) {
            throw FatalError(fmt::format("Can't load the rules for line breaks: {}", u_errorName(status)));
        }
    }
};

/// What stands between two places at which a line may break.
struct Word {
    TextLayout::Line visible;
    TextLayout::Line space;
    bool endsLine = false;
};

TextLayout::Line Measure(std::string text) {
    const float width = Fonts::Width(text);
    return {std::move(text), width};
}

/// The standard rules allow a break there, but in a short label it reads as a mistake.
bool IsInsideKoreanWord(UText* text, int offset) {
    const auto isKorean = [](UChar32 character) {
        return ublock_getCode(character) == UBLOCK_HANGUL_SYLLABLES;
    };
    return isKorean(utext_char32At(text, offset)) && u_isalnum(utext_previous32From(text, offset));
}

std::vector<Word> SplitIntoWords(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    icu::BreakIterator& breaks = *Static<LineBreaker>().iterator;
    breaks.setText(source.getAlias(), status);

    std::vector<Word> words;
    for (int begin = 0, end = breaks.next(); end != icu::BreakIterator::DONE; end = breaks.next()) {
        if (IsInsideKoreanWord(source.getAlias(), end)) {
            continue;
        }
        const std::string word = text.substr(begin, end - begin);
        begin = end;
        const std::size_t length = word.find_last_not_of(" \n") + 1;
        words.push_back(
            {Measure(word.substr(0, length)), Measure(word.substr(length)), word.ends_with('\n')});
    }
    return words;
}

std::vector<TextLayout::Line> Wrap(const std::vector<Word>& words, float maxWidth) {
    std::vector<TextLayout::Line> lines;
    const Word* previous = nullptr;
    for (const Word& word : words) {
        const float added = (previous ? previous->space.width : 0) + word.visible.width;
        if (!previous || previous->endsLine || lines.back().width + added > maxWidth) {
            lines.push_back(word.visible);
        } else {
            lines.back().text += previous->space.text + word.visible.text;
            lines.back().width += added;
        }
        previous = &word;
    }
    return lines;
}

} // namespace

TextLayout TextLayout::Fit(const std::string& text, const TextStyle& style, Vec2 room) {
    const std::vector<Word> words = SplitIntoWords(text);
    const float minSize = std::max(1.0f, style.size * style.minScale);
    for (TextLayout layout{.fontSize = style.size};;
         layout.fontSize = std::max(minSize, layout.fontSize * ShrinkStep)) {
        layout.lines = Wrap(words, style.wraps ? room.x / layout.fontSize : INFINITY);
        layout.overflows = !words.empty() && glm::any(glm::greaterThan(layout.Size(), room));
        if (!layout.overflows || layout.fontSize <= minSize) {
            return layout;
        }
    }
}

Vec2 TextLayout::Size() const {
    if (lines.empty()) {
        return Vec2(0);
    }
    return Vec2(std::ranges::max(lines, {}, &Line::width).width, 1 + LineSpacing * float(lines.size() - 1)) *
           fontSize;
}

float TextLayout::Baseline(int line) const {
    return (FirstBaseline + LineSpacing * float(line)) * fontSize;
}

} // namespace Engine
