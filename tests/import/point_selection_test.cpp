// SPDX-License-Identifier: MIT
#include "import/point_selection.h"
#include "import/element_types.h"
#include "import/raw_data_reader.h"

#include "common/recording_ui.h"

#include <gtest/gtest.h>

using namespace rowstaking;
using rowstaking::testing::RecordingUi;
using rowstaking::testing::TempFolder;

namespace {

// Exercises point selection and ordering: CheckElementSelection and the PassesMethod and
// PassesElementFilter predicates directly, and CreateReport end to end on raw text written to a
// temporary folder. Ticked builds a SelectionChoice from control names via their rows in
// kElementTypes, Line formats one comma-separated data line, and SelectionRun imports such text
// and keeps the result code, the messages and the points. Each case compares the selected point
// numbers, joined in order, with the expected order, and for a result of 1 checks the single
// message shown.
std::size_t Row(std::string_view control)
{
    for (std::size_t row = 0; row < kElementTypes.size(); ++row)
        if (kElementTypes[row].control == control)
            return row;
    // An unknown control name throws instead of returning a row, so a misspelt name in a case
    // fails loudly instead of ticking some other box.
    throw std::invalid_argument(std::string(control));
}

// Each named row gets 1, the only value CheckElementSelection counts as ticked; the other rows
// keep the default that CheckElementSelection(none) shows to be unticked. The default method "ALL"
// passes any kind.
SelectionChoice Ticked(std::initializer_list<std::string_view> controls, std::string method = "ALL")
{
    SelectionChoice choice;
    choice.SelectionMethod = std::move(method);
    for (auto control : controls)
        choice.ElementBoxes[Row(control)] = 1;
    return choice;
}

struct SelectionRun {
    RecordingUi ui;
    ReportDetails details;
    PointArrays points;
    std::int16_t result = -1;

    SelectionRun(const std::string& content, const SelectionChoice& choice)
    {
        // The folder ends with the constructor, so the file only has to exist while CreateReport
        // reads it within this call.
        TempFolder folder;
        details.RawFileName = folder.write("pts.txt", content);
        result = CreateReport(details, points, choice, ui, FixedLocale());
    }

    // Joins the selected point numbers with single blanks in selection order, e.g. points 4 then 2
    // give "4 2"; no selection gives "".
    std::string order() const
    {
        std::string numbers;
        for (const auto& p : points.SelectedPoints)
            numbers += (numbers.empty() ? "" : " ") + p.PointNumber;
        return numbers;
    }
};

// Fields are point number, kind, alignment ML, station with suffix, offset, X 1, Y 2 and element,
// ended by CRLF; std::to_string writes an offset of -3 as "-3.000000".
std::string Line(const std::string& number, const std::string& kind, const std::string& station, double offset,
                 const std::string& element)
{
    return number + "," + kind + ",ML," + station + "," + std::to_string(offset) + ",1,2," + element + "\r\n";
}

} // namespace

// A master box counts as a selection on its own, while a box holding 2 does not.
TEST(CheckElementSelection, MastersOrAnyBox)
{
    SelectionChoice none;
    EXPECT_EQ(CheckElementSelection(none), 0);
    SelectionChoice master = none;
    master.MasterBoxes[1] = 1;
    EXPECT_EQ(CheckElementSelection(master), 1) << "a ticked master counts even with its group cleared";
    EXPECT_EQ(CheckElementSelection(Ticked({"chkNMRL"})), 1);
    SelectionChoice greyed = none;
    greyed.ElementBoxes[0] = 2;
    EXPECT_EQ(CheckElementSelection(greyed), 0) << "only the value 1 counts as ticked";
}

