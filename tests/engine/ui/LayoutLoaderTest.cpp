/*
 * Loads layouts written in XML as trees of nodes and checks how they place children, inherit from
 * styles and included files, report faults and keep what they have parsed. The tests but the last
 * write their own files into the package and load them by path. A fault gives a null node and a
 * message that starts with the file at fault.
 */
#include "ui/LayoutLoader.h"
#include "storage/Files.h"
#include "support/StageTest.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class LayoutLoaderTest : public StageTest {
protected:
    void useTheme(const std::string& entries)
    {
        packageFile("theme.xml", "<Theme>\n" + entries + "</Theme>");
        setThemeFile("theme.xml");
    }

    // A path that the running scene has already loaded gives the layout parsed before, whatever
    // `xml` holds now.
    Node* load(const std::string& path, std::string_view xml)
    {
        packageFile(path, xml);
        return loadLayout(path);
    }
};

TEST_F(LayoutLoaderTest, ChildrenArePlacedFromTheLowerLeftOfTheirParent)
{
    Node& root = show(load("a.csb", R"(
        <Node size="400 200" pos="300 300">
          <Layout name="centred" size="50% 20"/>
          <Layout name="corner" size="40 40" pos="100% 0" anchor="1 0" scale="2" tag="10087"/>
          <ScrollView size="100 100" innerSize="100 300"><Node name="top" pos="0 100%"/></ScrollView>
          <ListView size="100 100" gap="10"><Layout size="100 30"/><Layout name="second" size="100 30"/></ListView>
        </Node>)"));

    // The root is centred on 300, 300, so its lower left corner is at 100, 200. Half of its width
    // is 200, and a box of 200 by 20 around the centre starts at 200, 290.
    EXPECT_EQ(node("centred").worldBounds(), (Rect{200, 290, 200, 20}));
    // The scale makes the box 80 wide. Its anchor is its lower right corner, which sits at 500,
    // 200, so it starts at 420.
    EXPECT_EQ(root.findChildByTag(10087)->worldBounds(), (Rect{420, 200, 80, 80}));
    // The view covers 250 to 350 both ways and first shows the top of its taller content, so the
    // content's upper left corner is at 250, 350.
    EXPECT_EQ(node("top").toWorld({}), (Vec2{250, 350}));
    // The list fills from its top at 350: the first row ends at 320, the gap at 310 and the second
    // row at 280.
    EXPECT_EQ(node("second").worldBounds(), (Rect{250, 280, 100, 30}));
}

TEST_F(LayoutLoaderTest, AnElementOverridesItsStyleWhichOverridesItsBaseAndWhatItIncludes)
{
    useTheme(R"(<Color name="ink" value="#10203040"/>
                <Style name="plain" fontSize="24" color="ink"/>
                <Style name="large" base="plain" fontSize="40"/>
                <Style name="framed" size="200 80" captionStyle="large"><Node name="frame"/></Style>)");
    packageFile("ok.csb",
                R"(<Button name="ok" style="framed" caption="OK" tag="1"><Node name="own"/></Button>)");
    show(
        load("a.csb",
             R"(<Node><Include file="ok.csb" name="save" caption="A caption far too long to fit"/></Node>)"));

    const Button& button = node<Button>("save");
    // The including element replaces the name and the caption, while the tag it does not mention
    // stays as the included file has it.
    EXPECT_EQ(button.tag(), 1);
    std::vector<std::string> names;
    for (const auto& child : button.children())
        names.push_back(child->name());
    // Children from the style come before the element's own, and the caption's node comes last.
    EXPECT_THAT(names, ElementsAre("frame", "own", "title"));

    const Text& caption = node<Text>("save/title");
    EXPECT_EQ(caption.text(), "A caption far too long to fit");
    EXPECT_EQ(caption.style().fontSize, 40);
    EXPECT_EQ(caption.style().color, (Color{0x10, 0x20, 0x30, 0x40}));
    EXPECT_EQ(caption.style().color, themeColor("ink"));
    // The style makes the button 200 wide, and the long caption has to fit into it although its
    // font size still reads 40.
    EXPECT_LT(caption.size().width, 200);
}

TEST_F(LayoutLoaderTest, AFaultNamesItsFileAndLineAndGivesNoNode)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Buton/>)", "Buton"},
        {R"(<Sprite fontSize="20"/>)", "fontSize"},
        {R"(<Text style="hedding"/>)", "hedding"},
        {R"(<Text color="#12345"/>)", "#12345"},
        {R"(<Text align="middle"/>)", "middle"},
        {R"(<Node pos="10"/>)", "10"},
        {R"(<Node tag="1e30"/>)", "1e30"},
        {R"(<Node z="1" z="2"/>)", "twice"},
        {R"(<Button pressed="gone.png"/>)", "gone.png"},
        {R"(<Include file="gone.csb"/>)", "gone.csb"},
        {R"(<Node name=unquoted/>)", "attribute"},
    };
    for (const auto& [element, culprit] : cases) {
        setThemeFile("Common/theme.xml"); // forgets the file of the case before
        const auto loadIt = [&] {
            EXPECT_EQ(load("a.csb", "<Node>\n<Node/>\n" + element + "\n</Node>"), nullptr);
        };
        EXPECT_THAT(faultsOf(loadIt), ElementsAre(AllOf(StartsWith("a.csb:3: "), HasSubstr(culprit))))
            << element;
    }
}

