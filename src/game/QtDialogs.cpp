#include "QtDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>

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

QString RunFileDialog(QWidget* Parent, QFileDialog::AcceptMode Mode, const QString& Title, const QString& Filter,
                      const QString& DefaultExt) {
    QFileDialog Dialog(Parent, Title, QString(), QtFilter(Filter));
    Dialog.setAcceptMode(Mode);
    Dialog.setDefaultSuffix(DefaultExt);
    Dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return {};
    return Dialog.selectedFiles().constFirst();
}

/// The table's "\r\n" line breaks as Qt shows them.
QString Shown(const QString& Text) { return QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

void TQtDialogs::Message(TMsgIcon Icon, const QString& Text) {
    QMessageBox Box(BoxIcon(Icon), QApplication::applicationDisplayName(), Shown(Text), QMessageBox::Ok, Parent);
    Box.exec();
}

TAnswer TQtDialogs::Ask(TMsgIcon Icon, const QString& Text) {
    TQuestionBox Box(BoxIcon(Icon), QApplication::applicationDisplayName(), Shown(Text),
                     QMessageBox::Yes | QMessageBox::No, Parent);
    Box.setDefaultButton(QMessageBox::Yes);
    Box.setEscapeButton(QMessageBox::No);
    const int Result = Box.exec();
    if (Box.ClosedByTitleBar) return TAnswer::Closed;
    return Result == QMessageBox::No ? TAnswer::No : TAnswer::Yes;
}

void TQtDialogs::Beep() { QApplication::beep(); }

QString TQtDialogs::OpenFileName(const QString& Title, const QString& Filter, const QString& DefaultExt) {
    return RunFileDialog(Parent, QFileDialog::AcceptOpen, Title, Filter, DefaultExt);
}

QString TQtDialogs::SaveFileName(const QString& Title, const QString& Filter, const QString& DefaultExt) {
    return RunFileDialog(Parent, QFileDialog::AcceptSave, Title, Filter, DefaultExt);
}

}  // namespace gridlark
