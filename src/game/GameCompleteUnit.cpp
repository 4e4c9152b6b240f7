#include "GameCompleteUnit.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "resources/PlayerName.h"
#include "storage/IniFile.h"
#include "ui/DialogPlacement.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

constexpr int MessageWidth = 277;
/// The label widens up to this for a message whose lines are longer, then wraps them.
constexpr int MaxMessageWidth = 520;

/// A name is one line: typed or pasted line breaks and other control characters become blanks.
/// Any other character that the name rule refuses (IsPlayerNameChar: invisible or bidirectional
/// formatting characters) is refused as it is typed or pasted.
class TSingleLineValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& Input, int&) const override {
        Input = SingleLineText(Input);
        for (const char32_t C : Input.toUcs4())
            if (!IsPlayerNameChar(C)) return Invalid;
        return Acceptable;
    }
};

/// The name to keep and publish: Typed by the name rule, or "Unknown" when the rule refuses it
/// (nothing visible in it, say).
QString HolderName(const QString& Typed) {
    return CleanPlayerName(SingleLineText(Typed)).value_or(MsgText(Msg::UnknownRecordHolder));
}

/// The message breaks its lines itself: the label is made just wide enough (from its own width
/// up to MaxMessageWidth) that word wrap breaks none of them again and leaves no word alone on a
/// line.
int MessageLabelWidth(const QLabel& Label, const QString& Text) {
    const QFontMetrics Metrics(Label.font());
    const int Flags = static_cast<int>(Label.alignment()) | Qt::TextWordWrap;
    const auto Height = [&](int Width) { return Metrics.boundingRect(QRect(0, 0, Width, 10000), Flags, Text).height(); };
    const int Unbroken = Height(100000);
    int Width = MessageWidth;
    for (const QString& Line : Text.split(u'\n')) Width = std::max(Width, Metrics.horizontalAdvance(Line));
    while (Width < MaxMessageWidth && Height(Width) > Unbroken) ++Width;
    return std::min(Width, MaxMessageWidth);
}

}  // namespace

TfrmGameComplete::TfrmGameComplete(TDialogs& Dialogs, THttpClient& Client, TPublicationSource Source,
                                   QWidget* Parent)
    : QDialog(Parent), Dialogs(Dialogs), Client(Client), Source(std::move(Source)) {
    setWindowTitle(tr("ゲーム終了"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    lblMain = new QLabel(this);
    lblMain->setWordWrap(true);
    lblMain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMain->setMinimumSize(MessageWidth, 57);
    lblName = new QLabel(tr("お名前:"), this);
    txtName = new QLineEdit(this);
    lblName->setBuddy(txtName);
    txtName->setMaxLength(64);
    txtName->setValidator(new TSingleLineValidator(txtName));
    btnPublish = new QPushButton(tr("Publish"), this);
    btnPublish->setAutoDefault(false);
    connect(btnPublish, &QPushButton::clicked, this, &TfrmGameComplete::btnPublishClick);
    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* Layout = new QGridLayout(this);
    Layout->setContentsMargins(20, 8, 20, 8);
    Layout->addWidget(lblMain, 0, 0, 1, 4);
    Layout->addWidget(lblName, 1, 0);
    Layout->addWidget(txtName, 1, 1);
    Layout->addWidget(btnPublish, 1, 2);
    Layout->addWidget(btnOk, 1, 3);
    Layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TfrmGameComplete::ShowOutcome(const QString& Message, const TGamePrefs& NewPrefs, int T, bool AskName,
                                   const QString& Name) {
    const QString Text = QString(Message).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblMain->setText(Text);
    lblMain->setFixedWidth(MessageLabelWidth(*lblMain, Text));
    Time = T;
    PublishUrl = NewPrefs.PublishUrl;
    lblName->setVisible(AskName);
    txtName->setVisible(AskName);
    txtName->setText(Name);
    adjustSize();
    CentreOverMain(*this);
    if (AskName) {
        txtName->selectAll();
        txtName->setFocus();
    }
    return exec() == QDialog::Accepted;
}

void TfrmGameComplete::btnPublishClick() {
    try {
        TPublication Publication = Source();
        Publication.PlayerTime = Time;
        if (txtName->isVisibleTo(this)) Publication.PlayerName = txtName->text();
        Publication.PlayerName = HolderName(Publication.PlayerName);
        const TPublishAnswer Answer = PublishGame(Client, PublishUrl, Publication);
        Dialogs.Message(TMsgIcon::Information, PublishAnswerMessage(Answer));
    } catch (const std::exception& Error) {
        Dialogs.Message(TMsgIcon::Error, WithReason(MsgText(Msg::PublishFailed), QString::fromUtf8(Error.what())));
        return;
    }
    accept();
}

void TfrmGameComplete::StoreHolder(bool ClosedWithOk, QString& BestName, QString& LastUserName) const {
    const std::optional<QString> Typed = CleanPlayerName(SingleLineText(txtName->text()));
    if (!ClosedWithOk || !Typed) {
        BestName = MsgText(Msg::UnknownRecordHolder);
        return;
    }
    BestName = *Typed;
    LastUserName = *Typed;
}

void TfrmGameComplete::ShowFirstRecord(const TGamePrefs& NewPrefs, int T, QString& BestName, QString& LastUserName) {
    const bool Ok = ShowOutcome(FormatMsg(Msg::SolvedFirstRecord, {QString::number(T)}), NewPrefs, T, true,
                                LastUserName);
    StoreHolder(Ok, BestName, LastUserName);
}

void TfrmGameComplete::ShowNewRecord(const TGamePrefs& NewPrefs, int T, int OldBestTime, QString& BestName,
                                     QString& LastUserName) {
    const QString Message =
        FormatMsg(Msg::SolvedNewRecord, {QString::number(T), QString::number(OldBestTime), BestName});
    const bool Ok = ShowOutcome(Message, NewPrefs, T, true, LastUserName);
    StoreHolder(Ok, BestName, LastUserName);
}

void TfrmGameComplete::ShowNoRecord(const TGamePrefs& NewPrefs, int T, int BestTime, const QString& BestName) {
    ShowOutcome(FormatMsg(Msg::SolvedNoRecord, {QString::number(T), QString::number(BestTime), BestName}), NewPrefs,
                T, false, QString());
}

}  // namespace gridlark
