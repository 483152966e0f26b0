#include "engine/text/fonts.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/fatal_error.hpp"
#include "engine/core/store.hpp"
#include "engine/text/localization.hpp"

#include <SDL_ttf.h>
#include <unicode/utf8.h>

namespace Engine::Fonts {
namespace {

/// Large, so that whole pixels measure finely.
constexpr int MeasuringSize = 256;
/// Sizes are whole points; at this many points to a pixel they come in eighths of a pixel.
constexpr int PointsPerPixel = 8;

class Face final {
public:
    explicit Face(const JsonReader& json)
        : _file(json.Get<std::string>("file")),
          _languages(json.Get("languages", std::vector<std::string>{})),
          _thickening(json.Get("thickening", 0.0f)),
          _measuring(Open(json)),
          _drawing(Open(json)) {}

    const std::string& File() const { return _file; }

    /// One that names no language serves them all.
    bool Serves(std::string_view language) const {
        return _languages.empty() || std::ranges::find(_languages, language) != _languages.end();
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_measuring.get(), character); }

    float Width(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(_measuring.get(), text.c_str(), &width, nullptr);
        return float(width) / MeasuringSize;
    }

    void Draw(const std::string& text, float pixelSize, Vec2 pen, Coverage& target) {
        if (std::exchange(_drawingSize, pixelSize) != pixelSize) {
            constexpr int dpi = 72 / PointsPerPixel;
            TTF_SetFontSizeDPI(_drawing.get(), int(std::round(pixelSize * PointsPerPixel)), dpi, dpi);
        }
        const IVec2 corner = IVec2(glm::round(pen)) - IVec2(0, TTF_FontAscent(_drawing.get()));
        target.Add(Render(text), corner, _thickening * pixelSize);
    }

private:
    using Font = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

    static Font Open(const JsonReader& json) {
        Font font(TTF_OpenFont(Resources::Path(json.Get<std::string>("file")).c_str(), MeasuringSize),
                  TTF_CloseFont);
        if (!font) {
            json["file"].Fail(TTF_GetError());
        }
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontScriptName(font.get(), json.Get<std::string>("script").c_str());
        return font;
    }

    Coverage Render(const std::string& text) const {
        // A shaded surface has one byte a pixel, which counts from the second colour to the first.
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            TTF_RenderUTF8_Shaded(_drawing.get(), text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
            SDL_FreeSurface);
        Coverage coverage(surface ? IVec2(surface->w, surface->h) : IVec2(0));
        for (int y = 0; y < coverage.Size().y; ++y) {
            for (int x = 0; x < coverage.Size().x; ++x) {
                coverage.Add({x, y},
                             static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x]);
            }
        }
        return coverage;
    }

    std::string _file;
    std::vector<std::string> _languages;
    /// Makes up for a face that has no bold cut; a fraction of the font size.
    float _thickening;
    Font _measuring;
    Font _drawing;
    float _drawingSize = 0;
};

struct Library {
    std::vector<Face> faces;

    Library() {
        if (TTF_Init() != 0) {
            throw FatalError(fmt::format("Can't start the font library: {}", TTF_GetError()));
        }
        for (const JsonReader& face : Resources::LoadJson("ui/fonts.json").Items()) {
            faces.emplace_back(face);
        }
    }

    ~Library() {
        faces.clear();
        TTF_Quit();
    }

    Face* Find(char32_t character, std::string_view language) {
        const auto found = std::ranges::find_if(
            faces, [&](const Face& face) { return face.Serves(language) && face.Has(character); });
        return found != faces.end() ? &*found : nullptr;
    }
};

/// A stretch of a line that one face draws; none draws it when all lack its glyphs.
struct Run {
    Face* face = nullptr;
    std::string text;
};

std::vector<Run> SplitIntoRuns(std::string_view text) {
    Library& library = Static<Library>();
    const std::string& language = Localization::Language();
    std::vector<Run> runs;
    for (int end = 0; end < std::ssize(text);) {
        const int begin = end;
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text.data(), end, int(text.size()), character);
        Face* face = library.Find(character, language);
        if (runs.empty() || runs.back().face != face) {
            runs.push_back({face});
        }
        runs.back().text += text.substr(begin, end - begin);
    }
    return runs;
}

} // namespace

bool HasAllGlyphs(std::string_view text) {
    return std::ranges::all_of(SplitIntoRuns(text), [](const Run& run) {
        return run.face || run.text.find_first_not_of('\n') == std::string::npos;
    });
}

std::string FileFor(char32_t character) {
    const Face* face = Static<Library>().Find(character, Localization::Language());
    return face ? face->File() : "";
}

float Width(std::string_view line) {
    float width = 0;
    for (const Run& run : SplitIntoRuns(line)) {
        width += run.face ? run.face->Width(run.text) : 0;
    }
    return width;
}

void Draw(std::string_view line, float pixelSize, Vec2 pen, Coverage& target) {
    for (const Run& run : SplitIntoRuns(line)) {
        if (run.face) {
            run.face->Draw(run.text, pixelSize, pen, target);
            pen.x += run.face->Width(run.text) * pixelSize;
        }
    }
}

} // namespace Engine::Fonts
