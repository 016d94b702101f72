/*
 * Writes small HTML pages into a temporary folder, opens them in a view that draws to an SDL
 * surface, and judges the result by counting pixels and by asking for title, scroll position and
 * current page. The pages folder lies inside the temporary one, so a test can put a file just
 * outside it and check that links and pictures cannot reach it. Surfaces returned by Render stay
 * with the view; the tests free only the copies they convert from them.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "LocalWebView.h"
#include "TempFolder.h"
#include "UrlOpener.h"

namespace platform {
namespace {

// Pixels clearly darker than the white page.
int InkedPixels(SDL_Surface* surface)
{
    // On a little-endian machine this format puts the bytes in memory as red, green, blue, alpha,
    // which the indexes below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    int count = 0;
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            // Rows are stepped by pitch and not by w * 4, because SDL may pad them.
            const Uint8* p = pixels + y * rgba->pitch + x * 4;
            // Counts a pixel whose channels average below 160, so 150, 150, 150 counts (450 < 480)
            // and 170, 170, 170 does not. Faint edges of smoothed glyphs are left out.
            count += (p[0] + p[1] + p[2]) < 3 * 160;
        }
    }
    SDL_FreeSurface(rgba);
    return count;
}

class LocalWebViewTest : public testing::Test {
protected:
    void Page(const std::string& name, const std::string& body)
    {
        std::ofstream(pages_ / name) << "<html><head><title>" << name << "</title></head><body>" << body
                                     << "</body></html>";
    }
    LocalWebView View(std::filesystem::path folder, int width = 400, int height = 300)
    {
        return LocalWebView({folder, LocalWebView::Settings().fontFile, width, height, 24});
    }

    // Has to be declared before pages_, whose initialiser creates a folder inside it; members are
    // initialised in the order of declaration.
    test::TempFolder temp_;
    std::filesystem::path pages_ = [this] {
        std::filesystem::create_directory(temp_ / "pages");
        return temp_ / "pages";
    }();
};

TEST_F(LocalWebViewTest, SamplePageRendersToPngWithItsTextVisible)
{
    LocalWebView view = View({}, 600, 800); // the shipped pages
    ASSERT_TRUE(view.Open("sample.html"));
    EXPECT_EQ(view.Title(), "操作説明");
    const auto png = temp_ / "sample.png";
    ASSERT_TRUE(view.SavePng(png));
    SDL_Surface* saved = IMG_Load(png.c_str());
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    EXPECT_EQ(saved->w, 600);
    EXPECT_GT(InkedPixels(saved), 2000) << "Japanese text drawn";
    SDL_FreeSurface(saved);
}

TEST_F(LocalWebViewTest, ASeeThroughViewShowsOnlyItsText)
{
    Page("text.html", "<p>透明な背景</p>");
    LocalWebView::Settings settings {pages_, LocalWebView::Settings().fontFile, 300, 100, 24};
    // Alpha 0 leaves the page background unpainted, so any opaque pixel comes from the text.
    settings.background = {0, 0, 0, 0};
    LocalWebView view(settings);
    ASSERT_TRUE(view.Open("text.html"));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(view.Render(), SDL_PIXELFORMAT_ABGR8888, 0);
    int opaque = 0;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            opaque += static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] > 200;
    const Uint8 cornerAlpha = static_cast<const Uint8*>(rgba->pixels)[3];
    SDL_FreeSurface(rgba);
    EXPECT_EQ(cornerAlpha, 0);
    EXPECT_GT(opaque, 200) << "the text itself is opaque";
    // A quarter of the view is 7500 pixels; a background painted opaque would fill all 30000.
    EXPECT_LT(opaque, 300 * 100 / 4);
}

TEST_F(LocalWebViewTest, JapaneseParagraphsWrapWithinTheWidth)
{
    std::string paragraph;
    for (int i = 0; i < 60; ++i)
        paragraph += "漢";
    Page("long.html", "<p>" + paragraph + "。</p>");
    LocalWebView view = View(pages_, 300, 200);
    ASSERT_TRUE(view.Open("long.html"));
    // In integers 60 * 24 is 1440, 1440 / 300 is 4, and 4 * 24 makes the bound 96 pixels.
    EXPECT_GE(view.ContentHeight(), 60 * 24 / 300 * 24) << "at least five lines";
}

TEST_F(LocalWebViewTest, AnchorsScrollAndScrollingIsClamped)
{
    std::string filler;
    for (int i = 0; i < 40; ++i)
        filler += "<p>段落</p>";
    Page("tall.html", filler + "<h2 id=\"end\">終わり</h2>" + filler);
    LocalWebView view = View(pages_);
    ASSERT_TRUE(view.Open("tall.html", "end"));
    const int anchored = view.ScrollY();
    EXPECT_GT(anchored, 1000);
    view.ScrollBy(-100000);
    EXPECT_EQ(view.ScrollY(), 0);
    view.ScrollBy(100000);
    // 300 is the default height of View, so the furthest scroll puts the end of the content at the
    // bottom edge.
    EXPECT_EQ(view.ScrollY(), view.ContentHeight() - 300);
    // The view is at the bottom at this point, so 0 shows that opening a page resets the scroll.
    ASSERT_TRUE(view.Open("tall.html", "missing"));
    EXPECT_EQ(view.ScrollY(), 0) << "an unknown anchor opens the top";
}

TEST_F(LocalWebViewTest, ClicksFollowLocalLinksAndHandWebLinksToTheBrowser)
{
    std::vector<std::string> opened;
    UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Each link is a block 60 pixels high and they stack without gaps, so clicks at y 30, 90 and
    // 150 fall on the first, second and third. On a.html, with one link, y 200 is below it.
    const std::string bigLink = "<a style=\"display:block;height:60px\" href=\"";
    Page("a.html", bigLink + "sub/b.html#x\">次へ</a>");
    std::filesystem::create_directory(pages_ / "sub");
    std::ofstream(pages_ / "sub/b.html") << "<body>" << bigLink << "../a.html\">戻る</a>" << bigLink
                                         << "../../secret.html\">外</a>" << bigLink
                                         << "https://example.org/\">ウェブ</a></body>";
    // The file really exists where the second link points, so the refusal comes from the folder
    // rule and not from a missing page.
    std::ofstream(temp_ / "secret.html") << "<p>secret</p>";

    LocalWebView view = View(pages_);
    ASSERT_TRUE(view.Open("a.html"));
    EXPECT_FALSE(view.Click(200, 200)) << "no link there";
    EXPECT_TRUE(view.Click(20, 30));
    EXPECT_EQ(view.CurrentPage(), "sub/b.html");
    EXPECT_FALSE(view.Click(20, 90)) << "a link out of the pages folder is refused";
    EXPECT_EQ(view.CurrentPage(), "sub/b.html");
    EXPECT_TRUE(view.Click(20, 150));
    EXPECT_EQ(opened, std::vector<std::string> {"https://example.org/"});
    // Handing a web link on leaves the page as it was, so the first link here is still the one
    // back to a.html.
    EXPECT_TRUE(view.Click(20, 30));
    EXPECT_EQ(view.CurrentPage(), "a.html");
    UrlOpener::SetHandler(nullptr);
}

TEST_F(LocalWebViewTest, PicturesComeOnlyFromInsideThePagesFolder)
{
    const auto savePicture = [](const std::filesystem::path& file) {
        SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
        IMG_SavePNG(red, file.c_str());
        SDL_FreeSurface(red);
    };
    savePicture(pages_ / "red.png");
    savePicture(temp_ / "outside.png");
    // The second picture has its size given, so that its place does not depend on the file being
    // read.
    Page("pictures.html", "<img src=\"red.png\"><br><img src=\"../outside.png\" width=\"40\" height=\"40\">");
    LocalWebView view = View(pages_);
    ASSERT_TRUE(view.Open("pictures.html"));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(view.Render(), SDL_PIXELFORMAT_ABGR8888, 0);
    const auto pixel = [&](int x, int y) { return static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    int redInside = 0, redOutside = 0;
    // The whole picture would be 40 * 40 = 1600 red pixels, so 1000 leaves room for layout. The
    // rows from 60 down are searched for the second picture.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            redInside += pixel(x, y)[0] > 200 && pixel(x, y)[1] < 50;
    for (int y = 60; y < 140; ++y)
        for (int x = 0; x < 60; ++x)
            redOutside += pixel(x, y)[0] > 200 && pixel(x, y)[1] < 50;
    // The pixel lambda points into this surface, so both counts have to be finished before it is
    // freed.
    SDL_FreeSurface(rgba);
    EXPECT_GT(redInside, 1000) << "the picture of the folder is drawn";
    EXPECT_EQ(redOutside, 0) << "the one outside is not";
}

TEST_F(LocalWebViewTest, MissingPagesLeaveAnEmptyView)
{
    LocalWebView view = View(pages_);
    EXPECT_FALSE(view.Open("none.html"));
    EXPECT_FALSE(view.Open("../pages/../../etc/passwd"));
    EXPECT_FALSE(view.IsLoaded());
    // After failed opens Render still returns a surface, a blank one, so callers need no special
    // case for a view without a page.
    ASSERT_NE(view.Render(), nullptr);
    EXPECT_EQ(InkedPixels(view.Render()), 0);
}

TEST(LocalWebViewFontTest, PagesAreDrawnWithTheFontOfTheGamesText)
{
    // Both are held to the same constant, so changing the font on one side only makes the test
    // fail.
    EXPECT_EQ(LocalWebView::Settings().fontFile, engine::FontLibrary::DefaultFontPath);
    EXPECT_EQ(engine::FontLibrary::Shared().fontPath(), engine::FontLibrary::DefaultFontPath);
}

} // namespace
} // namespace platform