// Methods match regardless of case but not surrounding blanks (" ALL" fails); kinds also match
// regardless of case, yet a leading blank fails. The kind words are "endpont" and "incremt" as
// written, so "endpoint" fails END POINTS, and an unknown or empty method fails every kind.
TEST(PointSelection, MethodTable)
{
    const struct {
        const char* method;
        const char* kind;
        bool passes;
    } cases[] = {
        {"ALL", "anything", true},        {"all", " control", true},          {"CONTROL POINTS", "control", true},
        {"control points", "CONTROL", true}, {"CONTROL POINTS", " control", false}, {"END POINTS", "endpont", true},
        {"END POINTS", "endpoint", false}, {"INCREMENT", "Incremt", true},    {"INCREMENT", "control", false},
        {"EVERY POINT", "incremt", false}, {"", "incremt", false},            {" ALL", "incremt", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PassesMethod(c.kind, c.method), c.passes) << c.method << " / '" << c.kind << "'";
}

// The element is matched, ignoring case, against a descriptor per ticked box that differs from the
// caption: the caption form with its period fails, and a trailing blank fails because trimming is
// left to the reader.
TEST(PointSelection, ElementDescriptorsNotCaptions)
{
    const struct {
        const char* element;
        const char* box;
        bool passes;
    } cases[] = {
        {"existing row", "chkER", true},
        {"Existing Prop. Line", "chkEPL", false}, // the caption, with its period
        {"Existing Prop Line", "chkEPL", true},
        {"Existing RR Row Line", "chkERRRL", true},
        {"New TEMP. EASE", "chkNTE", false},
        {"New Temp Ease", "chkNTE", true},
        {"New ROW ", "chkNR", false}, // the reader trims; an inner difference stays
        {"New ROW", "chkER", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PassesElementFilter(c.element, Ticked({c.box})), c.passes) << c.element << " with " << c.box;
}

TEST(PointSelection, FiltersAndMessages)
{
    // Point 3's kind has a leading blank, so only points 2 and 4 count as control points; point 4
    // is the only Existing ROW.
    const std::string file = Line("1", "incremt", "10+00 1", 0, "New ROW") + Line("2", "control", "11+00 1", 0, "New ROW") +
                             Line("3", " control", "12+00 1", 0, "New ROW") +
                             Line("4", "control", "13+00 1", 0, "Existing ROW");
    const struct {
        const char* name;
        SelectionChoice choice;
        std::int16_t result;
        const char* order;
    } cases[] = {
        {"all of New ROW", Ticked({"chkNR"}), 0, "1 2 3"},
        {"control points, kind with a leading blank left out", Ticked({"chkNR", "chkER"}, "Control Points"), 0, "2 4"},
        {"unknown method", Ticked({"chkNR"}, "SOME POINTS"), 1, ""},
        {"no point of the ticked type", Ticked({"chkNCA"}), 1, ""},
    };
    for (const auto& c : cases) {
        SelectionRun run(file, c.choice);
        EXPECT_EQ(run.result, c.result) << c.name;
        EXPECT_EQ(run.order(), c.order) << c.name;
        if (c.result == 1) {
            ASSERT_EQ(run.ui.messages.size(), 1u) << c.name;
            EXPECT_EQ(run.ui.messages[0], " Selected element type does not exist, Please select other element type");
        }
    }
}

// The master passes CheckElementSelection while every element box stays clear, so no point passes
// the element filter and the import ends with the element-type message.
TEST(PointSelection, MasterBoxWithClearedGroupSelectsNothing)
{
    SelectionChoice choice;
    choice.MasterBoxes[0] = 1;
    ASSERT_EQ(CheckElementSelection(choice), 1);
    SelectionRun run(Line("1", "incremt", "10+00 1", 0, "Existing ROW"), choice);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.ui.messages.size(), 1u);
}

// The method filter stops at a point numbered "-1", the number CreateReport gives its end marker,
// so point 3 after it is never selected.
TEST(PointSelection, MinusOnePointNumberEndsTheMethodFilter)
{
    SelectionRun run(Line("1", "incremt", "10+00 1", 0, "New ROW") + Line("-1", "incremt", "11+00 1", 0, "New ROW") +
                Line("3", "incremt", "12+00 1", 0, "New ROW"),
            Ticked({"chkNR"}));
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.order(), "1");
    EXPECT_EQ(run.details.ActiveAlignment, "ML") << "the lines after it are still read";
}

