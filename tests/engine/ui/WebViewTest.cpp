/*
 * Loads packaged pages, and remote ones answered by a fake server, into a web view and judges them
 * by their pixels and text. Snapshot rows count from the top, while drags use points counted from
 * the bottom. A remote page gets its files only when the test answers the requests for them.
 */
#include "ui/WebView.h"

#include "storage/Files.h"
#include "support/FakeApi.h"
#include "support/StageTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr Color RED{255, 0, 0};
constexpr Color BLUE{0, 0, 255};

class WebViewTest : public StageTest {
protected:
    WebView& showView()
    {
        WebView& view = show(make<WebView>(visibleSize()));
        view.setPosition(visibleCentre());
        return view;
    }

    FakeApi api;
};

TEST_F(WebViewTest, APackagedPageIsStyledAndScrolls)
{
    packageFile("html/test.css", "body { margin: 0 } div { height: 1334px; background-color: #f00 }");
    // The link is relative, so red shows only if the sheet is looked up beside the page in html/.
    packageFile("html/test.html", R"(<link rel="stylesheet" href="test.css"><div></div>
                                     <div style="background-color: #00f"></div>)");
    WebView& view = showView();
    view.loadFile("html/test.html");
    EXPECT_EQ(snapshot().at(300, 1300), RED);

    drag({300, 200}, {300, 500});
    // Dragging up by 300 brings page row 1600 to screen row 1300, past the red block's end at
    // 1334, while screen row 20 shows page row 320.
    EXPECT_EQ(snapshot().at(300, 1300), BLUE);
    EXPECT_EQ(snapshot().at(300, 20), RED);
}

TEST_F(WebViewTest, ARemotePageFetchesItsOwnFilesButNoLocalOneAndRunsNoScript)
{
    packageFile("local.css", "body { background-color: #f00 }");
    const std::string local = packagedPath("local.css");
    WebView& view = showView();
    view.loadUrl("http://web.invalid/term/page.html");
    api.answer("page.html", "<link rel='stylesheet' href='file://" + local +
                                "'><link rel='stylesheet' href='../local.css'>"
                                "<script>document.write('scripted')</script><p>Terms</p>");

    EXPECT_EQ(api.count(), 2);
    EXPECT_EQ(api.last("local.css").url, "http://web.invalid/local.css");
    EXPECT_EQ(view.pageText(), "Terms");
    EXPECT_NE(snapshot().at(700, 30), RED);

    // The sheet imports itself, so loading must not go round for ever before the blue is applied.
    api.answer("local.css", "@import 'local.css'; body { background-color: #00f }");
    EXPECT_EQ(snapshot().at(700, 30), BLUE);
}

TEST_F(WebViewTest, ArabicWordsRunFromRightToLeft)
{
    packageFile("html/test.html", R"(<p dir="rtl" style="font-size: 100px; margin: 0"><span
        style="color: #f00">الأولى</span> <span style="color: #00f">الثانية</span></p>)");
    showView().loadFile("html/test.html");

    const Snapshot shot = snapshot();
    // Gives -1 if no pixel has exactly this colour; the blended edges of letters do not count.
    const auto leftmost = [&shot](Color color) {
        for (int x = 0; x < 750; ++x) {
            if (shot.at(x, 90) == color)
                return x;
        }
        return -1;
    };
    EXPECT_GT(leftmost(BLUE), 0);
    EXPECT_GT(leftmost(RED), leftmost(BLUE));
}

TEST_F(WebViewTest, TheShippedPagesShowOneLanguageAtATime)
{
    WebView& view = showView();
    for (const std::string page : {"rule", "faq"}) {
        // One file holds both languages, so the language is set before each load.
        view.setLanguage("en");
        view.loadFile("html/" + page + ".html");
        EXPECT_THAT(view.pageText(), AllOf(HasSubstr("Ludo"), Not(HasSubstr("لودو"))));
        screenshot(page + "_en");

        view.setLanguage("ar");
        view.loadFile("html/" + page + ".html");
        EXPECT_THAT(view.pageText(), AllOf(HasSubstr("لودو"), Not(HasSubstr("Ludo"))));
        screenshot(page + "_ar");
    }
}

} // namespace
