#pragma once

#include "core/gloss/gloss.h"
#include "core/strings/strings.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace tirvanel {

// What the gloss card shows for one gloss, in one interface language; an
// empty text is a row the card leaves out (the meaning row excepted, which
// is always shown). Built by glossCardText.
struct GlossCardText {
    Q_GADGET
    QML_VALUE_TYPE(glossCardText)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString word MEMBER word FINAL)
    Q_PROPERTY(QString nikud MEMBER nikud FINAL)
    Q_PROPERTY(QString lemmaLine MEMBER lemmaLine FINAL)
    Q_PROPERTY(QString expansion MEMBER expansion FINAL)
    Q_PROPERTY(QString meaning MEMBER meaning FINAL)
    Q_PROPERTY(QString pronunciation MEMBER pronunciation FINAL)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel FINAL)
    Q_PROPERTY(bool fromDictionary MEMBER fromDictionary FINAL)
    Q_PROPERTY(bool draft MEMBER draft FINAL)

public:
    QString key;  // Gloss::key: the card's identity
    QString word;
    QString nikud;
    QString lemmaLine;
    QString expansion;
    QString meaning;
    QString pronunciation;
    QString kindLabel;
    bool fromDictionary = false;
    bool draft = false;

    bool operator==(const GlossCardText&) const = default;
};

// The name a kind goes by in the strings ("yiddish", "loshnKoydesh", ...).
QString glossKindName(GlossKind kind);

// The card's texts. The dictionary-form line names the lemma and, when the
// lemma's meaning has a text in the interface language itself (no fallback)
// that is not the lemma, adds " — " and that text; the meaning falls back to
// the other language.
GlossCardText glossCardText(const Gloss& gloss, const S& strings);

}  // namespace tirvanel