// Points sort by the suffix's last character, then by station; each run of equal station values,
// whatever the suffix, is then ordered by offset. For "a run spans two suffix digits" the sort
// gives 1 2 3 4, points 2 and 3 share station 200, and offsets -10 and 10 swap them to 1 3 2 4.
// Suffix "12" counts as 2, so point 1 at 100 follows point 3 (suffix 1) and precedes point 2 at
// 200.
TEST(PointSelection, OrderBySuffixStationThenOffsetRuns)
{
    const struct {
        const char* name;
        std::string file;
        const char* order;
    } cases[] = {
        {"one point, suffix without a digit", Line("1", "incremt", "10+00 A", 0, "New ROW"), "1"},
        {"suffix digit before station",
         Line("1", "incremt", "5+00 2", 0, "New ROW") + Line("2", "incremt", "90+00 1", 0, "New ROW"), "2 1"},
        {"offsets 5, -3, 5 at one station",
         Line("1", "incremt", "10+00 1", 5, "New ROW") + Line("2", "incremt", "10+00 1", -3, "New ROW") +
             Line("3", "incremt", "10+00 1", 5, "New ROW") + Line("4", "incremt", "9+00 1", 0, "New ROW"),
         // SortByStation leaves the level points 1 and 3 as its partition steps give them; the run then
         // orders by offset, keeping that order for the equal offsets.
         "4 2 3 1"},
        {"last two entries form a run",
         Line("1", "incremt", "9+00 1", 0, "New ROW") + Line("2", "incremt", "10+00 1", 7, "New ROW") +
             Line("3", "incremt", "10+00 1", -7, "New ROW"),
         "1 3 2"},
        {"a run spans two suffix digits",
         Line("1", "incremt", "1+00 1", 0, "New ROW") + Line("2", "incremt", "2+00 1", 10, "New ROW") +
             Line("3", "incremt", "2+00 2", -10, "New ROW") + Line("4", "incremt", "3+00 2", 0, "New ROW"),
         "1 3 2 4"},
        {"suffix ending in 12 sorts as 2",
         Line("1", "incremt", "1+00 12", 0, "New ROW") + Line("2", "incremt", "2+00 2", 0, "New ROW") +
             Line("3", "incremt", "3+00 1", 0, "New ROW"),
         "3 1 2"},
    };
    for (const auto& c : cases) {
        SelectionRun run(c.file, Ticked({"chkNR"}));
        EXPECT_EQ(run.result, 0) << c.name << ::testing::PrintToString(run.ui.messages);
        EXPECT_EQ(run.order(), c.order) << c.name;
    }
}

// A suffix without a digit passes while only one point exists, as the first ordering case shows,
// but comparing it with another point fails the import with a Type mismatch.
TEST(PointSelection, SuffixWithoutDigitFailsOnceCompared)
{
    SelectionRun run(Line("1", "incremt", "10+00 1", 0, "New ROW") + Line("2", "incremt", "11+00 B", 0, "New ROW"),
            Ticked({"chkNR"}));
    EXPECT_EQ(run.result, 1);
    ASSERT_EQ(run.ui.messages.size(), 1u);
    EXPECT_TRUE(run.ui.messages[0].starts_with("Program Error : Type mismatch")) << run.ui.messages[0];
    EXPECT_TRUE(run.ui.messages[0].ends_with(" occured in CreateReport"));
}

// 32,768 passing points are one past the largest std::int16_t, and CreateReport reports an
// Overflow naming the method filter; with point 0 dropped, 32,767 pass and LastPointIndex is
// 32,766, the zero-based index of the last.
TEST(PointSelection, AtMost32767PointsPassAFilter)
{
    std::string file;
    for (int i = 0; i < 32768; ++i)
        file += std::to_string(i) + ",incremt,ML," + std::to_string(i) + " 1,0,1,2,New ROW\n";
    {
        SelectionRun run(file, Ticked({"chkNR"}));
        EXPECT_EQ(run.result, 1);
        ASSERT_EQ(run.ui.messages.size(), 1u);
        EXPECT_TRUE(run.ui.messages[0].starts_with("Program Error : Overflow")) << run.ui.messages[0];
        EXPECT_NE(run.ui.messages[0].find("method"), std::string::npos) << run.ui.messages[0];
        EXPECT_TRUE(run.ui.messages[0].ends_with(" occured in CreateReport"));
    }
    {
        SelectionRun run(file.substr(file.find('\n') + 1), Ticked({"chkNR"}));
        EXPECT_EQ(run.result, 0) << "32,767 points are fine";
        EXPECT_EQ(run.points.LastPointIndex, 32766);
    }
}
