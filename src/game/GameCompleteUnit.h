// TfrmGameComplete: the dialog that tells a single player the outcome of a solved grid, with a
// name field and OK for a new record.
#pragma once

#include <QDialog>

#include "storage/GamePrefsUnit.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gridlark {

class TfrmGameComplete final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGameComplete(QWidget* Parent = nullptr);

    /// The first solve of a grid, in T seconds. OK stores the typed name (prefilled with
    /// LastUserName) as BestName and keeps it as LastUserName; any other close stores "Unknown".
    void ShowFirstRecord(const TGamePrefs& Prefs, int T, QString& BestName, QString& LastUserName);
    /// A new record T beating OldBestTime of BestName; BestName and LastUserName as above.
    void ShowNewRecord(const TGamePrefs& Prefs, int T, int OldBestTime, QString& BestName, QString& LastUserName);
    /// No new record: T against BestTime of BestName. How the dialog closes changes nothing.
    void ShowNoRecord(const TGamePrefs& Prefs, int T, int BestTime, const QString& BestName);

    /// The time and preferences kept for publishing the grid.
    int PublishTime() const { return Time; }
    const TGamePrefs* PublishPrefs() const { return Prefs; }

    QLabel* lblMain = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* btnOk = nullptr;

private:
    /// Puts Message up, keeps T and Prefs, centres the dialog on its parent and shows it modally;
    /// AskName shows the name field. True when it closed with OK.
    bool ShowOutcome(const QString& Message, const TGamePrefs& Prefs, int T, bool AskName, const QString& Name);
    /// Stores the outcome of a record form.
    void StoreHolder(bool ClosedWithOk, QString& BestName, QString& LastUserName) const;

    int Time = 0;
    const TGamePrefs* Prefs = nullptr;
};

}  // namespace gridlark
