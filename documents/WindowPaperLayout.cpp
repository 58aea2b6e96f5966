/*
 * Matches the stored paper setting against the layouts a window supports and returns a pointer to
 * the match, or explains the refusal and returns null. Callers must test for null before using the
 * layout.
 */
#include "documents/WindowPaperLayout.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "platform/Dialogs.h"

#include <QStringList>

namespace documents {

namespace {

QString refusal(const QString& word, const QString& windowTitle,
                const std::vector<data::PaperLayout>& layouts) {
    QStringList words;
    for (const data::PaperLayout& layout : layouts) {
        words << layout.paperWord;
    }
    const QString setting = word.isEmpty() ? QStringLiteral("票据格式（发票份数）未设置")
                                           : QStringLiteral("票据格式“%1”无法识别").arg(word);
    // All three texts go in through one arg call, so a "%2" inside the stored word stays plain
    // text. Two accepted words are shown with 或 between them.
    return QStringLiteral("%1，%2不能打开。请在系统设置中把票据格式设为%3。")
        .arg(setting, windowTitle, words.join(QStringLiteral("或")));
}

} // namespace

const data::PaperLayout* takePaperLayout(const std::vector<data::PaperLayout>& layouts,
                                         const QString& windowTitle) {
    const QString word = data::program().currentSettings.paperLayout;
    if (const data::PaperLayout* layout = data::layoutOfWord(layouts, word)) {
        return layout;
    }
    platform::messageBox(refusal(word, windowTitle, layouts), platform::boxWarning,
                         QStringLiteral("Quarn企业自动化"));
    return nullptr;
}

} // namespace documents
