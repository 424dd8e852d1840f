#pragma once

#include "core/content/decoding_content.h"
#include "core/strings/strings.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration>

namespace tirvanel {

class AppContext;

// One rule as its row of the vowel table shows it.
struct VowelRowView {
    QString key;
    QString signs;     // pointing signs to draw on dotted circles, "" when none
    QString fromText;  // what the letter corresponds to, shown as text, "" when none
    QString glyph;
    // The glyph's pointing signs when the glyph is a sign on a dotted circle
    // (fonts seldom place a mark on the circle), else "".
    QString glyphSigns;
    QString factLabel;  // "Nikud", or "In Hebrew" for a consonant
    QString nikud;
    QString sound;
    QString example;
    QString name;

    QVariantMap toMap() const;
};

VowelRowView vowelRowView(const VowelRule& rule, const S& s);

// The rows of the vowel table: the vowel letters in their fixed order, as far
// as the content holds them.
QList<VowelRowView> vowelRows(const DecodingContent& content, const S& s);
// The rules for Loshn-Koydesh words, in content order.
QList<VowelRowView> lkRows(const DecodingContent& content, const S& s);

// The vowel table's rows, rebuilt when the language changes. Made by QML, it
// finds the application through its engine; tests attach one.
class VowelTable : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Maps {"key", "signs", "fromText", "glyph", "glyphSigns", "factLabel",
    // "nikud", "sound", "example", "name"}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList lkRows READ lkRows NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLk READ hasLk NOTIFY changed FINAL)

public:
    explicit VowelTable(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    // Starts following the application's nodes (tests call it directly).
    void attach(AppContext* context);

    QVariantList rows() const { return rows_; }
    QVariantList lkRows() const { return lkRows_; }
    bool hasLk() const { return !lkRows_.isEmpty(); }

signals:
    void changed();

private:
    void recompute();

    AppContext* context_ = nullptr;
    QVariantList rows_;
    QVariantList lkRows_;
};

}  // namespace tirvanel
