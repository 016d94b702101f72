/*
 * Carries out the drawing, measuring and loading that litehtml asks for while it lays out and
 * draws a page. Text goes through SDL_ttf with a single font file, and colours, borders and list
 * markers all end in Fill. Pictures and stylesheets first pass through Resolve, which turns a
 * reference into a path under the root or into nothing. Drawing calls do nothing without a target
 * surface, while measuring works without one.
 */
#include "HtmlPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "AtomicFile.h"
#include "PlatformLog.h"

namespace platform {

// What a litehtml font handle points to. create_font allocates it, and delete_font closes the TTF
// font and frees it.
struct HtmlPainter::Font {
    TTF_Font* ttf = nullptr;
    unsigned decoration = 0;
};

namespace {

Uint32 Mapped(const SDL_Surface* surface, litehtml::web_color color)
{
    return SDL_MapRGBA(surface->format, color.red, color.green, color.blue, color.alpha);
}

SDL_Rect ToRect(const litehtml::position& pos) { return {pos.x, pos.y, pos.width, pos.height}; }

// A stray continuation byte counts as a sequence of 1, so the loop in split_text moves forward on
// malformed text too.
std::size_t SequenceLength(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Needs at least one byte. For 。 (E3 80 82) the lead leaves 3, then 0xC0, then 0x3002.
char32_t CodePoint(const std::string& ch)
{
    const auto lead = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1)
        return lead;
    char32_t value = lead & (0x7F >> ch.size());
    for (std::size_t i = 1; i < ch.size(); ++i)
        value = (value << 6) | (static_cast<unsigned char>(ch[i]) & 0x3F);
    return value;
}

// Characters of Japanese text, each a possible line break.
bool BreaksAnywhere(char32_t c)
{
    // The first range takes in kana and Japanese punctuation as well as kanji; 0xFF00 to 0xFFEF
    // holds the full-width and half-width forms.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
        (c >= 0x20000 && c <= 0x3FFFF);
}

// Japanese punctuation that must not start a line, or not end one.
bool ClosesLine(char32_t c)
{
    return std::u32string_view(U"、。，．・：；？！）」』】〕〉》ーぁぃぅぇぉっゃゅょァィゥェォッャュョ々").find(c) !=
        std::u32string_view::npos;
}
bool OpensLine(char32_t c) { return std::u32string_view(U"（「『【〔〈《").find(c) != std::u32string_view::npos; }

} // namespace

// The root is made canonical once, because Resolve compares paths component by component against
// it. A failed TTF_Init is only logged; fonts then fail to open one by one in create_font.
HtmlPainter::HtmlPainter(std::filesystem::path root, std::string fontFile, int defaultFontSize) :
    root_(std::filesystem::weakly_canonical(root)), fontFile_(std::move(fontFile)), defaultFontSize_(defaultFontSize)
{
    if (TTF_Init() != 0) {
        PlatformLog::Error("HtmlPainter", std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

// Destroy the documents that use this painter first: litehtml hands their fonts back through
// delete_font, and those must be closed before TTF_Quit.
HtmlPainter::~HtmlPainter()
{
    images_.clear();
    TTF_Quit();
}

// Empties the stored link as it returns it, so a second call gives an empty string until the next
// click.
std::string HtmlPainter::TakeClickedLink() { return std::exchange(clicked_, std::string()); }

std::filesystem::path HtmlPainter::Resolve(const std::string& reference) const
{
    // A colon anywhere refuses the reference, which covers forms such as "data:" and "mailto:"
    // that have no slashes, but also a local file name with a colon in it.
    if (reference.empty() || reference.find("://") != std::string::npos || reference.find(':') != std::string::npos) {
        return {};
    }
    // A leading slash means the root folder, not the file system's root. Other references start
    // from the page's folder, so the page must be given as a path that begins with the canonical
    // root.
    const std::filesystem::path base = reference.front() == '/' ? root_ : page_.parent_path();
    // relative_path drops the leading slash, since joining an absolute path would replace the
    // base. With root /r and page /r/a/p.html, "../b.css" becomes /r/b.css, while "../../x"
    // becomes /x and is refused below.
    const std::filesystem::path target = (base / std::filesystem::path(reference).relative_path()).lexically_normal();
    // Compares whole components, so /r2/x does not pass for something inside /r.
    const auto [rootEnd, unused] = std::mismatch(root_.begin(), root_.end(), target.begin(), target.end());
    return rootEnd == root_.end() ? target : std::filesystem::path();
}

litehtml::uint_ptr HtmlPainter::create_font(
    const char*, int size, int weight, litehtml::font_style italic, unsigned int decoration, litehtml::font_metrics* fm)
{
    // The face name is ignored: each font comes from the one font file, at a size of at least 1.
    TTF_Font* ttf = TTF_OpenFont(fontFile_.c_str(), std::max(size, 1));
    if (!ttf) {
        PlatformLog::Error("HtmlPainter", "cannot open the font " + fontFile_ + ": " + TTF_GetError());
        return 0;
    }
    int style = weight >= 600 ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (italic == litehtml::fontStyleItalic)
        style |= TTF_STYLE_ITALIC;
    if (decoration & litehtml::font_decoration_underline)
        style |= TTF_STYLE_UNDERLINE;
    if (decoration & litehtml::font_decoration_linethrough)
        style |= TTF_STYLE_STRIKETHROUGH;
    TTF_SetFontStyle(ttf, style);
    if (fm) {
        fm->ascent = TTF_FontAscent(ttf);
        // SDL_ttf gives the descent as a negative number, litehtml wants it positive.
        fm->descent = -TTF_FontDescent(ttf);
        fm->height = TTF_FontHeight(ttf);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // The top of the letter x above the baseline; half the font size stands in when the glyph
        // cannot be measured.
        fm->x_height = TTF_GlyphMetrics(ttf, 'x', &minx, &maxx, &miny, &maxy, &advance) == 0 ? maxy : size / 2;
        // With a style set, spaces are drawn too, so that underlines and strike-throughs run on
        // between words.
        fm->draw_spaces = style != TTF_STYLE_NORMAL;
    }
    return reinterpret_cast<litehtml::uint_ptr>(new Font {ttf, decoration});
}

void HtmlPainter::delete_font(litehtml::uint_ptr handle)
{
    auto* font = reinterpret_cast<Font*>(handle);
    if (font) {
        TTF_CloseFont(font->ttf);
        delete font;
    }
}

// A null handle, which is what create_font returns on failure, measures as 0 wide.
int HtmlPainter::text_width(const char* text, litehtml::uint_ptr handle)
{
    auto* font = reinterpret_cast<Font*>(handle);
    int width = 0;
    if (font && text && *text) {
        TTF_SizeUTF8(font->ttf, text, &width, nullptr);
    }
    return width;
}

void HtmlPainter::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
    const litehtml::position& pos)
{
    auto* font = reinterpret_cast<Font*>(handle);
    if (!font || !target_ || !text || !*text) {
        return;
    }
    SurfacePtr glyphs(
        TTF_RenderUTF8_Blended(font->ttf, text, {color.red, color.green, color.blue, color.alpha}), SDL_FreeSurface);
    if (glyphs) {
        SDL_Rect where {pos.x, pos.y, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs.get(), nullptr, target_, &where);
    }
}

void HtmlPainter::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker)
{
    if (marker.marker_type == litehtml::list_style_type_none) {
        return;
    }
    litehtml::position dot = marker.pos;
    // Two thirds of the shorter side, but at least 2 pixels, centred in the marker's box: a 9 by 9
    // box gives a square of 6, moved in by 1.
    const int side = std::max(2, std::min(dot.width, dot.height) * 2 / 3);
    dot.x += (dot.width - side) / 2;
    dot.y += (dot.height - side) / 2;
    dot.width = dot.height = side;
    Fill(dot, marker.color);
}

// Returns a picture that the cache keeps until the painter is destroyed; callers must not free it.
// Null when the reference is refused or the file does not load.
SDL_Surface* HtmlPainter::Image(const std::string& src)
{
    const std::filesystem::path file = Resolve(src);
    if (file.empty()) {
        return nullptr;
    }
    auto found = images_.find(file.string());
    if (found == images_.end()) {
        SurfacePtr loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
        if (!loaded) {
            PlatformLog::Info("HtmlPainter", "no picture " + file.string());
        }
        // A failed load is stored as null as well, so a missing picture is tried and logged once,
        // not at each layout and draw.
        found = images_.emplace(file.string(), std::move(loaded)).first;
    }
    return found->second.get();
}

// Only fills the cache; the size and the drawing calls find the picture there later.
void HtmlPainter::load_image(const char* src, const char*, bool) { Image(src ? src : ""); }

void HtmlPainter::get_image_size(const char* src, const char*, litehtml::size& size)
{
    const SDL_Surface* image = Image(src ? src : "");
    size.width = image ? image->w : 0;
    size.height = image ? image->h : 0;
}

void HtmlPainter::Fill(const litehtml::position& pos, litehtml::web_color color)
{
    if (!target_ || color.alpha == 0 || pos.width <= 0 || pos.height <= 0) {
        return;
    }
    SDL_Rect rect = ToRect(pos);
    if (color.alpha == 255) {
        SDL_FillRect(target_, &rect, Mapped(target_, color));
        return;
    }
    // SDL_FillRect overwrites pixels without blending, so a translucent colour is first painted on
    // a layer of its own and then blended onto the target.
    SurfacePtr layer(SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (layer) {
        SDL_FillRect(layer.get(), nullptr, Mapped(layer.get(), color));
        SDL_SetSurfaceBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(layer.get(), nullptr, target_, &rect);
    }
}

void HtmlPainter::draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg)
{
    Fill(bg.clip_box, bg.color);
    SDL_Surface* image = bg.image.empty() ? nullptr : Image(bg.image);
    if (image && target_) {
        SDL_Rect where {bg.position_x, bg.position_y, bg.image_size.width, bg.image_size.height};
        SDL_Rect clip = ToRect(bg.clip_box);
        SDL_Rect previous;
        SDL_GetClipRect(target_, &previous);
        // The picture is cut to its box and also to the clip already in force, which is put back
        // afterwards so that later drawing is unaffected.
        SDL_IntersectRect(&previous, &clip, &clip);
        SDL_SetClipRect(target_, &clip);
        SDL_BlitScaled(image, nullptr, target_, &where);
        SDL_SetClipRect(target_, &previous);
    }
}

void HtmlPainter::draw_borders(
    litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box, bool)
{
    // Left and right are painted after top and bottom, so where sides of different colours meet,
    // the vertical ones own the corners.
    const auto visible = [](const litehtml::border& b) {
        return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden;
    };
    if (visible(borders.top))
        Fill({box.x, box.y, box.width, borders.top.width}, borders.top.color);
    if (visible(borders.bottom))
        Fill({box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width}, borders.bottom.color);
    if (visible(borders.left))
        Fill({box.x, box.y, borders.left.width, box.height}, borders.left.color);
    if (visible(borders.right))
        Fill({box.right() - borders.right.width, box.y, borders.right.width, box.height}, borders.right.color);
}

void HtmlPainter::transform_text(litehtml::tstring& text, litehtml::text_transform transform)
{
    if (transform == litehtml::text_transform_uppercase) {
        // Works byte by byte. The lambda takes unsigned char because toupper is undefined for
        // negative values, which the bytes of UTF-8 Japanese would be where char is signed.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    } else if (transform == litehtml::text_transform_lowercase) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    }
}

void HtmlPainter::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring&)
{
    const std::filesystem::path file = Resolve(url);
    // A refused or unreadable stylesheet becomes empty text, and the page is laid out without it.
    text = file.empty() ? std::string() : AtomicFile::Read(file).value_or("");
}

void HtmlPainter::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool)
{
    // Clips nest: the newest one is in force, and del_clip brings back the one before it.
    clips_.push_back(pos);
    ApplyClip();
}

void HtmlPainter::del_clip()
{
    if (!clips_.empty())
        clips_.pop_back();
    ApplyClip();
}

void HtmlPainter::ApplyClip()
{
    if (!target_)
        return;
    if (clips_.empty()) {
        // A null rectangle opens the whole surface again.
        SDL_SetClipRect(target_, nullptr);
        return;
    }
    const SDL_Rect clip = ToRect(clips_.back());
    SDL_SetClipRect(target_, &clip);
}

void HtmlPainter::get_client_rect(litehtml::position& client) const { client = {0, 0, viewWidth_, viewHeight_}; }

void HtmlPainter::get_media_features(litehtml::media_features& media) const
{
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewWidth_;
    media.height = media.device_height = viewHeight_;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void HtmlPainter::get_language(litehtml::tstring& language, litehtml::tstring& culture) const
{
    language = "ja";
    culture = "ja-JP";
}

// Latin words break at spaces; Japanese text may break between any two
// characters, except before closing and after opening punctuation.
void HtmlPainter::split_text(
    const char* text, const std::function<void(const char*)>& onWord, const std::function<void(const char*)>& onSpace)
{
    // The word being built, whether its last breaking test found Japanese, and whether it holds
    // nothing but opening punctuation so far. flush hands the word over and resets all three.
    std::string word;
    bool wordIsJapanese = false;
    bool wordOpensOnly = false;
    const auto flush = [&] {
        if (!word.empty())
            onWord(word.c_str());
        word.clear();
        wordIsJapanese = wordOpensOnly = false;
    };
    const std::string all = text ? text : "";
    for (std::size_t i = 0; i < all.size();) {
        const std::string ch = all.substr(i, SequenceLength(static_cast<unsigned char>(all[i])));
        i += ch.size();
        const char32_t c = CodePoint(ch);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            flush();
            onSpace(ch.c_str());
        } else if (ClosesLine(c)) {
            // Tested before the Japanese case, because these characters pass BreaksAnywhere too
            // and would start a new word there. The flags stay as they are, so 日。本 splits into 日。
            // and 本.
            word += ch;
        } else if (BreaksAnywhere(c) || wordIsJapanese) {
            // Also reached by a Latin letter after Japanese, which starts a new word. A word of
            // opening punctuation alone is not flushed, so it takes the next character with it:
            // （日本 gives （日 and 本.
            if (!wordOpensOnly)
                flush();
            word += ch;
            wordIsJapanese = BreaksAnywhere(c);
            // Stays true through a run such as 「（, so the whole run sticks to the character that
            // follows.
            wordOpensOnly = OpensLine(c) && (wordOpensOnly || word.size() == ch.size());
        } else {
            word += ch;
        }
    }
    flush();
}

} // namespace platform
