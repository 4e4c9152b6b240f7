// TfrmDailySudoku: the dialog that announces the daily puzzle, credits its provider with a link
// to the provider's page, and names the level the puzzle was rated at.
#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace gridlark {

class TfrmDailySudoku final : public QDialog {
    Q_OBJECT

public:
    /// Opens a web page in the desktop's browser.
    using TUrlOpener = std::function<void(const QUrl&)>;

    /// Parent: the window the dialog is centred on.
    explicit TfrmDailySudoku(QWidget* Parent = nullptr);

    /// The provider's page follows from the picture's address (DailySudokuUrl, host and path
    /// without scheme): the folder that holds the picture, over HTTP. The link shows it.
    void SetPictureUrl(const QString& DailySudokuUrl);
    /// The page the link opens.
    QUrl ProviderPage() const { return Page; }

    /// Centres the dialog on its parent, puts "パズルは <Name>として分類されました" into
    /// lblCategory and shows it modally; true when it closed with Play.
    bool ShowCategory(const QString& Name);

    /// Opens the provider's page.
    void lblDailySudokuLinkClick();

    /// Only for tests: what opens the page instead of the desktop's browser.
    void SetUrlOpenerForTests(TUrlOpener Opener) { OpenUrl = std::move(Opener); }

    QLabel* Label1 = nullptr;
    QLabel* lblDailySudokuLink = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblCategory = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* btnPlay = nullptr;

private:
    QUrl Page;
    TUrlOpener OpenUrl;
};

}  // namespace gridlark
