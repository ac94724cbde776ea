#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

namespace kavo {

// The rules of a field that shows its prompt while nothing is typed in it.
// They compare texts only, so a typed prompt is treated like the prompt.
QString textOnEntering(const QString &text, const QString &prompt);
QString textOnLeaving(const QString &text, const QString &prompt);

// A one-line field with a prompt. An address field refuses a typed space:
// it inserts nothing and asks its window, through spaceRefused(), to say
// why, then takes the focus back.
class PromptedLineEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PromptedLineEdit)

public:
    enum class Spaces { Allowed, Refused };
    PromptedLineEdit(const QString &name, const QString &prompt, Spaces spaces, QWidget *parent);

Q_SIGNALS:
    void spaceRefused();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_prompt;
    Spaces m_spaces;
};

// The multi-line message field. Its text is read and written with CR LF
// line breaks, whatever the editor keeps inside. Like a line edit, it can
// be given a longest length: what is typed or pasted beyond it is dropped.
class PromptedTextEdit final : public QPlainTextEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PromptedTextEdit)

public:
    PromptedTextEdit(const QString &name, const QString &prompt, QWidget *parent);

    QString text() const;
    void setText(const QString &text);
    // The most characters the field holds, a line break counting as one.
    void setMaxLength(int length);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void dropOverflow(int insertionEnd);

    QString m_prompt;
    int m_maxLength = -1;
};

}  // namespace kavo