TEST_F(LayoutLoaderTest, MissingFilesAndCirclesAreFaults)
{
    useTheme(R"(<Style name="loop" base="loop"/>)");
    const auto faults = faultsOf([&] {
        EXPECT_EQ(loadLayout("gone.csb"), nullptr);
        EXPECT_EQ(load("a.csb", R"(<Node><Include file="a.csb"/></Node>)"), nullptr);
        EXPECT_EQ(load("b.csb", R"(<Node style="loop"/>)"), nullptr);
        // A misspelt attribute in the theme fails even a layout that uses no style.
        useTheme(R"(<Style name="typo" fontsize="20"/>)");
        EXPECT_EQ(load("c.csb", "<Node/>"), nullptr);
    });
    // The faults come in the order of the loads. A style based on itself is reported at its line
    // in the theme and not at the layout that asks for it.
    EXPECT_THAT(faults, ElementsAre(StartsWith("gone.csb"), StartsWith("a.csb:1"), StartsWith("theme.xml:2"),
                                    AllOf(StartsWith("theme.xml:2"), HasSubstr("fontsize"))));
}

TEST_F(LayoutLoaderTest, AFileIsParsedOnceAndFreedWithTheSceneThatUsedIt)
{
    const int textures = Texture::liveCount();
    show(load("a.csb", R"(<Image name="old" file="Common/head/1.png"/>)"));
    // The file has been replaced, but within the same scene the layout parsed first is used again.
    EXPECT_EQ(show(load("a.csb", R"(<Node name="new"/>)")).name(), "old");

    run(make<Scene>());

    // The count is back where it began, so neither the old scene nor the kept layout holds the
    // picture any longer.
    EXPECT_EQ(Texture::liveCount(), textures);
    EXPECT_EQ(loadLayout("a.csb")->name(), "new");
}

TEST_F(LayoutLoaderTest, ThePicturesOfTheThemeOutliveTheSceneThatFirstUsedThem)
{
    // The result is weak, so that looking a texture up does not keep it alive. If none has the
    // path the pointer is empty, which counts as expired and fails the check on the theme's
    // picture below.
    const auto loaded = [](const std::string& path) {
        for (const auto& [texture, holders] : Texture::holdersNow()) {
            if (const TextureRef held = texture.lock(); held && held->path() == path)
                return std::weak_ptr(held);
        }
        return std::weak_ptr<const Texture>();
    };
    show(load("a.csb", R"(<Node><Image style="sheet"/><Image file="Common/head/1.png"/></Node>)"));
    const std::weak_ptr<const Texture> themed = loaded("Common/ui/sheet.png");
    const std::weak_ptr<const Texture> own = loaded("Common/head/1.png");

    run(make<Scene>());
    advance(0.1F);

    EXPECT_TRUE(own.expired());
    ASSERT_FALSE(themed.expired());
    EXPECT_EQ(Texture::load("Common/ui/sheet.png"), themed.lock()) << "it was decoded again";
}

TEST_F(LayoutLoaderTest, EveryShippedLayoutLoads)
{
    // Layouts are loaded by paths relative to the package, so the folder above `Common` is the
    // root of the search.
    const std::filesystem::path package = packagedPath("Common").parent_path();
    for (const auto& file : std::filesystem::recursive_directory_iterator(package)) {
        if (file.path().extension() == ".csb") {
            EXPECT_NE(loadLayout(file.path().lexically_relative(package)), nullptr);
        }
    }
}

} // namespace
