// TfrmNetworkPrefs: the network settings dialog. The player sets the addresses of the publishing
// server and of the daily picture, and the proxy with its user name and password. It edits a
// working copy of the main window's record and hands it back only on Ok.
#pragma once

#include <QDialog>
#include <QString>

#include "storage/GamePrefsUnit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gridlark {

class TDialogs;
class TPasswordKeeper;

class TfrmNetworkPrefs final : public QDialog {
    Q_OBJECT

public:
    /// Dialogs: the refusals of what was typed and the question about the password; it must
    /// outlive the dialog. Parent: the main window, on which Execute centres the dialog.
    explicit TfrmNetworkPrefs(TDialogs& Dialogs, QWidget* Parent = nullptr);

    /// Shows the dialog modally on a fresh working copy of Prefs, centred on the parent. Ok
    /// takes what was typed into the copy once CheckInput finds no fault (a fault is shown and
    /// the dialog stays open), asks about a new password that Keeper's secret store does not
    /// take (see btnOkClick), assigns the copy to Prefs and returns true. Cancel leaves Prefs
    /// untouched and returns false. Keeper: what keeps the password between runs; null when
    /// nothing is saved, and then nothing is asked.
    bool Execute(TGamePrefs& Prefs, TPasswordKeeper* Keeper);

    /// The first fault of what is typed, as the message that explains it; empty when there is
    /// none. Both server addresses are host and path without "http://", parsed as the requests
    /// parse them, and must name a host; the publishing address is a folder and ends in "/". The
    /// proxy address is a bare host name or IP address, required only while the proxy is in use;
    /// the port is a number from 1 to 65535; the user name holds no ":" (Basic authentication
    /// cannot carry one). Where the fault lies is given in Field when not null.
    QString CheckInput(QLineEdit** Field = nullptr) const;

    /// Ok: checks the input; then, when the password differs from the one the dialog opened
    /// with and no secret store takes it, asks whether it may be kept in the settings file in
    /// the clear. Yes lets Keeper write it so at closing; No leaves it in use for this run only,
    /// never written. Either way the dialog closes with Ok.
    void btnOkClick();

    /// The record being edited by the current (or last) showing.
    const TGamePrefs& WorkingCopy() const { return Working; }

    // ---- Controls ------------------------------------------------------------------------------
    QLabel* lblPublishUrl = nullptr;
    QLineEdit* edtPublishUrl = nullptr;
    QLabel* lblDailySudokuUrl = nullptr;
    QLineEdit* edtDailySudokuUrl = nullptr;
    QLabel* lblUrlHint = nullptr;
    QCheckBox* cbProxyEnabled = nullptr;
    QLabel* lblProxyAddress = nullptr;
    QLineEdit* edtProxyAddress = nullptr;
    QLabel* lblProxyPort = nullptr;
    QLineEdit* edtProxyPort = nullptr;
    QLabel* lblProxyUserName = nullptr;
    QLineEdit* edtProxyUserName = nullptr;
    QLabel* lblProxyPassword = nullptr;
    QLineEdit* edtProxyPassword = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void BuildControls();
    /// The working copy into the controls.
    void ShowWorkingCopy();

    TDialogs& Dialogs;
    TGamePrefs Working;
    TPasswordKeeper* Keeper = nullptr;
};

}  // namespace gridlark
