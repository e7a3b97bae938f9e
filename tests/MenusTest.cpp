// The menu document: the program's own, and documents broken in every way the parser must
// report without building the item.

#include <gtest/gtest.h>

#include <QFile>
#include <string>

#include "framework/HostMenus.h"

namespace {

using HostMenus::Command;

// Registers the command and check names first, then parses the real menu file from the source tree
// and compares the result menu by menu. Parsing has to come after the registrations, because a
// name the parser does not know is reported as a problem, as the "unknown command" case below
// shows. The callbacks do nothing: only names, labels, shortcuts and arguments are compared, and
// no command is run.
TEST(Menus, TheProgramsMenuDocument) {
    // The program adds its own commands before the host builds the menus.
    for (const char* name : {"Files.New", "Files.Open", "Files.Import", "Files.MeasureLive", "Files.Save", "Files.SaveAs", "Files.ExportPlot", "Files.PrintReport", "Edit.Undo", "Edit.Redo",
                             "Edit.CopyPoints", "Edit.CopyPointsFitted", "Edit.PastePoints", "PointTable.Open", "Windows.Plot", "Edit.CopyResults", "Edit.CopyLines", "Edit.CopyAscii", "Edit.CopyLatex",
                             "Edit.LeaveOut", "Edit.BringBack", "Edit.FitRange", "Points.NewSeries", "Points.PasteSeries", "Points.ImportSeries", "Points.RemoveSeries", "Points.SeriesList", "Points.AllResiduals"})
        HostMenus::AddCommand(name, [] {});
    HostMenus::AddCheck("Points.IsAllResiduals", [] { return false; });
    // The order matters: this array supplies the registered names and also the expected order of
    // the Fit menu. "Line" at index 0 gives the command "Fit.Line" and the check "Fit.IsLine",
    // both expected on item 0. A new law needs its menu item at the same position.
    const char* const laws[] = {"Line", "Origin", "Exp", "Power", "Log", "Inverse"};
    for (const char* law : laws) {
        HostMenus::AddCommand(std::string("Fit.") + law, [] {});
        HostMenus::AddCheck(std::string("Fit.Is") + law, [] { return false; });
    }
    HostMenus::AddCommand("Fit.Formula", [] {});
    HostMenus::AddCheck("Fit.IsFormula", [] { return false; });
    HostMenus::AddCommand("Fit.Coordinates", [] {});
    HostMenus::AddCheck("Fit.IsCoordinates", [] { return false; });
    QFile file(QStringLiteral(VELL_SOURCE_DIR "/System/Rsrc/Menus.odc"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The view is built from pointer and length, so parsing covers exactly the bytes read.
    const auto doc = HostMenus::Parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    // The message calls front(), which is valid only on a non-empty list. That holds because gtest
    // evaluates the streamed text only when the expectation has failed, that is, when there is at
    // least one problem.
    EXPECT_TRUE(doc.problems.empty()) << doc.problems.front().line << ": " << doc.problems.front().why;
    // ASSERT rather than EXPECT: the indexing below would run past the end if a menu were missing.
    // The size checks on the item lists serve the same purpose.
    ASSERT_EQ(doc.menus.size(), 6u);
    EXPECT_EQ(doc.menus[0].title, "&File");
    EXPECT_EQ(doc.menus[1].title, "&Edit");
    EXPECT_EQ(doc.menus[2].title, "F&it");
    EXPECT_EQ(doc.menus[3].title, "&Points");
    EXPECT_EQ(doc.menus[4].title, "&Windows");
    EXPECT_EQ(doc.menus[5].title, "&Help");
    ASSERT_EQ(doc.menus[3].items.size(), 6u);
    EXPECT_EQ(doc.menus[3].items[0].program, "Points.NewSeries");
    // One item per law, each ticked by its own check, then the formula of one's own and the
    // coordinates.
    ASSERT_EQ(doc.menus[2].items.size(), std::size(laws) + 2);
    // With six laws at indices 0 to 5, the formula is item 6 and the coordinates are item 7, the
    // last of eight.
    EXPECT_EQ(doc.menus[2].items[std::size(laws)].program, "Fit.Formula");
    EXPECT_EQ(doc.menus[2].items[std::size(laws)].check, "Fit.IsFormula");
    EXPECT_EQ(doc.menus[2].items.back().program, "Fit.Coordinates");
    for (std::size_t i = 0; i < std::size(laws); ++i) {
        EXPECT_EQ(doc.menus[2].items[i].program, std::string("Fit.") + laws[i]);
        EXPECT_EQ(doc.menus[2].items[i].check, std::string("Fit.Is") + laws[i]);
    }
    // Label and shortcut of each Edit item, in menu order. The shortcut is compared as the
    // document's raw text, so "Redo | Ctrl+Y" stays one string here, and an empty string means the
    // item has none.
    const std::pair<const char*, const char*> edit[] = {{"&Undo", "Undo"}, {"&Redo", "Redo | Ctrl+Y"}, {"&Copy Points", "Copy"}, {"Copy Points &with Residuals", ""},
                                                        {"&Paste Points", "Paste"}, {"Copy R&esults", ""}, {"Copy A and B as Te&xt", ""},
                                                        {"Copy A and B as &ASCII", ""}, {"Copy A and B for La&TeX", ""}, {"&Leave Out", ""},
                                                        {"&Bring Back", ""}, {"&Fit Range...", ""}};
    ASSERT_EQ(doc.menus[1].items.size(), std::size(edit));
    for (std::size_t i = 0; i < std::size(edit); ++i) {
        EXPECT_EQ(doc.menus[1].items[i].label, edit[i].first);
        EXPECT_EQ(doc.menus[1].items[i].shortcut, edit[i].second);
    }
    ASSERT_EQ(doc.menus[0].items.size(), 9u);
    // The first eight of the nine File items. Exit is checked separately because its command is a
    // kind of its own, not a registered program command.
    const std::pair<const char*, const char*> file_[] = {{"&New", "Files.New"}, {"&Open...", "Files.Open"}, {"&Import...", "Files.Import"},
                                                        {"Measure &Live...", "Files.MeasureLive"}, {"&Save", "Files.Save"}, {"Save &As...", "Files.SaveAs"},
                                                        {"&Export Plot...", "Files.ExportPlot"}, {"Print &Report...", "Files.PrintReport"}};
    for (std::size_t i = 0; i < std::size(file_); ++i) {
        EXPECT_EQ(doc.menus[0].items[i].label, file_[i].first);
        EXPECT_EQ(doc.menus[0].items[i].command, Command::Program);
        EXPECT_EQ(doc.menus[0].items[i].program, file_[i].second);
    }
    EXPECT_EQ(doc.menus[0].items[8].label, "E&xit");
    EXPECT_EQ(doc.menus[0].items[8].shortcut, "Quit");
    EXPECT_EQ(doc.menus[0].items[8].command, Command::Exit);
    const auto& windows = doc.menus[4].items;
    ASSERT_EQ(windows.size(), 4u);
    EXPECT_EQ(windows[0].label, "P&lot");
    EXPECT_EQ(windows[0].program, "Windows.Plot");
    EXPECT_EQ(windows[1].label, "&Poinst Input");
    EXPECT_EQ(windows[1].command, Command::OpenAuxDialog);
    // Both arguments arrive without their single quotes and in the order written.
    EXPECT_EQ(windows[1].arguments, (std::vector<std::string>{"vell/Rsrc/vell.odc", "Points"}));
    EXPECT_EQ(windows[2].arguments, (std::vector<std::string>{"vell/Rsrc/plot.odc", "Plot Options"}));
    EXPECT_EQ(windows[3].label, "Point &Table");
    EXPECT_EQ(windows[3].program, "PointTable.Open");
    ASSERT_EQ(doc.menus[5].items.size(), 1u);
    EXPECT_EQ(doc.menus[5].items[0].label, "&About...");
    EXPECT_EQ(doc.menus[5].items[0].command, Command::OpenDoc);
    EXPECT_EQ(doc.menus[5].items[0].arguments, (std::vector<std::string>{"vell/Rsrc/About.odc"}));
}

// Parses each small document and compares the number of items built with the line and text of the
// first problem. Later problems are not compared, so a case may cause more than one.
TEST(Menus, BrokenDocumentsAreReportedByLine) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t items;  // items built in all
        int line;           // of the first problem; 0 for none
        const char* why;    // part of the first problem's text
    };
    const Case cases[] = {
        {"good", "MENU \"A\"\n\t\"X\"\t\"\"\t\"HostMenus.Exit\"\t\"\"\nEND\n", 1, 0, ""},
        {"blank lines and CRLF", "\r\nMENU \"A\"\r\n\t\"X\"\t\"\"\t\"HostMenus.Exit\"\t\"\"\r\nEND\r\n", 1, 0, ""},
        {"unknown command", "MENU \"A\"\n\"X\"\t\"\"\t\"Kernel.Halt\"\t\"\"\n\"Y\"\t\"\"\t\"HostMenus.Exit\"\t\"\"\nEND", 1, 2, "unknown command"},
        {"shell text", "MENU \"A\"\n\"X\"\t\"\"\t\"StdCmds.OpenDoc ( 'a' ); rm -rf /\"\t\"\"\nEND", 0, 2, "unexpected text"},
        {"argument count", "MENU \"A\"\n\"X\"\t\"\"\t\"StdCmds.OpenDoc ( 'a','b' )\"\t\"\"\nEND", 0, 2, "takes 1"},
        {"unquoted argument", "MENU \"A\"\n\"X\"\t\"\"\t\"StdCmds.OpenDoc ( a )\"\t\"\"\nEND", 0, 2, "single-quoted"},
        {"unclosed argument list", "MENU \"A\"\n\"X\"\t\"\"\t\"StdCmds.OpenDoc ( 'a'\"\t\"\"\nEND", 0, 2, "missing"},
        {"three strings", "MENU \"A\"\n\"X\"\t\"\"\t\"HostMenus.Exit\"\nEND", 0, 2, "four"},
        {"unknown guard", "MENU \"A\"\n\"X\"\t\"\"\t\"HostMenus.Exit\"\t\"StdCmds.Guard\"\nEND", 0, 2, "unknown guard"},
        {"no END", "MENU \"A\"\n\"X\"\t\"\"\t\"HostMenus.Exit\"\t\"\"\n", 0, 3, "no END"},
        {"END alone", "END\n", 0, 1, "END without MENU"},
        {"text outside", "hello\n", 0, 1, "outside"},
        {"untitled menu", "MENU\nEND\n", 0, 1, "title"},
        {"nested menu", "MENU \"A\"\nMENU \"B\"\n\"X\"\t\"\"\t\"HostMenus.Exit\"\t\"\"\nEND\n", 1, 2, "inside"},
        {"empty", "", 0, 0, ""},
    };
    for (const auto& c : cases) {
        const auto doc = HostMenus::Parse(c.text);
        std::size_t items = 0;
        // Sums over every menu, so a case fixes how many items survive but not which menu holds
        // them.
        for (const auto& m : doc.menus) items += m.items.size();
        EXPECT_EQ(items, c.items) << c.name;
        if (c.line == 0) {
            EXPECT_TRUE(doc.problems.empty()) << c.name << ": " << (doc.problems.empty() ? "" : doc.problems[0].why);
        } else {
            // A missing problem ends the whole test here, skipping the remaining cases, since the
            // next lines read problems[0].
            ASSERT_FALSE(doc.problems.empty()) << c.name;
            EXPECT_EQ(doc.problems[0].line, c.line) << c.name;
            // Only a fragment has to occur in the message, so its wording may change around that
            // fragment.
            EXPECT_NE(doc.problems[0].why.find(c.why), std::string::npos) << c.name << ": " << doc.problems[0].why;
        }
    }
}

}  // namespace
