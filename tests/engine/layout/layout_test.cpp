/*
 * Checks how XML layouts become nodes: where rows, columns and grids place their children, how
 * templates are filled in, whose names and handlers a file reaches, and how mistakes are reported.
 * Show builds a layout under root; the tests then look nodes up by name or path and compare their
 * frames, measured from the parent's top left corner. After a later change they step the scene or
 * call Layout::Rebuild before they measure again.
 */
#include <algorithm>
#include <filesystem>

#include "engine/layout/layout.h"
#include "engine/resources/resources.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "support/screen_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LayoutTest = ScreenTest;

// Registered below so that layouts can name it in a class attribute. HANDLER is what lets a click
// attribute name OnPicked, and the element's value attribute arrives as the argument.
class Recorder : public Component {
public:
    HANDLER(OnPicked, int);

    Bound<Text> label{this, "label"};
    std::vector<int> picked;
};

void Recorder::OnPicked(int value) {
    picked.push_back(value);
}

REGISTER_COMPONENT(Recorder);

/// Left, top, width and height, from the top left of the parent.
std::array<float, 4> Frame(const Node& node) {
    const Rect own = node.ScreenRect();
    const Rect parent = node.Parent()->ScreenRect();
    // Screen y grows upwards, so the distance from the top is the parent's max.y less the node's
    // own, not a difference of the min corners.
    return {own.min.x - parent.min.x, parent.max.y - own.max.y, own.Width(), own.Height()};
}

TEST_F(LayoutTest, RowSharesWhatIsLeftAndClosesGaps) {
    Show(R"(<Row size="600 100" pad="10" gap="20">
              <Box name="a" size="90 40"/>
              <Box name="b" size="fill"/>
              <Box name="c" w="fill" h="20" grow="2" self="end"/>
              <Box name="corner" size="30" anchor="top-right" x="-5"/>
            </Row>)");
    // Of the 600, padding takes 20, "a" 90 and two gaps 40, which leaves 450. "b" has one share
    // and "c" two, so they get 150 and 300. Heights fit into 100 - 20 = 80: "a" is centred at 10 +
    // (80 - 40) / 2 = 30, and "c" ends at the padding, 90 - 20 = 70.
    EXPECT_THAT(Frame(Find("a")), ElementsAre(10, 30, 90, 40));
    EXPECT_THAT(Frame(Find("b")), ElementsAre(120, 10, 150, 80));
    EXPECT_THAT(Frame(Find("c")), ElementsAre(290, 70, 300, 20));
    // An anchored child stands outside the row: it takes no share and no gap, and ignores the
    // padding. Its left edge is 600 - 5 - 30 = 565.
    EXPECT_THAT(Frame(Find("corner")), ElementsAre(565, 0, 30, 30));

    Find("b").SetActive(false);
    Scene::Step();
    // Without "b" its gap goes too, so "c" alone takes 580 - 90 - 20 = 470 and starts where "b"
    // did.
    EXPECT_THAT(Frame(Find("c")), ElementsAre(120, 70, 470, 20));
}

TEST_F(LayoutTest, ColumnGrowsWithWrappedTextAndKeepsItsAnchoredEdge) {
    Show(
        R"(<Column w="300" anchor="top-left"><Text name="text" wrap="true" text="Ahoy"/></Column>)");
    const float oneLine = root->Size().y;
    Find<Text>("text").SetText("Fifteen sailors on a chest of doubloons, and a bottle of rum");
    // Lays the column out at once, without a scene step. The width is fixed at 300, so the longer
    // text can only wrap and make the column taller.
    Layout::Rebuild(Find("text"));
    EXPECT_GT(root->Size().y, 2 * oneLine);
    EXPECT_FALSE(Find<Text>("text").Overflows());
    EXPECT_THAT(Frame(*root), ElementsAre(0, 0, 300, testing::_));
}

TEST_F(LayoutTest, GridWrapsAndCentresItsLastRow) {
    Show(
        R"(<Grid w="340" gap="20 10" justify="center"><Box name="cell{n}" repeat="4" size="100"/></Grid>)");
    // Three cells and two gaps fill the width exactly: 3 * 100 + 2 * 20 = 340. The fourth wraps
    // and is centred alone at (340 - 100) / 2 = 120, below the first row and its gap at 100 + 10 =
    // 110.
    EXPECT_THAT(Frame(Find("cell3")), ElementsAre(240, 0, 100, 100));
    EXPECT_THAT(Frame(Find("cell4")), ElementsAre(120, 110, 100, 100));
    EXPECT_EQ(root->Size().y, 210);
}

TEST_F(LayoutTest, AMovedChildStaysMovedUntilItsPlaceChanges) {
    Show(R"(<Column><Box name="a" size="50"/><Text name="text"/></Column>)");
    Find("a").SetAnchoredPosition({500, 500});
    // The text comes after "a" in the column, so laying it out again gives "a" the same place as
    // before and the position set by hand survives.
    Find<Text>("text").SetText("x");
    Scene::Step();
    EXPECT_EQ(Find("a").AnchoredPosition(), (Vec2{500, 500}));
}

