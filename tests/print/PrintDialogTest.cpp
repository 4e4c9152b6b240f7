// The print settings dialog on its own: presets, the check box's rule, Ok's warning, the counts
// kept between showings and clamped, and Setup's print dialog on the printer.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "print/PrintUnit.h"

namespace gridlark::test {
namespace {

// Members are built in declaration order, so Dialogs and Printer exist before Dialog takes them.
// Main is shown at a fixed place so the centring check has a reference.
class TPrintDialog : public ::testing::Test {
protected:
    TPrintDialog() {
        Main.setGeometry(200, 150, 523, 532);
        Main.show();
    }

    /// Execute(PlayingNow) with Act run on the dialog once it shows.
    bool Execute(bool PlayingNow, const std::function<void(TfrmPrint&)>& Act) {
        // Act is registered before Execute because Execute runs the dialog modally and returns
        // only when Act closes it.
        WhenModal<TfrmPrint>(Act);
        return Dialog.Execute(PlayingNow);
    }

    /// The counts' controls as the check box enables them.
    std::vector<bool> CountsEnabled() const {
        return {Dialog.lblGridsPerPage->isEnabled(), Dialog.edtGridsPerPage->isEnabled(),
                Dialog.lblNumPages->isEnabled(), Dialog.edtNumPages->isEnabled()};
    }

