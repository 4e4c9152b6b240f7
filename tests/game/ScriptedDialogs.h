// TScriptedDialogs: answers the game's questions from a script and records every box and beep.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <ostream>
#include <vector>

#include "Dialogs.h"

/// Readable QStrings in test failures.
inline void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace gridlark::test {

class TScriptedDialogs final : public TDialogs {
public:
    struct TBox {
        TMsgIcon Icon;
        QString Text;
    };

    void Message(TMsgIcon Icon, const QString& Text) override { Messages.push_back({Icon, Text}); }
    TAnswer Ask(TMsgIcon Icon, const QString& Text) override {
        Questions.push_back({Icon, Text});
        if (Answers.empty()) return TAnswer::Yes;
        const TAnswer Answer = Answers.front();
        Answers.pop_front();
        return Answer;
    }
    void Beep() override { ++Beeps; }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return FileName; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return FileName; }

    /// The texts of the message boxes shown so far.
    QStringList MessageTexts() const {
        QStringList Texts;
        for (const TBox& Box : Messages) Texts << Box.Text;
        return Texts;
    }
    QStringList QuestionTexts() const {
        QStringList Texts;
        for (const TBox& Box : Questions) Texts << Box.Text;
        return Texts;
    }
    void Clear() {
        Messages.clear();
        Questions.clear();
        Beeps = 0;
    }

    std::vector<TBox> Messages;
    std::vector<TBox> Questions;
    std::deque<TAnswer> Answers;  ///< given in order; Yes once they run out
    int Beeps = 0;
    QString FileName;
};

}  // namespace gridlark::test