TEST_F(LayoutTest, TemplatesTakeParametersChildrenAndOverrides) {
    Define("Test/Sign", R"(<Column w="100" h="{tall|70}">
                             <Text if="{title}" name="heading" text="{title}!"/>
                             <Row name="inside"><Slot/></Row>
                             <Slot name="foot"/>
                             <Row name="shelf{n}" repeat="2"><Text name="mark" text="{title|none} {i}"/><Slot name="each"/></Row>
                           </Column>)");
    Show(R"(<Box>
              <Sign name="full" title="Ahoy" w="250"><Box name="child"/><Box name="foot" slot="foot"/><Box name="piece" slot="each"/></Sign>
              <Sign name="bare" tall="30"/>
            </Box>)");
    EXPECT_EQ(Find<Text>("full/heading").GetText(), "Ahoy!");
    // The width written where the template is used beats the template's own 100, while the height
    // falls back to the 70 after the bar in {tall|70}.
    EXPECT_EQ(Find("full").Size(), (Vec2{250, 70}));
    EXPECT_EQ(Find("child").Parent()->Name(), "inside");
    EXPECT_EQ(Find("foot").Parent()->Name(), "full");
    // The condition on the heading is empty without a title, so the element is not made at all,
    // rather than made and hidden.
    EXPECT_EQ(Find("bare").Find("heading"), nullptr);
    EXPECT_EQ(Find("bare").Size(), (Vec2{100, 30}));
    // Each copy of a repeated element reads its own count, and the user's arguments and children.
    EXPECT_EQ(Find<Text>("full/shelf2/mark").GetText(), "Ahoy 1");
    // {n} counts copies from 1 and {i} from 0, so shelf2 reads 1 and shelf1 reads 0. Without a
    // title the text takes the "none" after the bar.
    EXPECT_EQ(Find<Text>("bare/shelf1/mark").GetText(), "none 0");
    EXPECT_NE(Find("full/shelf1").Find("piece"), nullptr);
    EXPECT_NE(Find("full/shelf2").Find("piece"), nullptr);
}

TEST_F(LayoutTest, NamesAndHandlersBelongToTheFileThatWritesThem) {
    Define("Test/Widget",
           R"(<Box class="Recorder Button" size="100"><Text name="label" text="inner"/></Box>)");
    Show(R"(<Row class="Recorder">
              <Widget name="widget" click="OnPicked" value="7"/>
              <Box><Box><Text name="label" text="outer"/></Box></Box>
            </Row>)");
    Layout::Clone(Find("widget"))->SetName("copy");
    Tap("widget");
    Tap("copy");
    // The widget's own "label" comes first in the tree but belongs to the template's file, so the
    // outer Recorder binds the one written beside it. The click handler is likewise written in the
    // outer file and goes to the outer Recorder, from the clone too.
    EXPECT_EQ(root->Get<Recorder>()->label->GetText(), "outer");
    EXPECT_THAT(root->Get<Recorder>()->picked, ElementsAre(7, 7));
    EXPECT_THAT(Find<Recorder>("widget").picked, testing::IsEmpty());
}

TEST_F(LayoutTest, FillReusesAndHidesCopies) {
    Show(R"(<Row><Text/></Row>)");
    const auto write = [](Text& text, int number) { text.SetText(std::to_string(number)); };
    Layout::Fill<Text>(*root, std::vector{1, 2, 3}, write);
    // The second, shorter list rewrites the first two children and hides the third instead of
    // destroying it, so the count stays 3.
    Layout::Fill<Text>(*root, std::vector{8, 9}, write);
    ASSERT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->Child(1)->Get<Text>()->GetText(), "9");
    EXPECT_FALSE(root->Child(2)->IsActiveSelf());
}

TEST_F(LayoutTest, EveryFileInTheLayoutsFolderIsFoundByItsPath) {
    const std::filesystem::path folder = Resources::Root() / "layouts";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        const std::string path = entry.path().lexically_relative(folder).replace_extension();
        if (!path.starts_with("Kit/")) files.push_back(path);
    }
    std::vector<std::string> paths = Layout::AllPaths();
    // A directory is walked in no fixed order, so both lists are sorted before they are compared.
    std::ranges::sort(files);
    std::ranges::sort(paths);
    EXPECT_EQ(paths, files);
    EXPECT_GT(std::ranges::count_if(
                  paths, [](const auto& path) { return std::ranges::count(path, '/') >= 2; }),
              0)
        << "layouts lie in folders within folders";
}

TEST_F(LayoutTest, MistakesAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> kCases[] = {
        {"<Bocks/>", "unknown tag \"Bocks\""},
        {"<Box class='Nobody'/>", "unknown class"},
        {"<Box widht='3'/>", "unknown attribute"},
        {"<Image keepAspekt='true'/>", "unknown attribute"},
        {"<Box w='wide'/>", "number"},
        {"<Box pad='1 2 3 4 5'/>", "number"},
        {"<Text style='shouting'/>", "no style"},
        {"<Text color='mauvish'/>", "no such colour"},
        {"<Icon icon='unicorn'/>", "no such picture"},
        {"<Box class='Button' click='OnNothing'/>", "HANDLER"},
        {"<Box x='4'/>", "anchor"},
        {"<Box size=3/>", ""},
    };
    for (const auto& [mistake, message] : kCases) {
        // The mistake stands on the third line, after the row and a sound box, which is why the
        // report must say ":3: ". ElementsAre with a single matcher also demands exactly one error
        // for each mistake.
        Show(fmt::format("<Row>\n<Box/>\n{}\n</Row>", mistake));
        EXPECT_THAT(
            Log::TakeErrors(),
            ElementsAre(AllOf(testing::ContainsRegex("Screen[0-9]+.xml:3: "), HasSubstr(message))))
            << mistake;
    }
    EXPECT_EQ(Layout::Instantiate("No/Such", Scene::Canvas()), nullptr);
}

}  // namespace
