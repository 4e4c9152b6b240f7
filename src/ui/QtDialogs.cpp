#include "ui/QtDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// A message box that tells a close by its title-bar button from the No button: Qt would
/// otherwise report the escape button (No) for both.
class TQuestionBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool ClosedByTitleBar = false;

protected:
    void closeEvent(QCloseEvent* Event) override {
        // A button (Escape clicks No) is recorded before the box closes; nothing recorded
        // means the title-bar button.
        if (clickedButton() == nullptr) ClosedByTitleBar = true;
        QMessageBox::closeEvent(Event);
    }
};

QMessageBox::Icon BoxIcon(TMsgIcon Icon) {
    switch (Icon) {
        case TMsgIcon::Information: return QMessageBox::Information;
        case TMsgIcon::Warning: return QMessageBox::Warning;
        case TMsgIcon::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

/// "Saved Game/Grid|*.glg" in Qt's form "Saved Game/Grid (*.glg)".
QString QtFilter(const QString& Filter) {
    const QStringList Parts = Filter.split(QLatin1Char('|'));
    QStringList Result;
    for (int I = 0; I + 1 < Parts.size(); I += 2)
        Result << Parts[I] + QStringLiteral(" (") + QString(Parts[I + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                      QLatin1Char(')');
    return Result.join(QStringLiteral(";;"));
}

/// Runs a file dialog; FilterIndex (from 1) selects an entry of Filter and returns the chosen one.
QString RunFileDialog(QWidget* Parent, QFileDialog::AcceptMode Mode, const QString& Title, const QString& Filter,
                      const QString& DefaultExt, int& FilterIndex) {
    const QStringList Filters = QtFilter(Filter).split(QStringLiteral(";;"));
    QFileDialog Dialog(Parent, Title, QString());
    Dialog.setNameFilters(Filters);
    if (FilterIndex >= 1 && FilterIndex <= Filters.size()) Dialog.selectNameFilter(Filters[FilterIndex - 1]);
    Dialog.setAcceptMode(Mode);
    Dialog.setDefaultSuffix(DefaultExt);
    Dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return {};
    FilterIndex = static_cast<int>(Filters.indexOf(Dialog.selectedNameFilter())) + 1;
    return Dialog.selectedFiles().constFirst();
}

/// The table's "\r\n" line breaks as Qt shows them.
QString Shown(const QString& Text) { return QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

void TQtDialogs::Message(TMsgIcon Icon, const QString& Text) {
    QMessageBox Box(BoxIcon(Icon), MsgText(Msg::AppTitle), Shown(Text), QMessageBox::Ok, Parent);
    Box.exec();
}

TAnswer TQtDialogs::Ask(TMsgIcon Icon, const QString& Text) {
    TQuestionBox Box(BoxIcon(Icon), MsgText(Msg::AppTitle), Shown(Text),
                     QMessageBox::Yes | QMessageBox::No, Parent);
    Box.setDefaultButton(QMessageBox::Yes);
    Box.setEscapeButton(QMessageBox::No);
    const int Result = Box.exec();
    if (Box.ClosedByTitleBar) return TAnswer::Closed;
    return Result == QMessageBox::No ? TAnswer::No : TAnswer::Yes;
}

void TQtDialogs::Beep() { QApplication::beep(); }

QString TQtDialogs::OpenFileName(const QString& Title, const QString& Filter, const QString& DefaultExt) {
    int FilterIndex = 1;
    return RunFileDialog(Parent, QFileDialog::AcceptOpen, Title, Filter, DefaultExt, FilterIndex);
}

QString TQtDialogs::SaveFileName(const QString& Title, const QString& Filter, const QString& DefaultExt,
                                 int& FilterIndex) {
    return RunFileDialog(Parent, QFileDialog::AcceptSave, Title, Filter, DefaultExt, FilterIndex);
}

std::optional<QColor> TQtDialogs::ChooseColor(const QColor& Initial) {
    const QColor Chosen = QColorDialog::getColor(Initial, Parent);
    if (!Chosen.isValid()) return std::nullopt;
    return Chosen;
}

}  // namespace gridlark
