/*
 * Works out values that a text's records imply but do not store: a slug and a passage number cut
 * from id strings, and the draft state of the translation that is shown.
 */
#include "core/content/text_doc.h"

#include "core/content/content_error.h"

namespace tirvanel {

QString TextDoc::slug() const {
    // Three characters are three code points, whatever their UTF-16 length.
    qsizetype start = 0;
    for (int n = 0; n < 3; ++n) {
        if (start >= id.size()) {
            throw ContentError(QString(),
                               u"text id \"%1\" is shorter than 3 characters"_qs.arg(id));
        }
        // A lone surrogate counts as one character; testing start + 1 first keeps the second at()
        // inside the string.
        const bool pair = id.at(start).isHighSurrogate() && start + 1 < id.size() &&
                          id.at(start + 1).isLowSurrogate();
        start += pair ? 2 : 1;
    }
    // "tx_lech_lecha_5752" gives "lech-lecha-5752"; an id of exactly three characters gives an
    // empty slug.
    QString slug = id.mid(start);
    slug.replace(u'_', u'-');
    return slug;
}

int Passage::number() const {
    qsizetype start = id.size();
    while (start > 0 && id.at(start - 1) >= u'0' && id.at(start - 1) <= u'9') {
        --start;
    }
    if (start == id.size()) {
        throw ContentError(QString(), u"passage id \"%1\" does not end in digits"_qs.arg(id));
    }
    // The slice holds only ASCII digits, so toInt can fail only when the value exceeds an int.
    bool ok = false;
    const int number = QStringView(id).mid(start).toInt(&ok);
    if (!ok) {
        throw ContentError(QString(),
                           u"passage id \"%1\" ends in a number out of range"_qs.arg(id));
    }
    return number;
}

bool Sentence::draftIn(AppLang lang) const {
    // When only the Hebrew gloss exists, asking for English checks whether the Hebrew text is a
    // draft.
    const AppLang other = lang == AppLang::en ? AppLang::he : AppLang::en;
    const std::optional<QString>& text = lang == AppLang::en ? gloss.en : gloss.he;
    return draft.contains(text ? lang : other);
}

}  // namespace tirvanel
