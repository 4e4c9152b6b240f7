/*
 * Builds the daily-puzzle dialog at a fixed size, with a clickable provider link, a category line
 * and a Play button that accepts it. SetPictureUrl derives the provider page from the picture's
 * address and writes it as the link; activating the link calls lblDailySudokuLinkClick, which
 * hands Page to OpenUrl. ShowCategory fills in the level and runs the dialog modally, reporting
 * whether Play closed it.
 */
#include "DailySudokuUnit.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "OnlineUrls.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/DialogPlacement.h"

namespace gridlark {

namespace {

constexpr int ClientWidth = 321;
constexpr int ClientHeight = 172;

}  // namespace

TfrmDailySudoku::TfrmDailySudoku(QWidget* Parent)
    : QDialog(Parent), OpenUrl([](const QUrl& Url) { QDesktopServices::openUrl(Url); }) {
    setWindowTitle(tr("Daily Sudoku"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(QFont(QStringLiteral("Arial"), 8));

    Label1 = new QLabel(tr("The daily sudoku was download successfully   from"), this);
    lblDailySudokuLink = new QLabel(this);
    QFont LinkFont = font();
    LinkFont.setBold(true);
    LinkFont.setUnderline(true);
    lblDailySudokuLink->setFont(LinkFont);
    lblDailySudokuLink->setCursor(Qt::PointingHandCursor);
    // A link that the mouse and the keyboard (Tab onto it, then Enter) open; SetPictureUrl writes
    // it in the label's own colour.
    lblDailySudokuLink->setTextFormat(Qt::RichText);
    lblDailySudokuLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(lblDailySudokuLink, &QLabel::linkActivated, this, &TfrmDailySudoku::lblDailySudokuLinkClick);
    Label3 = new QLabel(tr("and has been validated."), this);
    lblCategory = new QLabel(tr("The puzzle has been categorised as "), this);
    lblCategory->setWordWrap(true);
    Label5 = new QLabel(tr("The daily puzzle is made by GridLark."), this);
    btnPlay = new QPushButton(tr("Play"), this);
    btnPlay->setDefault(true);
    connect(btnPlay, &QPushButton::clicked, this, &QDialog::accept);

    auto* LinkLine = new QHBoxLayout;
    LinkLine->addWidget(lblDailySudokuLink);
    LinkLine->addWidget(Label3);
    LinkLine->addStretch();
    auto* PlayLine = new QHBoxLayout;
    PlayLine->addStretch();
    PlayLine->addWidget(btnPlay);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(Label1);
    Layout->addLayout(LinkLine);
    Layout->addSpacing(8);
    Layout->addWidget(lblCategory);
    Layout->addStretch();
    Layout->addLayout(PlayLine);
    Layout->addWidget(Label5);
    setFixedSize(ClientWidth, ClientHeight);
    // Gives Page and the link a value even if SetPictureUrl is never called.
    SetPictureUrl(QString());
}

void TfrmDailySudoku::SetPictureUrl(const QString& DailySudokuUrl) {
    const qsizetype Slash = DailySudokuUrl.lastIndexOf(QLatin1Char('/'));
    // Everything after the last slash is cut: "host/daily/today.png" gives the page "host/daily/",
    // and an address with no slash, "host", gets one appended, giving "host/".
    Page = HttpUrl(Slash < 0 ? DailySudokuUrl + QLatin1Char('/') : DailySudokuUrl.left(Slash + 1));
    // Escaped so that a character such as < or & in the address shows as text rather than becoming
    // markup in the rich-text label.
    const QString Shown = Page.toString().toHtmlEscaped();
    // The label's own text colour replaces the default link colour, so the link reads like the
    // surrounding text.
    const QString Colour = lblDailySudokuLink->palette().color(QPalette::WindowText).name();
    lblDailySudokuLink->setText(QStringLiteral("<a href=\"%1\" style=\"color: %2\">%1</a>").arg(Shown, Colour));
}

bool TfrmDailySudoku::ShowCategory(const QString& Name) {
    // Centred before exec, so it opens over the main window.
    CentreOverMain(*this);
    lblCategory->setText(FormatMsg(Msg::DailyCategory, {Name}));
    return exec() == QDialog::Accepted;
}

void TfrmDailySudoku::lblDailySudokuLinkClick() { OpenUrl(Page); }

}  // namespace gridlark
