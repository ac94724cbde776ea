#pragma once

#include "web/Referral.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>

namespace kavo {

// The rules of a field that shows its prompt while nothing is typed in it.
// They compare texts only, so a typed prompt is treated like the prompt.
QString textOnEntering(const QString &text, const QString &prompt);
QString textOnLeaving(const QString &text, const QString &prompt);

// A one-line field with a prompt. An address field refuses a typed space:
// it inserts nothing and asks its window, through spaceRefused(), to say
// why, then takes the focus back. Given a limit, it drops what is typed or
// pasted beyond it, whole characters as the user sees them.
class PromptedLineEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PromptedLineEdit)

public:
    enum class Spaces { Allowed, Refused };
    PromptedLineEdit(const QString &name, const QString &prompt, Spaces spaces, QWidget *parent);

    void setLimit(const FieldLimit &limit);

Q_SIGNALS:
    void spaceRefused();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_prompt;
    Spaces m_spaces;
    bool m_entering = false;  // focus came in; the prompt goes soon
};

// The multi-line message field. Its text is read as typed, no-break spaces
// and line separators included, and read and written with CR LF line
// breaks. Like a line edit, it can be given a limit, a line break counting
// as one character.
class PromptedTextEdit final : public QPlainTextEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PromptedTextEdit)

public:
    PromptedTextEdit(const QString &name, const QString &prompt, QWidget *parent);

    QString text() const;
    void setText(const QString &text);
    void setLimit(const FieldLimit &limit);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString typedText() const;
    void dropOverflow(int insertionEnd);

    QString m_prompt;
    bool m_entering = false;  // focus came in; the prompt goes soon
    std::optional<FieldLimit> m_limit;
};

}  // namespace kavo
