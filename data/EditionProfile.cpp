/*
 * Holds one program-wide pointer to the edition in use and answers look-ups from that edition's
 * data. Once useEditionProfile has set it, currentProfile returns that profile, and the paper
 * layout and message look-ups read through it. A later switch redirects new look-ups, but layout
 * pointers already handed out still point into the earlier profile.
 */
#include "data/EditionProfile.h"

namespace data {

// Built in the edition's own file.
EditionProfile makeEdition22Profile();

namespace {

// Returns the pointer itself by reference, so that useEditionProfile can assign through the call;
// null means nothing is chosen yet.
const EditionProfile*& chosenProfile() {
    static const EditionProfile* profile = nullptr;
    return profile;
}

} // namespace

const EditionProfile& edition22Profile() {
    // Built on the first call and kept until exit, so findEditionProfile can hand out its address.
    static const EditionProfile profile = makeEdition22Profile();
    return profile;
}

QStringList knownEditions() {
    return {QStringLiteral("2.2"), QStringLiteral("1.4"), QStringLiteral("1.2"),
            QStringLiteral("1.2b")};
}

const EditionProfile* findEditionProfile(const QString& edition) {
    if (edition == QStringLiteral("2.2")) {
        return &edition22Profile();
    }
    if (edition == QStringLiteral("1.2") || edition == QStringLiteral("1.2b")) {
        return &edition12Profile();
    }
    return edition == QStringLiteral("1.4") ? &edition14Profile() : nullptr;
}

const EditionProfile& currentProfile() {
    const EditionProfile* chosen = chosenProfile();
    return chosen ? *chosen : edition22Profile();
}

void useEditionProfile(const EditionProfile& profile) {
    // Keeps the address, not a copy: the profile must outlive every later look-up, so don't pass a
    // temporary.
    chosenProfile() = &profile;
}

const PaperLayout* layoutOfWord(const std::vector<PaperLayout>& layouts, const QString& paperWord) {
    for (const PaperLayout& layout : layouts) {
        if (layout.paperWord == paperWord) {
            return &layout;
        }
    }
    return nullptr;
}

const PaperLayout* findPaperLayout(const QString& paperWord) {
    return layoutOfWord(currentProfile().itemGrid.paperLayouts, paperWord);
}

const PaperLayout* layoutOrOnlyOne(const std::vector<PaperLayout>& layouts,
                                   const std::function<bool(const PaperLayout&)>& matches) {
    for (const PaperLayout& layout : layouts) {
        if (matches(layout)) {
            return &layout;
        }
    }
    // The size test also keeps front() from being called on an empty list, which gives nullptr.
    return layouts.size() == 1 ? &layouts.front() : nullptr;
}

const PaperLayout* storedDocumentLayout(const QString& paperWord) {
    return layoutOrOnlyOne(
        currentProfile().itemGrid.paperLayouts,
        [&paperWord](const PaperLayout& layout) { return layout.paperWord == paperWord; });
}

platform::Message editionMessage(const QString& key) {
    const auto& messages = currentProfile().texts.messages;
    const auto found = messages.find(key);
    return found != messages.end() ? found->second : platform::Message{};
}

} // namespace data
