// A game window over scripted dialogs and a fixed random seed, with helpers that act like the
// player: real mouse and key events, a game set up from grid strings.
#pragma once

#include <QApplication>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SamplePuzzle.h"
#include "ScriptedDialogs.h"
#include "engine/RandomSource.h"
#include "game/MainUnit.h"

class QObject;

namespace gridlark::test {

/// The digit index (0..8) of the solution at (Col, Row).
int SolvedDigit(int Col, int Row);

class TMainFixture : public ::testing::Test {
protected:
    static constexpr std::uint64_t Seed = 20261216;

    void SetUp() override;
    void TearDown() override;

    /// Replaces the window (for a subclass under test).
    void UseWindow(std::unique_ptr<TfrmMain> Window);

    /// A single-player game of StartText against SolutionText, entered with EnterPlaying, clock 0.
    void StartGame(const char* StartText = Puzzle, const char* SolutionText = Solved);
    /// Every dialog and window of the game made, as a player who opened each once has them (the
    /// window makes them when first wanted).
    void MakeEveryDialog();
    /// Current := StartText with the digits of Extra's non-empty cells on top.
    void SetCurrent(const QString& Text);

    /// Left or right click on the board at the centre of (Col, Row), delivered to the widget that
    /// lies there, as the windowing system would.
    void ClickCell(int Col, int Row, Qt::MouseButton Button = Qt::LeftButton);
    /// Left or right click on an entry button (0..8 digits, 9 erase).
    void ClickEntryButton(int Index, Qt::MouseButton Button = Qt::LeftButton);
    /// Press and release of a key on the window; Keypad for the numeric keypad.
    void PressKey(Qt::Key Key, bool Keypad = false);
    /// Clicks a tool-bar button.
    void Click(QWidget* Widget);

    /// Closes the game-complete dialog as soon as it is shown: with OK after typing Name (when
    /// not null), or with Escape.
    void AnswerGameComplete(bool Ok, const QString* Name = nullptr);

    TfrmMain& Main() { return *Window; }

    /// Takes away every translation installed on the application (InstallInterfaceLanguage).
    static void RemoveTranslations();

    /// A file of the test's own folder (Dir) holding Text; its path.
    QString Write(const char* Name, const QByteArray& Text);

    QTemporaryDir Dir;
    TSeededRandom Random{Seed};
    TScriptedDialogs Dialogs;
    std::unique_ptr<TfrmMain> Window;

private:
    /// Keeps Timer1's real ticks away; tests tick the clock by calling Timer1Timer.
    std::unique_ptr<QObject> TickBlocker;
};

}  // namespace gridlark::test
