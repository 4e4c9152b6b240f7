// TScriptedDialogs: answers the game's questions from a script and records every box and beep.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <ostream>
#include <vector>

#include "ui/Dialogs.h"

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
    QString SaveFileName(const QString& Title, const QString& Filter, const QString&, int& FilterIndex) override {
        SaveTitle = Title;
        SaveFilter = Filter;
        SaveFilterShown = FilterIndex;
        if (SaveFilterChosen > 0) FilterIndex = SaveFilterChosen;
        return FileName;
    }
    std::optional<QColor> ChooseColor(const QColor& Initial) override {
        ColorRequests.push_back(Initial);
        if (Colors.empty()) return std::nullopt;
        const std::optional<QColor> Answer = Colors.front();
        Colors.pop_front();
        return Answer;
    }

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
    QString FileName;  ///< the answer of the file prompts; empty: cancelled
    QString SaveTitle;
    QString SaveFilter;
    int SaveFilterShown = 0;    ///< the entry the save prompt opened with
    int SaveFilterChosen = 0;   ///< the entry the player picks; 0 keeps the one shown
    std::deque<std::optional<QColor>> Colors;  ///< colour chooser answers in order; cancel once they run out
    std::vector<QColor> ColorRequests;         ///< the colours the chooser was preset with
};

}  // namespace gridlark::test
