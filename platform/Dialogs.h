#pragma once
// Message and input boxes behind one interface: the program shows Qt's dialogs,
// tests install a scripted double that records every box and answers as told.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Flags: 0 plain, 16 stop icon, 32 question icon, 48 exclamation icon,
// 33 question icon with OK and Cancel. OK gives 0, Cancel 2.
inline constexpr int boxPlain = 0;
inline constexpr int boxStop = 16;
inline constexpr int boxQuestion = 32;
inline constexpr int boxWarning = 48;
inline constexpr int boxOkCancel = 33;
inline constexpr int answerOk = 0;
inline constexpr int answerCancel = 2;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int messageBox(const QString& text, int flags, const QString& caption) = 0;
    // Whole number typed; nullopt when cancelled.
    virtual std::optional<int> inputNumber(const QString& prompt, const QString& caption) = 0;
    // Masked text typed; nullopt when cancelled.
    virtual std::optional<QString> inputPassword(const QString& prompt, const QString& caption) = 0;
};

// Installs the implementation (the Qt one is installed by default); returns the old.
std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> dialogs);
Dialogs& dialogs();

int messageBox(const QString& text, int flags, const QString& caption);
std::optional<int> inputNumber(const QString& prompt, const QString& caption);
std::optional<QString> inputPassword(const QString& prompt, const QString& caption);

// The real boxes; user texts are shown as plain text, never as markup.
class QtDialogs : public Dialogs {
public:
    int messageBox(const QString& text, int flags, const QString& caption) override;
    std::optional<int> inputNumber(const QString& prompt, const QString& caption) override;
    std::optional<QString> inputPassword(const QString& prompt, const QString& caption) override;
};

// Test double: records every box, answers from queues (default OK / cancelled input).
class ScriptedDialogs : public Dialogs {
public:
    struct Box {
        QString text;
        int flags;
        QString caption;
    };
    std::vector<Box> boxes;
    std::vector<int> answers;                      // taken front first
    std::vector<std::optional<int>> numberAnswers; // taken front first
    std::vector<std::optional<QString>> passwordAnswers;
    std::vector<QString> prompts;

    int messageBox(const QString& text, int flags, const QString& caption) override;
    std::optional<int> inputNumber(const QString& prompt, const QString& caption) override;
    std::optional<QString> inputPassword(const QString& prompt, const QString& caption) override;
    QStringList texts() const;
};

// Installs a ScriptedDialogs for the scope's lifetime and restores the previous one.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScriptedDialogs& operator*() { return *current_; }
    ScriptedDialogs* operator->() { return current_; }

private:
    ScriptedDialogs* current_;
    std::unique_ptr<Dialogs> previous_;
};

} // namespace platform