    QWidget Main;
    TScriptedDialogs Dialogs;
    QPrinter Printer{QPrinter::HighResolution};
    TfrmPrint Dialog{Dialogs, Printer, &Main};
};

TEST_F(TPrintDialog, ExecuteCentresAndPresetsTheBoxAndTheCountsFollowIt) {
    const std::vector<bool> All(4, true), None(4, false);
    EXPECT_EQ(Dialog.windowTitle(), QString::fromUtf8("印刷設定"));
    for (const bool PlayingNow : {false, true}) {
        const std::string Row = PlayingNow ? "playing" : "not playing";
        const bool Ok = Execute(PlayingNow, [&](TfrmPrint& Shown) {
            EXPECT_EQ(Shown.cbPrintCurrent->isEnabled(), PlayingNow) << Row;
            EXPECT_EQ(Shown.cbPrintCurrent->isChecked(), PlayingNow) << Row;
            EXPECT_EQ(CountsEnabled(), PlayingNow ? None : All) << Row;
            // Centred means the two frame centres lie within 2 pixels of each other.
            const QPoint Offset = Shown.frameGeometry().center() - Main.frameGeometry().center();
            EXPECT_LE(Offset.manhattanLength(), 2) << Row << ": centred over the main window";
            if (PlayingNow) {
                Shown.cbPrintCurrent->click();
                EXPECT_EQ(CountsEnabled(), All) << "unchecked";
                Shown.cbPrintCurrent->click();
                EXPECT_EQ(CountsEnabled(), None) << "checked again";
            }
            // Cancel makes Execute return false.
            Shown.btnCancel->click();
        });
        EXPECT_FALSE(Ok) << Row << ": Cancel";
    }
}

TEST_F(TPrintDialog, OkWarnsOnlyWhenNewPuzzlesWouldReplaceAGame) {
    struct TRow {
        const char* Name;
        bool PlayingNow;
        bool Uncheck;
        std::deque<TAnswer> Answers;
        int Questions;
        bool StaysOpen;  ///< Ok leaves the dialog up (then Cancel closes it)
    };
    // Only playing with the box unchecked makes Ok ask. Yes or closing the question accepts it. No
    // leaves the dialog up, and the later Cancel makes Execute return false.
    const TRow Rows[] = {
        {"not playing", false, false, {}, 0, false},
        {"playing, the game itself", true, false, {}, 0, false},
        {"playing, new puzzles, Yes", true, true, {TAnswer::Yes}, 1, false},
        {"playing, new puzzles, closed box", true, true, {TAnswer::Closed}, 1, false},
        {"playing, new puzzles, No", true, true, {TAnswer::No}, 1, true},
    };
    for (const TRow& Row : Rows) {
        // One fixture serves every row, so the questions recorded by the previous row are cleared
        // first.
        Dialogs.Clear();
        Dialogs.Answers = Row.Answers;
        bool OpenAfterOk = false;
        const bool Ok = Execute(Row.PlayingNow, [&](TfrmPrint& Shown) {
            if (Row.Uncheck) Shown.cbPrintCurrent->click();
            Shown.btnOk->click();
            OpenAfterOk = Shown.isVisible();
            if (OpenAfterOk) Shown.btnCancel->click();
        });
        EXPECT_EQ(Ok, !Row.StaysOpen) << Row.Name;
        EXPECT_EQ(OpenAfterOk, Row.StaysOpen) << Row.Name;
        ASSERT_EQ(static_cast<int>(Dialogs.Questions.size()), Row.Questions) << Row.Name;
        if (Row.Questions > 0) {
            EXPECT_EQ(Dialogs.Questions[0].Text, QString::fromUtf8("ゲームが終了しました。続けますか?"));
            EXPECT_EQ(Dialogs.Questions[0].Icon, TMsgIcon::Warning);
        }
    }
}

TEST_F(TPrintDialog, TheCountsStartAtNineAndOneAreClampedAndStayForTheRun) {
    EXPECT_EQ(Dialog.edtGridsPerPage->value(), 9);
    EXPECT_EQ(Dialog.edtNumPages->value(), 1);
    struct TRow {
        // A pointer to member lets one loop type into either spin box.
        QSpinBox* TfrmPrint::*Edit;
        const char* Typed;
        int Value;
    };
    const TRow Rows[] = {
        {&TfrmPrint::edtGridsPerPage, "0", 1},
        {&TfrmPrint::edtGridsPerPage, "12", 9},
        {&TfrmPrint::edtGridsPerPage, "4", 4},
        {&TfrmPrint::edtNumPages, "150", 99},
        {&TfrmPrint::edtNumPages, "0", 1},
        {&TfrmPrint::edtNumPages, "7", 7},
    };
    for (const TRow& Row : Rows) {
        QSpinBox* Edit = Dialog.*Row.Edit;
        // The line edit is emptied first so that the keys replace the current value instead of
        // adding to it.
        Edit->findChild<QLineEdit*>()->clear();
        QTest::keyClicks(Edit, QString::fromLatin1(Row.Typed));
        // interpretText commits the typed text. Out-of-range values are clamped, which shows the
        // ranges to be 1 to 9 grids per page and 1 to 99 pages.
        Edit->interpretText();  // as when the typing ends
        EXPECT_EQ(Edit->value(), Row.Value) << Row.Typed;
    }
    // Ok keeps the last values, 4 and 7, and the next showing of the same dialog must still show
    // them.
    Execute(false, [](TfrmPrint& Shown) { Shown.btnOk->click(); });
    Execute(false, [](TfrmPrint& Shown) {
        EXPECT_EQ(Shown.edtGridsPerPage->value(), 4);
        EXPECT_EQ(Shown.edtNumPages->value(), 7);
        Shown.btnCancel->click();
    });
}

TEST_F(TPrintDialog, SetupOpensThePrintDialogOnThePrinterWithAPdfChoice) {
    // A file name is set beforehand so the final check can show that cancelling Setup leaves the
    // printer's output file alone.
    Printer.setOutputFileName(QStringLiteral("/tmp/kept.pdf"));
    bool Seen = false;
    // The single shot fires inside the print dialog's modal loop, which click() below enters and
    // blocks on. A failed ASSERT only returns from this lambda, leaving Seen false, so the check
    // after the click still reports it.
    QTimer::singleShot(0, [&] {
        auto* Setup = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(Setup, nullptr);
        Seen = true;
        EXPECT_EQ(Setup->printer(), &Printer);
        bool OffersPdf = false;
        // Every combo box in the print dialog is searched for an item mentioning PDF.
        for (const QComboBox* Box : Setup->findChildren<QComboBox*>())
            for (int I = 0; I < Box->count(); ++I) OffersPdf |= Box->itemText(I).contains(QStringLiteral("PDF"));
        EXPECT_TRUE(OffersPdf) << "printing into a PDF file is offered without any printer";
        // Rejecting stands for the user pressing Cancel.
        Setup->reject();
    });
    Dialog.btnPrintSetup->click();
    EXPECT_TRUE(Seen);
    EXPECT_EQ(Printer.outputFileName(), QStringLiteral("/tmp/kept.pdf")) << "Cancel changes nothing";
}

}  // namespace
}  // namespace gridlark::test
