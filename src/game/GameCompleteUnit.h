// TfrmGameComplete: the dialog that tells a single player the outcome of a solved grid, with a
// name field and OK for a new record, and Publish to send the grid and the time to the
// publishing server.
#pragma once

#include <QDialog>

#include <functional>

#include "online/PublishRequest.h"
#include "storage/GamePrefsUnit.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gridlark {

class TDialogs;
class THttpClient;

class TfrmGameComplete final : public QDialog {
    Q_OBJECT

public:
    /// Reads the solved grid when Publish is pressed: its start grid, the player's board, the
    /// level ticked and the name last used for a record; the time and the name typed are the
    /// dialog's.
    using TPublicationSource = std::function<TPublication()>;

    /// Dialogs shows the outcome of publishing; Client sends it. Both must outlive the dialog.
    TfrmGameComplete(TDialogs& Dialogs, THttpClient& Client, TPublicationSource Source, QWidget* Parent = nullptr);

    /// The first solve of a grid, in T seconds. OK stores the typed name (prefilled with
    /// LastUserName) as BestName and keeps it as LastUserName; any other close stores "Unknown".
    void ShowFirstRecord(const TGamePrefs& Prefs, int T, QString& BestName, QString& LastUserName);
    /// A new record T beating OldBestTime of BestName; BestName and LastUserName as above.
    void ShowNewRecord(const TGamePrefs& Prefs, int T, int OldBestTime, QString& BestName, QString& LastUserName);
    /// No new record: T against BestTime of BestName. How the dialog closes changes nothing.
    void ShowNoRecord(const TGamePrefs& Prefs, int T, int BestTime, const QString& BestName);

    /// The time and preferences kept for publishing the grid.
    int PublishTime() const { return Time; }

    /// Publishes the grid with the time and the player's name (typed, or else the name last
    /// used; "Unknown" when empty), tells the rank and closes with Ok. A failure shows
    /// "グリッドエラーが発生しました: <reason>" and leaves the dialog open.
    void btnPublishClick();

    QLabel* lblMain = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* btnPublish = nullptr;
    QPushButton* btnOk = nullptr;

private:
    /// Puts Message up, keeps T and Prefs, centres the dialog on its parent and shows it modally;
    /// AskName shows the name field. True when it closed with OK.
    bool ShowOutcome(const QString& Message, const TGamePrefs& Prefs, int T, bool AskName, const QString& Name);
    /// Stores the outcome of a record form.
    void StoreHolder(bool ClosedWithOk, QString& BestName, QString& LastUserName) const;

    TDialogs& Dialogs;
    THttpClient& Client;
    TPublicationSource Source;
    int Time = 0;
    QString PublishUrl = TGamePrefs::DefaultPublishUrl();  ///< where Publish sends the game
};

}  // namespace gridlark
